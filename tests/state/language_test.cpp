/*
 * Checks how a locale string is reduced to a language code, which source decides the language at
 * start, and how the button steps through the languages. The last two tests run on a harness with
 * a fresh store, so no choice is saved until the test or the code under test writes one.
 */
#include "state/language.h"

#include <gtest/gtest.h>

#include "platform/core/services.h"
#include "state/saved_keys.h"
#include "support/harness.h"

namespace nestling {
namespace {

TEST(Language, OfALocaleIsItsLanguageCode) {
    // Territory, encoding and modifier are dropped, while C, POSIX, an empty string and the oddly
    // cased EN_us give an empty code.
    const std::pair<const char*, const char*> cases[] = {
        {"es_ES.UTF-8", "es"}, {"pt_BR", "pt"}, {"hi_IN.utf8", "hi"}, {"de", "de"},
        {"fr_FR@euro", "fr"},  {"C.UTF-8", ""}, {"POSIX", ""},        {"", ""},
        {"EN_us", ""},
    };
    for (const auto& [locale, code] : cases) EXPECT_EQ(language_of_locale(locale), code) << locale;
}

// At start: the run's --lang, else the saved choice, else the system's, else the source.
TEST(Language, AtStartTheFlagWinsThenTheSavedChoiceThenTheSystem) {
    testing::Harness h;
    Assets& assets = h.engine().services().assets();
    Log& log = h.engine().log();
    EXPECT_EQ(start_language(assets, h.store(), "", "fr_FR.UTF-8", log), "fr");
    EXPECT_EQ(start_language(assets, h.store(), "", "C.UTF-8", log), "en");
    EXPECT_EQ(start_language(assets, h.store(), "", "sw_KE.UTF-8", log), "en");
    h.store().set_string(saved_keys::kLanguage, "de");
    EXPECT_EQ(start_language(assets, h.store(), "", "fr_FR.UTF-8", log), "de");
    EXPECT_EQ(start_language(assets, h.store(), "hi", "fr_FR.UTF-8", log), "hi");
    // An unknown flag falls through to the saved "de", not straight to the system's "fr".
    EXPECT_EQ(start_language(assets, h.store(), "xx", "fr_FR.UTF-8", log), "de");
    EXPECT_TRUE(h.logged_starting("--lang xx: the game has no such language"));
    EXPECT_EQ(h.store().get_string(saved_keys::kLanguage), "de");  // a flag is for the run
}

TEST(Language, TheFlagButtonGoesRoundTheLanguagesAndSavesEach) {
    testing::Harness h;
    Assets& assets = h.engine().services().assets();
    const std::vector<std::string> all = assets.languages();
    ASSERT_GE(all.size(), 6u);
    // Starts at 1 because the first language is active beforehand; with six languages, i = 6
    // expects all[0], so the wrap is covered.
    for (std::size_t i = 1; i <= all.size(); ++i) {
        const std::string next = all[i % all.size()];
        EXPECT_EQ(switch_to_next_language(assets, h.store()), next);
        EXPECT_EQ(assets.language(), next);
        EXPECT_EQ(h.store().get_string(saved_keys::kLanguage), next);
    }
}

}  // namespace
}  // namespace nestling
