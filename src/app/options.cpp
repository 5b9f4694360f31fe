/*
 * Turns the argument list into Options, starting from defaults taken from the environment and
 * stopping at the first mistake with one line of error text. Plain switches are set through a
 * table of pointers, while options with a value consume the argument after them. Callers must look
 * at the error first, because options read before the mistake stay set.
 */
#include "app/options.h"

#include <algorithm>
#include <charconv>

namespace nestling {
namespace {

// Takes the whole string or fails: "12a" is refused because reading stops before the end, though
// out already holds 12 by then. A sign, a leading space or a number beyond 64 bits fails too.
bool parse_count(const std::string& s, std::uint64_t& out) {
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end && !s.empty();
}

// "WxH" with both sides at least 1.
bool parse_size(const std::string& s, int& w, int& h) {
    // Splits at the first x, so "1280x800x2" leaves "800x2" as the height, which parse_count
    // refuses.
    const auto x = s.find('x');
    if (x == std::string::npos) return false;
    std::uint64_t a = 0, b = 0;
    if (!parse_count(s.substr(0, x), a) || !parse_count(s.substr(x + 1), b)) return false;
    // The range is checked in 64 bits, before the casts, so a huge number cannot wrap into a valid
    // int. w and h are written only after both sides pass.
    if (a < 1 || b < 1 || a > 16384 || b > 16384) return false;
    w = static_cast<int>(a);
    h = static_cast<int>(b);
    return true;
}

}  // namespace

std::string default_data_dir(const OptionEnvironment& env) {
    if (!env.xdg_data_home.empty()) return env.xdg_data_home + "/nestling";
    if (!env.home.empty()) return env.home + "/.local/share/nestling";
    return "nestling-data";
}

ParsedOptions parse_options(const std::vector<std::string>& args, const OptionEnvironment& env) {
    ParsedOptions r;
    Options& o = r.options;
    o.data_dir = default_data_dir(env);
    o.locale = env.locale;
    // The pointers lead into r, so a match sets the flag in the result directly; -h and --help
    // share one flag.
    const std::vector<std::pair<std::string, bool*>> switches{
        {"--headless", &o.headless}, {"--demo", &o.demo},       {"--fullscreen", &o.fullscreen},
        {"--mute", &o.mute},         {"--offline", &o.offline}, {"--verbose", &o.verbose},
        {"--help", &o.help},         {"--version", &o.version}, {"-h", &o.help},
        {"--fast", &o.fast}};
    // Keep this list in step with the chain below: a name missing here is reported as unknown, and
    // one without a branch there would swallow its value silently.
    const std::vector<std::string> with_value{"--scene", "--shots", "--data-dir", "--size",
                                              "--seed",  "--ticks", "--ads",      "--lang"};
    // A repeated option overwrites the earlier one: "--seed 3 --seed 7" gives 7.
    for (std::size_t i = 0; i < args.size() && r.error.empty(); ++i) {
        const std::string& a = args[i];
        auto sw =
            std::find_if(switches.begin(), switches.end(), [&](auto& s) { return s.first == a; });
        if (sw != switches.end()) {
            *sw->second = true;
            continue;
        }
        if (std::find(with_value.begin(), with_value.end(), a) == with_value.end()) {
            r.error = "unknown option " + a;
        } else if (i + 1 >= args.size()) {
            r.error = a + " needs a value";
        } else {
            // The next argument is taken whatever it looks like, so "--scene --mute" names a scene
            // "--mute" and leaves the sound on.
            const std::string& v = args[++i];
            // Holds the --ticks number until it has parsed, so o.ticks stays unset otherwise.
            // --size and --seed instead parse inside their conditions: success makes the condition
            // false, with the option already filled and no later branch matching.
            std::uint64_t n = 0;
            if (a == "--scene")
                o.scene = v;
            else if (a == "--data-dir" && v.empty())
                r.error = "--data-dir wants a directory, not an empty name";
            else if (a == "--data-dir")
                o.data_dir = v;
            else if (a == "--shots" && v.empty())
                r.error = "--shots wants a directory, not an empty name";
            else if (a == "--shots")
                o.shots_dir = v;
            else if (a == "--size" && !parse_size(v, o.width, o.height))
                r.error = "--size wants WxH, for example 1280x800, not " + v;
            else if (a == "--seed" && !parse_count(v, o.seed))
                r.error = "--seed wants a whole number, not " + v;
            else if (a == "--ticks" && parse_count(v, n))
                o.ticks = n;
            else if (a == "--ticks")
                r.error = "--ticks wants a whole number, not " + v;
            else if (a == "--ads" && (v == "house" || v == "off"))
                o.ads = v == "house";
            else if (a == "--ads")
                r.error = "--ads wants house or off, not " + v;
            else if (a == "--lang" && v.empty())
                r.error = "--lang wants a language code, for example es";
            else if (a == "--lang")
                o.language = v;
        }
    }
    return r;
}

// The defaults quoted here are plain text; 1280x800 and seed 1 repeat the initial values in
// Options and must change with them.
std::string usage() {
    return "usage: nestling [options]\n"
           "  --fullscreen        fill the screen (the game keeps aspect 1.6)\n"
           "  --size WxH          window size, default 1280x800\n"
           "  --scene NAME        start in this scene\n"
           "  --headless          no window: fixed ticks as fast as possible\n"
           "  --demo              the game plays itself through every game of the hub\n"
           "                      (in a window: at normal speed, round after round)\n"
           "  --fast              in a window: ticks as fast as the machine can, drawing\n"
           "                      a frame each display refresh (with --demo: one round)\n"
           "  --shots DIR         write a PNG of the screen at each scene change and step\n"
           "  --ticks N           stop after N ticks\n"
           "  --data-dir DIR      saved settings (default $XDG_DATA_HOME/nestling)\n"
           "  --mute              no sound\n"
           "  --lang CODE         play in this language for the run: en, es, fr, de, pt or\n"
           "                      hi (default: the one chosen in the game, else $LANG's)\n"
           "  --seed N            seed of the random numbers, default 1\n"
           "  --ads house|off     the game's own house ads (default) or none\n"
           "  --offline           as without a network: rewarded ads cannot be had\n"
           "  --verbose           developer log lines on stderr too (they always go to\n"
           "                      nestling.log in the data directory)\n"
           "  --version           the version of the game\n"
           "  --help              this text\n";
}

}  // namespace nestling
