#pragma once
// Helpers of the career tests: the built world database, a career connection
// shared the way the game shares it, and plain SQL reads for checking files.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "career/driver.hpp"
#include "career/nation.hpp"
#include "career/team.hpp"
#include "support/row_helpers.hpp"
#include "support/sqliter.hpp"

inline std::string WorldDatabaseFile() {
    return std::string(KORVANTA_BINARY_DIR) + "/data/Database/KVTA.db";
}
inline std::string ProgramFolder() {
    return std::string(KORVANTA_SOURCE_DIR) + "/data";
}

using Rows = std::vector<std::vector<std::string>>;

// Every row of a query as texts (NULL as "NULL").
inline Rows QueryRows(sqlite3* db, const std::string& sql) {
    Rows rows;
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
        ADD_FAILURE() << "bad query: " << sql << ": " << sqlite3_errmsg(db);
        return rows;
    }
    while (sqlite3_step(stmt) == SQLITE_ROW) {
        std::vector<std::string> row;
        for (int i = 0; i < sqlite3_column_count(stmt); ++i) {
            const auto* text = sqlite3_column_text(stmt, i);
            row.push_back(text ? reinterpret_cast<const char*>(text) : "NULL");
        }
        rows.push_back(std::move(row));
    }
    sqlite3_finalize(stmt);
    return rows;
}

inline std::string QueryText(sqlite3* db, const std::string& sql) {
    const Rows rows = QueryRows(db, sql);
    return rows.empty() || rows[0].empty() ? std::string() : rows[0][0];
}

// The first column of the first row as a number; no row, NULL or a text
// without leading digits is 0.
inline int QueryInt(sqlite3* db, const std::string& sql) {
    return static_cast<int>(std::strtol(QueryText(db, sql).c_str(), nullptr, 10));
}

// A connection made the program's shared one, with the program-wide lists
// forgotten, as at a fresh start.
class SharedConnection {
  public:
    SharedConnection() {
        support::SetSharedDatabase(db);
        career::TNation::list.reset();
        career::TTeam::list.reset();
        career::TDriver::list.reset();
    }
    ~SharedConnection() { db.Close(); }

    sqlite3* handle() { return db.handle; }

    support::TSQLiter db;
};

// Counts the commits of a connection, autocommitted statements included.
class CommitCounter {
  public:
    explicit CommitCounter(sqlite3* db) : db_(db) {
        sqlite3_commit_hook(db_, &CommitCounter::Count, &commits);
    }
    ~CommitCounter() { sqlite3_commit_hook(db_, nullptr, nullptr); }

    int commits = 0;

  private:
    static int Count(void* counter) {
        ++*static_cast<int*>(counter);
        return 0;
    }
    sqlite3* db_;
};
