/*
 * Parses tab-separated translations from a string stream into one table per language, and checks
 * that bad lines become numbered errors while the good ones are kept.
 */
#include "platform/assets/baked_texts.h"

#include <gtest/gtest.h>

#include <sstream>

namespace nestling {
namespace {

TEST(BakedTexts, ReadsEachLanguagesTextsWithTheirLineBreaksAndNamesBadLines) {
    std::istringstream in(
        "# texts\n"
        "es\tTap to play!\t¡Toca para jugar!\n"
        "fr\tTap to play!\tTouche pour jouer !\r\n"
        "es\tFor grown-ups|only\tPara adultos|solamente\n"
        "es\tno words\n"
        "es\tToo\tmany\ttabs\n"
        "\tHi\tHola\n"
        "es\tTap to play!\tOtra vez\n");
    const BakedTexts texts = read_baked_texts(in, "texts.txt");
    EXPECT_EQ(texts.by_language.at("es").at("Tap to play!"), "¡Toca para jugar!");
    EXPECT_EQ(texts.by_language.at("fr").at("Tap to play!"), "Touche pour jouer !");
    // A bar stands for a line break in the source text as well as in its translation, so lookups
    // use the text with the real break.
    EXPECT_EQ(texts.by_language.at("es").at("For grown-ups\nonly"), "Para adultos\nsolamente");
    EXPECT_EQ(texts.errors,
              (std::vector<std::string>{
                  "texts.txt:5: a text needs LANG, SOURCE and WORDS separated by tabs",
                  "texts.txt:6: a text needs LANG, SOURCE and WORDS separated by tabs",
                  "texts.txt:7: a text has an empty field",
                  "texts.txt:8: a second es text for 'Tap to play!'"}));
}

}  // namespace
}  // namespace nestling
