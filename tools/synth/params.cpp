/*
 * Turns name=number words into a map and records each name that is looked up, so that unread() can
 * report the leftovers, which means something only once the recipe has run.
 */
#include "params.h"

#include <cmath>
#include <cstdlib>

namespace nestling::synth {

std::optional<Params> Params::parse(const std::vector<std::string>& words, std::string& error) {
    Params params;
    for (const std::string& word : words) {
        const auto eq = word.find('=');
        const std::string name = word.substr(0, eq);
        // Without '=' the name is the whole word, so eq must be tested as well.
        if (eq == std::string::npos || name.empty()) {
            error = "parameter '" + word + "' is not name=number";
            return std::nullopt;
        }
        const std::string text = word.substr(eq + 1);
        char* end = nullptr;
        const float value = std::strtof(text.c_str(), &end);
        // strtof stops at the first character it cannot use: "1.5x" leaves end at 'x' and is
        // refused, as are inf and nan.
        if (text.empty() || *end != '\0' || !std::isfinite(value)) {
            error = "parameter '" + word + "' has no number after '='";
            return std::nullopt;
        }
        if (!params.values_.emplace(name, value).second) {
            error = "parameter '" + name + "' is given twice";
            return std::nullopt;
        }
    }
    return params;
}

float Params::get(const std::string& name, float fallback) {
    read_.insert(name);
    const auto it = values_.find(name);
    return it == values_.end() ? fallback : it->second;
}

int Params::get_int(const std::string& name, int fallback) {
    // Halves round away from zero: 2.5 gives 3.
    return static_cast<int>(std::lround(get(name, static_cast<float>(fallback))));
}

std::vector<std::string> Params::unread() const {
    std::vector<std::string> names;
    for (const auto& [name, value] : values_) {
        if (!read_.contains(name)) names.push_back(name);
    }
    return names;
}

}  // namespace nestling::synth
