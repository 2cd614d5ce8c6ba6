#pragma once
// One "BEGIN;" ... "COMMIT;" group on a connection, committed when the scope
// ends, so that every return path closes the group. Inside a group already
// open it joins that group instead: SQLite cannot nest them, and a second
// "COMMIT;" would end the outer group early.
#include "support/sqliter.hpp"

namespace career {

class Transaction {
  public:
    explicit Transaction(support::TSQLiter& db);
    ~Transaction();
    Transaction(const Transaction&) = delete;
    Transaction& operator=(const Transaction&) = delete;

  private:
    support::TSQLiter& db_;
    bool began_ = false;
};

}  // namespace career
