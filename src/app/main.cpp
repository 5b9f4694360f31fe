/*
 * Turns the arguments and environment into options, then answers at once or hands over to run_app.
 * A wrong command line exits with 2 even when --help is on it, and --version wins over --help.
 */
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/options.h"

int main(int argc, char** argv) {
    auto env_value = [](const char* name) {
        const char* v = std::getenv(name);
        return std::string(v ? v : "");
    };
    const std::vector<std::string> args(argv + 1, argv + argc);
    std::string locale;
    // The first non-empty variable wins, so an LC_ALL set to nothing falls through to LC_MESSAGES.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (locale.empty()) locale = env_value(name);
    const nestling::ParsedOptions parsed =
        nestling::parse_options(args, {env_value("XDG_DATA_HOME"), env_value("HOME"), locale});
    if (!parsed.error.empty()) {
        std::fprintf(stderr, "nestling: %s\n%s", parsed.error.c_str(), nestling::usage().c_str());
        return 2;
    }
    if (parsed.options.version) {
        std::puts("nestling " NESTLING_VERSION);
        return 0;
    }
    if (parsed.options.help) {
        std::fputs(nestling::usage().c_str(), stdout);
        return 0;
    }
    return nestling::run_app(parsed.options);
}
