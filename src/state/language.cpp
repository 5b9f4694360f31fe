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
    const bool letters =
        std::all_of(code.begin(), code.end(), [](unsigned char c) { return std::islower(c) != 0; });
    return letters ? code : std::string();
}

std::string start_language(Assets& assets, const Store& store, const std::string& asked,
                           const std::string& locale, Log& log) {
    if (!asked.empty()) {
        if (assets.set_language(asked)) return asked;
        log.warn("--lang " + asked + ": the game has no such language");
    }
    if (!assets.set_language(store.get_string(saved_keys::kLanguage)))
        assets.set_language(language_of_locale(locale));
    return assets.language();
}

std::string switch_to_next_language(Assets& assets, Store& store) {
    const auto& all = assets.languages();
    if (all.empty()) return assets.language();
    const auto at = std::find(all.begin(), all.end(), assets.language());
    const auto next = at == all.end() || at + 1 == all.end() ? all.begin() : at + 1;
    assets.set_language(*next);
    store.set_string(saved_keys::kLanguage, *next);
    return *next;
}

}  // namespace nestling
