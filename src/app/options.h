#pragma once
// The command line of `nestling`.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace nestling {

struct Options {
    bool headless = false;
    bool demo = false;      // the game plays itself, from boot through every game of the hub
    std::string scene;      // start here; "" for the first scene of the build list
    std::string shots_dir;  // "" for no screenshots
    int width = 1280, height = 800;
    bool fullscreen = false;
    bool fast = false;  // a window's ticks as fast as the machine can, not paced by the clock
    std::string data_dir;
    bool mute = false;
    std::uint64_t seed = 1;
    std::optional<std::uint64_t> ticks;  // stop after this many ticks
    bool ads = true;                     // --ads house (default) or --ads off
    bool offline = false;                // behave as with no network: rewarded ads cannot be had
    bool verbose = false;                // developer log lines on stderr too
    std::string language;                // --lang CODE for this run; "" for the saved one
    std::string locale;                  // the system's, for the language when none is saved
    bool help = false;
    bool version = false;
};

// The environment the defaults come from: XDG_DATA_HOME and HOME, empty when unset; the
// locale of messages (LC_ALL, else LC_MESSAGES, else LANG).
struct OptionEnvironment {
    std::string xdg_data_home;
    std::string home;
    std::string locale;
};

struct ParsedOptions {
    Options options;
    std::string error;  // set when the command line is wrong
};

// `args` without the program name.
ParsedOptions parse_options(const std::vector<std::string>& args, const OptionEnvironment& env);
// Saved settings go to $XDG_DATA_HOME/nestling, else ~/.local/share/nestling, else ./nestling-data.
std::string default_data_dir(const OptionEnvironment& env);
std::string usage();

}  // namespace nestling
