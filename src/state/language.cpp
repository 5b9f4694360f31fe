/*
 * Picks the language at start from a chain of sources, and steps through the catalogue when the
 * player asks for another. Only the step writes the saved key, so a language given for one run
 * leaves the saved choice alone.
 */
#include "state/language.h"

#include <algorithm>
#include <cctype>

#include "platform/assets/assets.h"
#include "platform/core/log.h"
#include "platform/store/store.h"
#include "state/saved_keys.h"

namespace nestling {

std::string language_of_locale(const std::string& locale) {
    // language[_territory][.codeset][@modifier]
    const std::string code = locale.substr(0, locale.find_first_of("_.@"));
    if (code == "C" || code == "POSIX") return {};
    // True for an empty code as well, which then returns empty. Capitals and digits fail, and the
    // unsigned char keeps bytes above 127 valid for islower.
    const bool letters =
        std::all_of(code.begin(), code.end(), [](unsigned char c) { return std::islower(c) != 0; });
    return letters ? code : std::string();
}

std::string start_language(Assets& assets, const Store& store, const std::string& asked,
                           const std::string& locale, Log& log) {
    const bool set_by_flag = !asked.empty() && assets.set_language(asked);
    if (!asked.empty() && !set_by_flag)
        log.warn("--lang " + asked + ": the game has no such language");
    // Each source is tried only when the one before it was refused; the catalogue's first language
    // comes last.
    if (!set_by_flag && !assets.set_language(store.get_string(saved_keys::kLanguage)) &&
        !assets.set_language(language_of_locale(locale)) && !assets.languages().empty())
        assets.set_language(assets.languages().front());
    log.info("language " + assets.language());
    return assets.language();
}

std::string switch_to_next_language(Assets& assets, Store& store) {
    const auto& all = assets.languages();
    if (all.empty()) return assets.language();
    const auto at = std::find(all.begin(), all.end(), assets.language());
    // A current language that is not in the list also leads to the first.
    const auto next = at == all.end() || at + 1 == all.end() ? all.begin() : at + 1;
    assets.set_language(*next);
    store.set_string(saved_keys::kLanguage, *next);
    return *next;
}

}  // namespace nestling
