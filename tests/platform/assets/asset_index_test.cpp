/*
 * Feeds index text to the reader through a string stream and checks the parsed result, both for a
 * well-formed index and for one full of mistakes. The reader does not stop at a bad line: it adds
 * a message to the index's error list and goes on, so one pass gives the good assets and all the
 * complaints together. The expected messages carry the name given to the reader and the line's
 * number.
 */
#include "platform/assets/asset_index.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace nestling {
namespace {

// The name passed here only labels error messages; the text itself comes from the stream.
AssetIndex read(const std::string& text) {
    std::istringstream in(text);
    return read_asset_index(in, "index.txt");
}

TEST(AssetIndex, ReadsPicturesAndSoundsSkippingCommentsAndBlankLines) {
    const AssetIndex index = read(
        "# baked assets\n"
        "\n"
        "picture crib/On crib/On.png 128 96\n"
        "   sound  sounds/pop\tsounds/pop.wav  \r\n"
        "  # an indented comment\n"
        "picture crib/on crib/on.png 1 1\n"
        "language en\n"
        "language es\n"
        "line voice/hi en @en/voice/hi.wav\n"
        "line voice/hi es @es/voice/hi.wav\n");
    EXPECT_TRUE(index.errors.empty());
    // Ten lines give four assets: the comments, the blank line and the languages add none, and the
    // two takes of voice/hi share one entry.
    ASSERT_EQ(index.assets.size(), 4u);
    const BakedAsset& on = index.assets.at("crib/On");
    EXPECT_EQ(on.kind, BakedAsset::Kind::picture);
    EXPECT_EQ(on.file, "crib/On.png");
    EXPECT_EQ(on.width, 128);
    EXPECT_EQ(on.height, 96);
    const BakedAsset& pop = index.assets.at("sounds/pop");
    EXPECT_EQ(pop.kind, BakedAsset::Kind::sound);
    EXPECT_EQ(pop.file, "sounds/pop.wav");
    EXPECT_EQ(index.assets.at("crib/on").width, 1);  // paths are case-sensitive
    // A voice line is a sound whose file is its first take, the source language's.
    EXPECT_EQ(index.languages, (std::vector<std::string>{"en", "es"}));
    const BakedAsset& hi = index.assets.at("voice/hi");
    EXPECT_EQ(hi.kind, BakedAsset::Kind::sound);
    EXPECT_EQ(hi.file, "@en/voice/hi.wav");
    EXPECT_EQ(hi.takes, (std::map<std::string, std::string>{{"en", "@en/voice/hi.wav"},
                                                            {"es", "@es/voice/hi.wav"}}));
}

TEST(AssetIndex, NamesEachBadLineWithItsNumberAndKeepsTheGoodOnes) {
    struct Case {
        std::string line, error;
    };
    // Several bad lines reuse the paths a and s without being called duplicates, so a rejected
    // line does not claim its path. Only good and said, taken by valid lines, give the duplicate
    // errors.
    const Case cases[] = {
        {"picture a a.png 10", "picture needs PATH FILE WIDTH HEIGHT"},
        {"picture a a.png 10 10 10", "picture needs PATH FILE WIDTH HEIGHT"},
        {"picture a a.png 0 10", "picture size '0 10' is not two positive numbers"},
        {"picture a a.png 10 1x", "picture size '10 1x' is not two positive numbers"},
        {"picture a a.png -4 10", "picture size '-4 10' is not two positive numbers"},
        {"sound s", "sound needs PATH FILE"},
        {"sound s s.wav extra", "sound needs PATH FILE"},
        {"music m m.ogg", "unknown kind 'music'"},
        {"sound s ../s.wav", "file '../s.wav' is outside the asset directory"},
        {"sound s /tmp/s.wav", "file '/tmp/s.wav' is outside the asset directory"},
        {"sound s a//s.wav", "file 'a//s.wav' is outside the asset directory"},
        {"sound good good.wav", "'good' is indexed twice"},
        {"line said", "line needs PATH LANG FILE"},
        {"line said es ../said.wav", "file '../said.wav' is outside the asset directory"},
        {"line said en said2.wav", "'said' has a second en take"},
        {"line good en good.wav", "'good' is indexed twice"},
        {"sound said said.wav", "'said' is indexed twice"},
        {"language", "language needs CODE"},
    };
    std::string text = "sound good good.wav\nline said en said.wav\n";
    for (const Case& c : cases) text += c.line + "\n";
    const AssetIndex index = read(text);
    // The counts must match before the loop, which indexes the errors by case number.
    ASSERT_EQ(index.errors.size(), std::size(cases));
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        EXPECT_EQ(index.errors[i], "index.txt:" + std::to_string(i + 3) + ": " + cases[i].error);
    }
    ASSERT_EQ(index.assets.size(), 2u);
    EXPECT_EQ(index.assets.at("good").file, "good.wav");
    // Neither the repeated en take nor the es take with a bad file was added to the line.
    EXPECT_EQ(index.assets.at("said").takes.size(), 1u);
}

}  // namespace
}  // namespace nestling
