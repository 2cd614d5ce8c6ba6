#pragma once
// The ISO 639-1 languages with their English and native names, from the
// embedded "languages.xml" (read on first use).
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace support {

struct TLanguage {
    std::string iso;
    std::string englishName;
    std::string nativeName;  // may be empty

    static TLanguage Create(std::string iso, std::string englishName, std::string nativeName);
    // The native name, or the English one where there is none.
    std::string GetName() const;
};

class TLanguages {
  public:
    // Parses the embedded list; empty when it cannot be read.
    static std::map<std::string, TLanguage, std::less<>> Load();
    // With native 0 the English name, else TLanguage::GetName; the code
    // itself for a code the list lacks.
    static std::string GetName(std::string_view iso, int native);
    // Every code, ascending.
    static std::vector<std::string> List();
};

std::vector<std::string> GetAllLanguages();
std::string GetLanguageName(std::string_view iso, int native = 0);

}  // namespace support
