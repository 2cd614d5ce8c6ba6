// Builds the shipped world database from its SQL text at build time:
//   build_world_database OUTPUT.db FILE.sql...
// The files run in the order given, in one transaction, into a fresh file
// beside the output, which then replaces it; a failing statement leaves the
// old output untouched and fails the build.
#include <sqlite3.h>

#include <cstdio>
#include <iostream>
#include <string>

#include "../common/whole_file.hpp"

namespace {

bool Execute(sqlite3* db, const std::string& sql, const char* source) {
    char* error = nullptr;
    if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &error) == SQLITE_OK) return true;
    std::cerr << source << ": " << (error ? error : "unknown error") << "\n";
    sqlite3_free(error);
    return false;
}

bool BuildInto(const std::string& path, int fileCount, char** files) {
    sqlite3* db = nullptr;
    bool ok = sqlite3_open(path.c_str(), &db) == SQLITE_OK && Execute(db, "BEGIN;", path.c_str());
    for (int i = 0; ok && i < fileCount; ++i) {
        std::string sql;
        if (!tools::ReadWholeFile(files[i], sql)) {
            std::cerr << files[i] << ": cannot be read\n";
            ok = false;
        } else {
            ok = Execute(db, sql, files[i]);
        }
    }
    ok = ok && Execute(db, "COMMIT;", path.c_str());
    sqlite3_close(db);
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: build_world_database OUTPUT.db FILE.sql...\n";
        return 2;
    }
    const std::string output = argv[1];
    const std::string fresh = output + ".new";
    std::remove(fresh.c_str());
    if (!BuildInto(fresh, argc - 2, argv + 2) || std::rename(fresh.c_str(), output.c_str()) != 0) {
        std::remove(fresh.c_str());
        return 1;
    }
    return 0;
}
