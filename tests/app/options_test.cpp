// The command line of nestling.
#include <gtest/gtest.h>

#include "app/options.h"

namespace nestling {
namespace {

// In order: the XDG data directory, the home directory and the locale. The first is empty, so the
// default data directory is built from home.
const OptionEnvironment kEnv{"", "/home/kid", "pt_BR.UTF-8"};

// Parses an empty command line for the defaults, then one that gives nearly every flag a value
// different from its default, so a flag that was ignored would show up.
TEST(Options, DefaultsAndEveryFlag) {
    const ParsedOptions none = parse_options({}, kEnv);
    EXPECT_TRUE(none.error.empty());
    EXPECT_FALSE(none.options.headless);
    EXPECT_FALSE(none.options.demo);
    EXPECT_FALSE(none.options.fast);
    EXPECT_EQ(none.options.width, 1280);
    EXPECT_EQ(none.options.height, 800);
    EXPECT_EQ(none.options.seed, 1u);
    EXPECT_FALSE(none.options.ticks);
    EXPECT_EQ(none.options.data_dir, "/home/kid/.local/share/nestling");
    EXPECT_EQ(none.options.language, "");
    EXPECT_EQ(none.options.locale, "pt_BR.UTF-8");

    const ParsedOptions all =
        parse_options({"--headless", "--demo", "--scene", "Showcase", "--shots", "out", "--size",
                       "640x400", "--fullscreen", "--data-dir", "d", "--mute", "--seed", "42",
                       "--ticks", "300", "--lang", "hi", "--fast"},
                      kEnv);
    // Prints the parser's message and stops, because the option values mean little after a failed
    // parse.
    ASSERT_TRUE(all.error.empty()) << all.error;
    const Options& o = all.options;
    EXPECT_TRUE(o.headless && o.demo && o.fullscreen && o.mute && o.fast);
    EXPECT_EQ(o.scene, "Showcase");
    EXPECT_EQ(o.shots_dir, "out");
    EXPECT_EQ(o.width, 640);
    EXPECT_EQ(o.height, 400);
    EXPECT_EQ(o.data_dir, "d");
    EXPECT_EQ(o.seed, 42u);
    EXPECT_EQ(o.ticks, 300u);
    EXPECT_EQ(o.language, "hi");
    // Parsed on its own, apart from the long command line above.
    EXPECT_TRUE(parse_options({"--help"}, kEnv).options.help);
}

// Compares whole messages, so a change of wording in the parser has to be made here too. Each case
// holds a single mistake, which leaves no doubt about which message is due.
TEST(Options, WrongCommandLinesSayWhat) {
    struct Case {
        std::vector<std::string> args;
        std::string error;
    };
    // The sizes cover a missing height, a zero width and a third number: 12x8x1 is refused whole
    // rather than read as 12x8. In the same way 10s is not read as 10. An empty value counts as
    // given but gets its own message, unlike the missing one after --scene.
    for (const Case& c :
         {Case{{"--scene"}, "--scene needs a value"},
          Case{{"--size", "1280"}, "--size wants WxH, for example 1280x800, not 1280"},
          Case{{"--size", "0x800"}, "--size wants WxH, for example 1280x800, not 0x800"},
          Case{{"--size", "12x8x1"}, "--size wants WxH, for example 1280x800, not 12x8x1"},
          Case{{"--seed", "-3"}, "--seed wants a whole number, not -3"},
          Case{{"--ticks", "10s"}, "--ticks wants a whole number, not 10s"},
          Case{{"--data-dir", ""}, "--data-dir wants a directory, not an empty name"},
          Case{{"--shots", ""}, "--shots wants a directory, not an empty name"},
          Case{{"--lang", ""}, "--lang wants a language code, for example es"},
          Case{{"--demo-please"}, "unknown option --demo-please"}})
        EXPECT_EQ(parse_options(c.args, kEnv).error, c.error) << c.args[0];
}

// The first call sets both directories, which shows that XDG wins over home. With neither set, the
// result is a relative name, so it depends on the working directory.
TEST(Options, DataDirFollowsXdgThenHome) {
    EXPECT_EQ(default_data_dir({"/x/data", "/home/kid", ""}), "/x/data/nestling");
    EXPECT_EQ(default_data_dir({"", "/home/kid", ""}), "/home/kid/.local/share/nestling");
    EXPECT_EQ(default_data_dir({"", "", ""}), "nestling-data");
}

}  // namespace
}  // namespace nestling
