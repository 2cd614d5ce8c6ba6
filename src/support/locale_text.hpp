#pragma once
// Every text the player sees, looked up by message key in the language files
// loaded so far. Language codes are ISO 639-1 ("en", "de").
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "support/languages.hpp"

namespace support {

// One translation of a key.
struct TLocalePart {
    std::string text;
    int value = 0;

    static TLocalePart Create(std::string text, int value);
};

// One message key with its translations by language code.
class TLocalizedText {
  public:
    std::string key;
    std::map<std::string, TLocalePart, std::less<>> parts;

    static TLocalizedText Create(std::string key, std::string text, std::string language, int value);
    // Adds or replaces the translation for that language.
    void AddPart(std::string text, std::string language, int value);
    // The translation, else the default language's, else "@" + key.
    std::string GetText(std::string_view language) const;
    // Likewise with the value, 0 in place of "@" + key.
    int GetValue(std::string_view language) const;

  private:
    const TLocalePart* FindPart(std::string_view language) const;
};

// The texts of the whole program and their languages.
class TLocale {
  public:
    // Loads a language file (".blf", or "incbin::" + an embedded name). A
    // missing file ends the program; a malformed one loads nothing and is
    // reported on standard error.
    static void LoadFile(std::string_view path);
    // The value comes as text (empty for 0); an empty language is the
    // default language.
    static void SetText(std::string_view key, std::string text, std::string_view language,
                        std::string_view value);
    // An empty language is the current one.
    static std::string GetText(std::string_view key, std::string_view language);
    static int GetValue(std::string_view key, std::string_view language);
    static void SetDefaultLanguage(std::string language);
    static std::string GetDefaultLanguage();
    static void SetLanguage(std::string language);
    static std::string GetLanguage();
    // Starts the used languages afresh, holding the default language.
    static void CreateUsedLanguages();
    static void AddUsedLanguage(std::string code);
    // The codes that occur in the loaded files, with the default, ascending.
    static std::vector<std::string> UsedLanguages();
    // Forgets every text and language loaded, back to the state before the
    // first file ("en" the default and current language), for the fuzz
    // targets that load file after file.
    static void Clear();
};

int LoadLocaleFile(std::string_view path);
std::string GetLocaleText(std::string_view key, std::string_view language = "");
int GetLocaleValue(std::string_view key, std::string_view language = "");
int SetLocaleText(std::string_view key, std::string text, std::string_view language, int value);
int SetLocaleLanguage(std::string language);
std::string GetLocaleLanguage();
int SetDefaultLocaleLanguage(std::string language);
std::string GetDefaultLocaleLanguage();
std::vector<std::string> GetLocaleLanguages();

}  // namespace support
