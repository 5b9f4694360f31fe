/*
 * Reads translations into one map per language, keyed by the source text. Each line is cut at its
 * two tabs, and a faulty one adds an error while reading continues.
 */
#include "platform/assets/baked_texts.h"

#include <algorithm>

namespace nestling {
namespace {

std::string with_line_breaks(std::string s) {
    std::replace(s.begin(), s.end(), '|', '\n');
    return s;
}

}  // namespace

BakedTexts read_baked_texts(std::istream& in, const std::string& name) {
    BakedTexts texts;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line.front() == '#') continue;
        const auto first = line.find('\t');
        // With no first tab, second is npos too, so the test below covers both missing tabs.
        const auto second = first == std::string::npos ? first : line.find('\t', first + 1);
        std::string fault;
        if (second == std::string::npos || line.find('\t', second + 1) != std::string::npos) {
            fault = "a text needs LANG, SOURCE and WORDS separated by tabs";
        } else if (first == 0 || second == first + 1 || second + 1 == line.size()) {
            fault = "a text has an empty field";
        } else {
            // For "fr<tab>Hi<tab>Salut", first is 2 and second is 5: the source starts at 3 and is
            // 5 - 2 - 1 = 2 characters long.
            const std::string language = line.substr(0, first);
            std::string source = with_line_breaks(line.substr(first + 1, second - first - 1));
            auto& of_language = texts.by_language[language];
            // The earlier translation wins. source may be moved from here, so the message cuts it
            // from the line again.
            if (!of_language.emplace(std::move(source), with_line_breaks(line.substr(second + 1)))
                     .second)
                fault = "a second " + language + " text for '" +
                        line.substr(first + 1, second - first - 1) + "'";
        }
        if (!fault.empty())
            texts.errors.push_back(name + ":" + std::to_string(number) + ": " + fault);
    }
    return texts;
}

}  // namespace nestling
