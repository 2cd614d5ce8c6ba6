#pragma once
// What every benchmark needs before it measures anything: the build's program
// folder, found from any working folder, and a loud stop when something it
// measures is missing (a benchmark that times an empty field reports nonsense).
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <system_error>

#include "platform/files.hpp"

#ifndef KORVANTA_BINARY_DIR
#error "the benchmarks are built with KORVANTA_BINARY_DIR, the build folder"
#endif

namespace bench {

// Prints "benchmark: message" on standard error and ends the program with
// status 1, so that no figure is reported.
[[noreturn]] inline void Fail(const std::string& message) {
    std::fflush(stdout);
    std::fprintf(stderr, "benchmark: %s\n", message.c_str());
    std::exit(1);
}

inline bool IsProgramFolder(const std::filesystem::path& folder) {
    std::error_code error;
    return std::filesystem::is_directory(folder / "Skin", error) &&
           std::filesystem::is_regular_file(folder / "Settings" / "Engine.ini", error);
}

// The program folder of the build: data/ beside the folder of this
// executable (build/bench/..), else data/ of the build folder the benchmark
// was compiled in (under valgrind the executable is valgrind's own).
inline std::filesystem::path ProgramFolder() {
    const std::filesystem::path executable = platform::ExecutablePath();
    for (const std::filesystem::path& folder : {executable.parent_path().parent_path() / "data",
                                                std::filesystem::path(KORVANTA_BINARY_DIR) / "data"}) {
        if (IsProgramFolder(folder)) return std::filesystem::weakly_canonical(folder);
    }
    Fail("no program folder (Skin/ and Settings/Engine.ini) in " +
         (executable.parent_path().parent_path() / "data").string() + " or " + KORVANTA_BINARY_DIR +
         "/data: build the game first");
}

// Makes the program folder the working folder and checks that each of the
// given files (relative to it) is there and readable.
inline std::filesystem::path EnterProgramFolder(std::initializer_list<const char*> needed = {}) {
    const std::filesystem::path folder = ProgramFolder();
    if (!platform::ChangeFolder(folder.string())) Fail("cannot enter the program folder " + folder.string());
    for (const char* file : needed) {
        std::FILE* in = std::fopen(file, "rb");
        if (in == nullptr) Fail("missing or unreadable: " + (folder / file).string());
        std::fclose(in);
    }
    return folder;
}

}  // namespace bench
