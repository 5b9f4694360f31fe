#pragma once
// The index the asset build writes beside the baked files (index.txt): one line per
// catalogued asset, "picture PATH FILE WIDTH HEIGHT" or "sound PATH FILE", with FILE relative
// to the index's directory. Lines starting with # are comments.
#include <istream>
#include <map>
#include <string>
#include <vector>

namespace nestling {

struct BakedAsset {
    enum class Kind { picture, sound };
    Kind kind = Kind::picture;
    std::string file;           // relative to the index's directory
    int width = 0, height = 0;  // pixels; pictures only
};

struct AssetIndex {
    std::map<std::string, BakedAsset> assets;  // by resource path, case-sensitive
    std::vector<std::string> errors;           // "NAME:LINE: what is wrong", one per bad line
};

// Reads an index; `name` prefixes the errors. A bad line is skipped and named in the errors.
AssetIndex read_asset_index(std::istream& in, const std::string& name);

}  // namespace nestling
