/*
 * Answers language queries from one map keyed by iso code, parsed once and shared by the lookups.
 * The free functions forward to TLanguages, whose queries go through Languages(), and the first
 * such call runs Load.
 */
#include "support/languages.hpp"

#include "support/xml_document.hpp"

namespace support {

namespace {

using LanguageMap = std::map<std::string, TLanguage, std::less<>>;

// Read on first use, so that the embedded files are registered by then.
const LanguageMap& Languages() {
    // A failed parse leaves an empty map for the rest of the run: names then come back as the bare
    // codes and the list is empty.
    static const LanguageMap languages = TLanguages::Load();
    return languages;
}

}  // namespace

TLanguage TLanguage::Create(std::string iso, std::string englishName, std::string nativeName) {
    return TLanguage{std::move(iso), std::move(englishName), std::move(nativeName)};
}

std::string TLanguage::GetName() const {
    return nativeName.empty() ? englishName : nativeName;
}

std::map<std::string, TLanguage, std::less<>> TLanguages::Load() {
    LanguageMap languages;
    std::string error;
    const auto document = XmlDocument::Parse("incbin::languages.xml", error);
    if (!document) return languages;
    for (const xmlNode* node = document->Root()->children; node != nullptr; node = node->next) {
        // Skips other nodes between the entries, such as whitespace text and comments.
        if (!IsElement(node, "lang")) continue;
        std::string iso = Attribute(node, "iso");
        // When a code occurs twice, the later entry wins.
        languages.insert_or_assign(
            iso, TLanguage::Create(iso, Attribute(node, "language"), Attribute(node, "native")));
    }
    return languages;
}

std::string TLanguages::GetName(std::string_view iso, int native) {
    const LanguageMap& languages = Languages();
    const auto found = languages.find(iso);
    if (found == languages.end()) return std::string(iso);
    return native == 0 ? found->second.englishName : found->second.GetName();
}

std::vector<std::string> TLanguages::List() {
    std::vector<std::string> codes;
    // The map is ordered by code, so no sort is needed.
    for (const auto& [iso, language] : Languages()) codes.push_back(iso);
    return codes;
}

std::vector<std::string> GetAllLanguages() {
    return TLanguages::List();
}

std::string GetLanguageName(std::string_view iso, int native) {
    return TLanguages::GetName(iso, native);
}

}  // namespace support
