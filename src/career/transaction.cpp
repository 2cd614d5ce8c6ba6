/*
 * Opens a group on construction and commits it on destruction, unless the connection was already
 * inside one.
 */
#include "career/transaction.hpp"

#include <sqlite3.h>

namespace career {

Transaction::Transaction(support::TSQLiter& db) : db_(db) {
    // SQLite turns autocommit off while a group is open; a null handle counts as no group, so
    // BEGIN is still sent.
    const bool insideGroup = db_.handle != nullptr && sqlite3_get_autocommit(db_.handle) == 0;
    if (!insideGroup) {
        db_.Query("BEGIN;");
        began_ = true;
    }
}

Transaction::~Transaction() {
    if (began_) db_.Query("COMMIT;");
}

}  // namespace career
