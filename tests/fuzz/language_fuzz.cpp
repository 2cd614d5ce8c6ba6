// libFuzzer target of the language-file reader (".blf", XML): whatever the
// bytes, loading must not crash, and every text it took can be looked up.
#include <cstddef>
#include <cstdint>

#include "fuzz_support.hpp"
#include "platform/embedded_files.hpp"
#include "support/locale_text.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    support::TLocale::Clear();
    platform::RegisterEmbeddedFile("fuzz/KVTA.blf", data, size);
    {
        const fuzz::QuietStandardError quiet;  // a damaged file is reported on standard error
        support::LoadLocaleFile("incbin::fuzz/KVTA.blf");
    }
    for (const std::string& code : support::GetLocaleLanguages()) {
        support::GetLocaleText("btn_ExitGame", code);
        support::GetLocaleValue("NationId", code);
    }
    return 0;
}
