#pragma once
// What the fuzz targets share: the shipped program folder and a way to keep
// the loaders' own messages out of a long run's output.
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace fuzz {

inline const std::string kProgramFolder = KORVANTA_SOURCE_DIR "/data";

// While it lives, standard error goes nowhere, when run_fuzz.sh asks for
// it (KORVANTA_FUZZ_QUIET=1): a loader that reports every damaged file
// would otherwise fill the log of a run of many thousand files. The script
// runs a crash's input again without it, so the sanitizer's report shows.
class QuietStandardError {
  public:
    QuietStandardError() {
        static const bool quiet = std::getenv("KORVANTA_FUZZ_QUIET") != nullptr;
        if (!quiet) return;
        static const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        saved_ = ::dup(2);
        ::dup2(nowhere, 2);
    }
    ~QuietStandardError() {
        if (saved_ < 0) return;
        ::dup2(saved_, 2);
        ::close(saved_);
    }
    QuietStandardError(const QuietStandardError&) = delete;
    QuietStandardError& operator=(const QuietStandardError&) = delete;

  private:
    int saved_ = -1;
};

}  // namespace fuzz
