#pragma once
// The parameters of a recipe as written after it in the catalogue: words "name=number". A recipe
// reads the ones it knows, with its own defaults; any word left unread is a typo and an error.
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace nestling::synth {

class Params {
public:
    // Nothing and a message when a word is not "name=number".
    static std::optional<Params> parse(const std::vector<std::string>& words, std::string& error);

    float get(const std::string& name, float fallback);
    int get_int(const std::string& name, int fallback);
    // Names given but never read.
    std::vector<std::string> unread() const;

private:
    std::map<std::string, float> values_;
    std::set<std::string> read_;
};

}  // namespace nestling::synth
