/*
 * Runs one fixed statement that creates the shop table, held within a scoped transaction.
 */
#include "career/shop_table.hpp"

#include "career/career_database.hpp"
#include "career/transaction.hpp"

namespace career {

int SetUpShopDatabase(support::TSQLiter& db) {
    Transaction transaction(db);
    db.Query(kCreateShopItemsTable);
    return 0;
}

}  // namespace career
