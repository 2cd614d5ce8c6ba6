/*
 * Loads XML texts and looks them up by key and language, from temporary files and from files
 * registered in memory. The fixture's Load writes a text to disk and loads it, and the tests then
 * read the process-wide tables through the lookup functions. Lookups without a language depend on
 * the current and default languages, which a loaded file can change itself. The last test covers
 * the separate list of language names, which has to be registered before it's asked for.
 */
#include "support/locale_text.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

#include "common/temp_folder.hpp"
#include "file_bytes.hpp"
#include "platform/embedded_files.hpp"
#include "platform/system.hpp"

namespace {

using namespace support;
using support_tests::WriteFile;

// Texts only grow during a run, so each test uses keys of its own; the
// languages are put back for the next test.
class LocaleText : public testing::Test {
  protected:
    void SetUp() override {
        SetDefaultLocaleLanguage("en");
        SetLocaleLanguage("en");
        TLocale::CreateUsedLanguages();
    }
    void TearDown() override {
        SetDefaultLocaleLanguage("en");
        SetLocaleLanguage("en");
    }
    // Every call writes the same file name. The path is returned because the error messages
    // contain it.
    std::string Load(const std::string& xml) {
        const std::string path = folder_ / "KVTA.blf";
        WriteFile(path, xml);
        LoadLocaleFile(path);
        return path;
    }
    TempFolder folder_;
};

TEST_F(LocaleText, FallsBackFromTheLanguageToTheDefaultToTheKey) {
    Load(R"(<?xml version="1.0" encoding="UTF-8"?>
<blf>
  <tag name="fb_Lap"><trans lang="en">Lap</trans><trans lang="de">Runde</trans></tag>
  <tag name="fb_Pit Stop"><trans lang="en" value="12">Pit Stop</trans></tag>
  <tag name="fb_only_fr"><trans lang="fr">Seulement</trans></tag>
</blf>)");
    SetLocaleLanguage("de");
    const struct {
        const char* key;
        const char* language;
        std::string text;
        int value;
    } cases[] = {
        {"fb_Lap", "", "Runde", 0},           {"fb_Lap", "en", "Lap", 0},
        {"fb_Pit Stop", "", "Pit Stop", 12},  {"fb_Pit Stop", "fr", "Pit Stop", 12},
        {"fb_only_fr", "", "@fb_only_fr", 0}, {"fb_only_fr", "en", "@fb_only_fr", 0},
        {"fb_missing", "", "@fb_missing", 0},
    };
    // An empty language asks for the current one.
    for (const auto& c : cases) {
        EXPECT_EQ(GetLocaleText(c.key, c.language), c.text) << c.key << " in '" << c.language << "'";
        EXPECT_EQ(GetLocaleValue(c.key, c.language), c.value) << c.key << " in '" << c.language << "'";
    }
}

TEST_F(LocaleText, TheRootsDefaultBecomesDefaultAndCurrentAndHoldsTransWithoutLanguage) {
    Load(R"(<texts default="de">
  <tag name="dd_Fuel"><trans>Kraftstoff</trans><trans lang="en">Fuel</trans></tag>
  <tag name="dd_Tyres"><trans lang="en">Tyres</trans></tag>
  <tag name="dd_Damage"><trans lang="">Schaden</trans></tag>
</texts>)");
    // The default attribute on the root changed both languages, whatever the root element is
    // called. Translations without a language, or with an empty one, were filed under German.
    EXPECT_EQ(GetLocaleLanguage(), "de");
    EXPECT_EQ(GetDefaultLocaleLanguage(), "de");
    EXPECT_EQ(GetLocaleText("dd_Fuel"), "Kraftstoff");
    EXPECT_EQ(GetLocaleText("dd_Damage"), "Schaden");
    // Only English has this text, and English is no longer the default, so the lookup ends at the
    // key until English is asked for by name.
    EXPECT_EQ(GetLocaleText("dd_Tyres"), "@dd_Tyres");
    EXPECT_EQ(GetLocaleText("dd_Tyres", "en"), "Tyres");
}

TEST_F(LocaleText, LaterTranslationsReplaceEarlierOnesLanguageByLanguage) {
    Load(R"(<blf>
  <tag name="rp_Race"><trans lang="en">Race</trans><trans lang="fr">Course</trans></tag>
  <tag name="rp_Race"><trans lang="en">Grand Prix</trans><trans lang="de">Rennen</trans></tag>
</blf>)");
    // This second file knows German alone, so the English text from the second tag and the French
    // one from the first must survive it.
    WriteFile(folder_ / "More.blf", R"(<blf><tag name="rp_Race"><trans lang="de">Lauf</trans></tag></blf>)");
    LoadLocaleFile(folder_ / "More.blf");
    EXPECT_EQ(GetLocaleText("rp_Race", "en"), "Grand Prix");
    EXPECT_EQ(GetLocaleText("rp_Race", "fr"), "Course");
    EXPECT_EQ(GetLocaleText("rp_Race", "de"), "Lauf");
}

TEST_F(LocaleText, TakesTheWholeTextAndIgnoresOtherElements) {
    Load(R"(<blf>
  <comment name="tx_ignored"><trans lang="en">no</trans></comment>
  <tag name="tx_Multi"><note>skipped</note><trans lang="en">Line one
Line two &amp; <b>bold</b></trans><Trans lang="de">wrong case</Trans></tag>
</blf>)");
    // The line break stays, &amp; becomes &, and the text inside the bold element is kept without
    // its tags.
    EXPECT_EQ(GetLocaleText("tx_Multi"), "Line one\nLine two & bold");
    // Element names are case-sensitive, so the capitalised Trans is no translation and German
    // falls back to English.
    EXPECT_EQ(GetLocaleText("tx_Multi", "de"), "Line one\nLine two & bold");
    EXPECT_EQ(GetLocaleText("tx_ignored"), "@tx_ignored");
}

TEST_F(LocaleText, UsedLanguagesAreTheFilesCodesWithTheDefaultInOrder) {
    Load(R"(<blf>
  <tag name="ul_Yes"><trans lang="fr">Oui</trans><trans lang="de">Ja</trans><trans>Yes</trans></tag>
</blf>)");
    // The file never names English, but its translation without a language counts for the default.
    // The codes come out sorted, not in the file's order of fr, de.
    EXPECT_EQ(GetLocaleLanguages(), (std::vector<std::string>{"de", "en", "fr"}));
    // A text set directly adds its language to the list just as a loaded file does.
    SetLocaleText("ul_No", "Nee", "nl", 3);
    EXPECT_EQ(GetLocaleLanguages(), (std::vector<std::string>{"de", "en", "fr", "nl"}));
    EXPECT_EQ(GetLocaleValue("ul_No", "nl"), 3);
}

TEST_F(LocaleText, AMalformedFileLoadsNothingAndIsReportedOnStandardError) {
    testing::internal::CaptureStderr();
    // The root is never closed, so the error comes after a complete tag, and even that tag must
    // not be kept.
    const std::string path = Load(R"(<blf><tag name="mf_Lap"><trans lang="en">Lap</trans></tag>)");
    const std::string reported = testing::internal::GetCapturedStderr();
    EXPECT_EQ(GetLocaleText("mf_Lap"), "@mf_Lap");
    // rfind with position 0 tests for a prefix, leaving the line number and the parser's own
    // wording open.
    EXPECT_EQ(reported.rfind("blf file '" + path + "' not loaded: line ", 0), 0u) << reported;
}

TEST_F(LocaleText, AMissingFileEndsTheProgramWithItsMessage) {
    ::unsetenv("DISPLAY");  // the notification box then goes to standard error
    ::unsetenv("WAYLAND_DISPLAY");
    const std::string path = folder_ / "Missing.blf";
    testing::internal::CaptureStderr();
    // The error is both thrown and announced, so the message is checked in the exception here and
    // on standard error afterwards.
    try {
        LoadLocaleFile(path);
        ADD_FAILURE() << "no error";
    } catch (const platform::RuntimeError& error) {
        EXPECT_EQ(error.what(), "blf file '" + path + "' not found");
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "blf file '" + path + "' not found\n");
}

TEST_F(LocaleText, LoadsEmbeddedFiles) {
    // The registration takes a pointer and a size and outlasts the test; a static string keeps
    // those bytes alive.
    static const std::string xml = R"(<blf><tag name="em_Start"><trans lang="en">Start</trans></tag></blf>)";
    platform::RegisterEmbeddedFile("Inc/Test.blf", xml.data(), xml.size());
    // The file is registered under its plain name and loaded with the incbin:: prefix.
    LoadLocaleFile("incbin::Inc/Test.blf");
    EXPECT_EQ(GetLocaleText("em_Start"), "Start");
}

// The embedded list the game carries, registered as the program does.
void RegisterLanguageList() {
    // Read once and kept for the rest of the run, since the registered pointer refers to these
    // bytes.
    static const std::string list = support_tests::ReadFile(KORVANTA_SOURCE_DIR "/src/support/languages.xml");
    platform::RegisterEmbeddedFile("languages.xml", list.data(), list.size());
}

TEST(LanguageList, NamesEveryIsoCodeInEnglishOrInItsOwnLanguage) {
    RegisterLanguageList();
    EXPECT_EQ(GetLanguageName("de", 0), "German");
    EXPECT_EQ(GetLanguageName("de", 1), "Deutsch");
    // The literal is split because a hex escape takes in every hex digit that follows, and the "a"
    // of "ais" would become part of \xA7.
    EXPECT_EQ(GetLanguageName("fr", 1),
              "fran\xC3\xA7"
              "ais");
    EXPECT_EQ(GetLanguageName("en", 1), "English");  // no native name in the list
    // A code that isn't in the list comes back unchanged.
    EXPECT_EQ(GetLanguageName("qq", 0), "qq");

    const std::vector<std::string> codes = GetAllLanguages();
    // This has to hold before front and back are used, which an empty list doesn't allow.
    ASSERT_GT(codes.size(), 180u);
    EXPECT_EQ(codes.front(), "aa");
    EXPECT_EQ(codes.back(), "zu");
    EXPECT_TRUE(std::is_sorted(codes.begin(), codes.end()));
    for (const std::string& code : codes) EXPECT_EQ(code.size(), 2u) << code;
}

}  // namespace
