#pragma once
// The career's shop table. Its items come with the shop; a new career
// starts with the table alone.
#include "support/sqliter.hpp"

namespace career {

// Creates the shop table in a transaction of its own.
int SetUpShopDatabase(support::TSQLiter& db);

}  // namespace career
