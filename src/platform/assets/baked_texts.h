#pragma once
// The texts drawn on screen, translated: the file the asset build writes beside the index
// (texts.txt), one "LANG<tab>SOURCE<tab>WORDS" line per text and language, SOURCE the text as
// the code writes it, "|" standing for a line break in both. Lines starting with # are comments.
#include <istream>
#include <string>
#include <unordered_map>
#include <vector>

namespace nestling {

struct BakedTexts {
    // By language, then by the text as the code writes it.
    std::unordered_map<std::string, std::unordered_map<std::string, std::string>> by_language;
    std::vector<std::string> errors;  // "NAME:LINE: what is wrong", one per bad line
};

// Reads the texts; `name` prefixes the errors. A bad line is skipped and named in the errors.
BakedTexts read_baked_texts(std::istream& in, const std::string& name);

}  // namespace nestling
