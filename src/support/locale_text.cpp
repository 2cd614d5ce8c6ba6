/*
 * Holds the translated texts in one state for the whole program and looks them up by key and
 * language. LoadFile walks the XML and passes each translation to SetText, which files it under
 * its key; GetText and GetValue find the key and leave the choice of translation to
 * TLocalizedText. The default and current languages sit in the same state and are read at lookup
 * time, so changing them affects texts already loaded. The free functions at the end forward to
 * TLocale.
 */
#include "support/locale_text.hpp"

#include <cstdio>

#include "platform/files.hpp"
#include "platform/system.hpp"
#include "support/log.hpp"
#include "support/number_text.hpp"
#include "support/xml_document.hpp"

namespace support {

namespace {

struct LocaleState {
    std::map<std::string, TLocalizedText, std::less<>> texts;
    std::string defaultLanguage = "en";
    std::string currentLanguage = "en";
    // Maps each code to itself and serves as an ordered set.
    std::map<std::string, std::string, std::less<>> usedLanguages{{"en", "en"}};
};

LocaleState& State() {
    // Built on the first call, so it is ready whenever another function here needs it.
    static LocaleState state;
    return state;
}

// Stands in both for an unknown key and for a known key without a usable translation: "START"
// shows as "@START".
std::string MissingKey(std::string_view key) {
    std::string missing(1, '@');
    missing.append(key);
    return missing;
}

void LoadTag(const xmlNode* tag) {
    const std::string key = Attribute(tag, "name");
    for (const xmlNode* trans = tag->children; trans != nullptr; trans = trans->next) {
        if (!IsElement(trans, "trans")) continue;
        // An element with an empty lang goes under the default language in force at this moment.
        TLocale::SetText(key, TextContent(trans), Attribute(trans, "lang"), Attribute(trans, "value"));
    }
}

}  // namespace

TLocalePart TLocalePart::Create(std::string text, int value) {
    return TLocalePart{std::move(text), value};
}

TLocalizedText TLocalizedText::Create(std::string key, std::string text, std::string language, int value) {
    TLocalizedText localized;
    localized.key = std::move(key);
    localized.AddPart(std::move(text), std::move(language), value);
    return localized;
}

void TLocalizedText::AddPart(std::string text, std::string language, int value) {
    parts.insert_or_assign(std::move(language), TLocalePart::Create(std::move(text), value));
}

// Tries the language itself, then the default: with default "en" and only an English part, asking
// for "de" yields the English one. The pointer refers into parts and must not be kept past a
// Clear.
const TLocalePart* TLocalizedText::FindPart(std::string_view language) const {
    const auto found = parts.find(language);
    if (found != parts.end()) return &found->second;
    const std::string& fallback = State().defaultLanguage;
    // The default language has just been searched, so there is nothing left to try.
    if (language == fallback) return nullptr;
    const auto in_default = parts.find(fallback);
    return in_default != parts.end() ? &in_default->second : nullptr;
}

std::string TLocalizedText::GetText(std::string_view language) const {
    const TLocalePart* part = FindPart(language);
    // A translation that exists but is empty is returned empty, without the "@" mark.
    return part != nullptr ? part->text : MissingKey(key);
}

int TLocalizedText::GetValue(std::string_view language) const {
    const TLocalePart* part = FindPart(language);
    return part != nullptr ? part->value : 0;
}

void TLocale::LoadFile(std::string_view path) {
    // Embedded names have no file on disk, so the check below would reject them.
    const bool embedded = path.rfind("incbin", 0) == 0;
    if (!embedded && platform::GetFileKind(path) != platform::FileKind::File) {
        const std::string message = "blf file '" + std::string(path) + "' not found";
        platform::Notify(message, true);
        platform::ThrowRuntimeError(message);
    }
    std::string error;
    const auto document = XmlDocument::Parse(path, error, platform::kReadLimitLanguage);
    if (!document) {
        // Logging is not on yet when the language file loads: standard error
        // and the log file.
        const std::string message = "blf file '" + std::string(path) + "' not loaded: " + error;
        std::fprintf(stderr, "%s\n", message.c_str());
        LogFailure(message);
        // Leaves the texts and languages loaded earlier untouched.
        return;
    }
    const xmlNode* root = document->Root();
    const std::string default_language = Attribute(root, "default");
    // Must come before the tags, because SetText files translations without a language under the
    // default. It also changes the current language, so a player's own choice has to be set after
    // loading.
    if (!default_language.empty()) {
        SetDefaultLanguage(default_language);
        SetLanguage(default_language);
    }
    // Files add up: a later one replaces a text only where key and language are the same.
    for (const xmlNode* tag = root->children; tag != nullptr; tag = tag->next) {
        if (IsElement(tag, "tag")) LoadTag(tag);
    }
}

void TLocale::SetText(std::string_view key, std::string text, std::string_view language,
                      std::string_view value) {
    LocaleState& state = State();
    const int number = value.empty() ? 0 : ParseLeadingInt(value);
    // Resolved once, here: with default "de" the text is stored under "de" and stays there if the
    // default changes later.
    const std::string code = language.empty() ? state.defaultLanguage : std::string(language);
    const auto found = state.texts.find(key);
    if (found == state.texts.end()) {
        state.texts.emplace(std::string(key),
                            TLocalizedText::Create(std::string(key), std::move(text), code, number));
    } else {
        found->second.AddPart(std::move(text), code, number);
    }
    // Only a language named explicitly is recorded as used.
    if (!language.empty()) AddUsedLanguage(std::string(language));
}

std::string TLocale::GetText(std::string_view key, std::string_view language) {
    const LocaleState& state = State();
    const auto found = state.texts.find(key);
    if (found == state.texts.end()) return MissingKey(key);
    return found->second.GetText(language.empty() ? std::string_view(state.currentLanguage) : language);
}

int TLocale::GetValue(std::string_view key, std::string_view language) {
    const LocaleState& state = State();
    const auto found = state.texts.find(key);
    // A result of 0 can mean an unknown key, a missing translation or a stored 0; callers cannot
    // tell them apart.
    if (found == state.texts.end()) return 0;
    return found->second.GetValue(language.empty() ? std::string_view(state.currentLanguage) : language);
}

void TLocale::SetDefaultLanguage(std::string language) {
    State().defaultLanguage = std::move(language);
}
std::string TLocale::GetDefaultLanguage() {
    return State().defaultLanguage;
}
void TLocale::SetLanguage(std::string language) {
    // The code is not checked against the loaded texts; one without translations falls back to the
    // default language in lookups.
    State().currentLanguage = std::move(language);
}
std::string TLocale::GetLanguage() {
    return State().currentLanguage;
}

void TLocale::CreateUsedLanguages() {
    LocaleState& state = State();
    // Touches only the list: translations loaded earlier still answer lookups.
    state.usedLanguages.clear();
    state.usedLanguages.emplace(state.defaultLanguage, state.defaultLanguage);
}

void TLocale::AddUsedLanguage(std::string code) {
    State().usedLanguages.try_emplace(code, code);
}

std::vector<std::string> TLocale::UsedLanguages() {
    std::vector<std::string> codes;
    for (const auto& [code, same] : State().usedLanguages) codes.push_back(code);
    return codes;
}

void TLocale::Clear() {
    // Assigns a fresh state, so the member initialisers of LocaleState define what a cleared state
    // is.
    State() = LocaleState{};
}

int LoadLocaleFile(std::string_view path) {
    TLocale::LoadFile(path);
    // Returns 0 for a malformed file as well, so the result does not tell whether anything was
    // loaded.
    return 0;
}

std::string GetLocaleText(std::string_view key, std::string_view language) {
    return TLocale::GetText(key, language);
}

int GetLocaleValue(std::string_view key, std::string_view language) {
    return TLocale::GetValue(key, language);
}

int SetLocaleText(std::string_view key, std::string text, std::string_view language, int value) {
    // Goes through text so that both ways of setting a value share SetText.
    TLocale::SetText(key, std::move(text), language, std::to_string(value));
    return 0;
}

int SetLocaleLanguage(std::string language) {
    TLocale::SetLanguage(std::move(language));
    return 0;
}

std::string GetLocaleLanguage() {
    return TLocale::GetLanguage();
}

int SetDefaultLocaleLanguage(std::string language) {
    TLocale::SetDefaultLanguage(std::move(language));
    return 0;
}

std::string GetDefaultLocaleLanguage() {
    return TLocale::GetDefaultLanguage();
}

std::vector<std::string> GetLocaleLanguages() {
    return TLocale::UsedLanguages();
}

}  // namespace support
