#pragma once
// The index the asset build writes beside the baked files (index.txt): one line per
// catalogued asset, "picture PATH FILE WIDTH HEIGHT" or "sound PATH FILE"; one per take of a
// voice line, "line PATH LANG FILE", the source language's take first; and "language CODE" for
// each language, the source language first. FILE is relative to the index's directory. Lines
// starting with # are comments.
#include <istream>
#include <map>
#include <string>
#include <vector>

namespace nestling {

struct BakedAsset {
    enum class Kind { picture, sound };
    Kind kind = Kind::picture;
    std::string file;           // relative to the index's directory; a line's first take
    int width = 0, height = 0;  // pixels; pictures only
    std::map<std::string, std::string> takes;  // a voice line's files by language
};

struct AssetIndex {
    std::map<std::string, BakedAsset> assets;  // by resource path, case-sensitive
    std::vector<std::string> languages;        // the source language first
    std::vector<std::string> errors;           // "NAME:LINE: what is wrong", one per bad line
};

// Reads an index; `name` prefixes the errors. A bad line is skipped and named in the errors.
AssetIndex read_asset_index(std::istream& in, const std::string& name);

}  // namespace nestling
