/*
 * Turns index text into a map from resource path to baked asset, line by line. read_asset_index
 * splits each line at whitespace and passes it to parse_take for voice lines or parse_line for
 * pictures and sounds. Both return an empty string on success or the reason for failure, which the
 * loop records with the line number before reading on.
 */
#include "platform/assets/asset_index.h"

#include <charconv>
#include <sstream>

namespace nestling {
namespace {

bool read_pixels(const std::string& word, int& out) {
    const char* end = word.data() + word.size();
    // The whole word must be a number: "12px" stops before the end and fails, as do zero,
    // negatives and values too large for int.
    const auto [stop, error] = std::from_chars(word.data(), end, out);
    return error == std::errc{} && stop == end && out > 0;
}

// Baked files stay inside the index's directory: no absolute paths, no "..".
bool inside(const std::string& file) {
    if (file.empty() || file.front() == '/') return false;
    std::istringstream parts(file);
    std::string part;
    while (std::getline(parts, part, '/')) {
        // An empty part comes from a doubled slash, as in "a//b".
        if (part.empty() || part == "..") return false;
    }
    return true;
}

// A take of a voice line, "line PATH LANG FILE": the first makes the sound, the next add to it.
std::string parse_take(const std::vector<std::string>& words, AssetIndex& index) {
    if (words.size() != 4) return "line needs PATH LANG FILE";
    const std::string &path = words[1], &language = words[2], &file = words[3];
    if (!inside(file)) return "file '" + file + "' is outside the asset directory";
    // try_emplace leaves an existing entry untouched and returns it, so later takes join the same
    // asset.
    auto [it, first] = index.assets.try_emplace(path);
    BakedAsset& line = it->second;
    if (first) {
        line.kind = BakedAsset::Kind::sound;
        // The first take's file also serves languages that have no take of their own.
        line.file = file;
    } else if (line.takes.empty()) {
        // A voice line gets its first take in the call that creates it, so an existing entry
        // without takes is a picture or sound.
        return "'" + path + "' is indexed twice";
    }
    if (!line.takes.emplace(language, file).second)
        return "'" + path + "' has a second " + language + " take";
    return {};
}

// Why the words of one line do not make an asset; empty when they do.
std::string parse_line(const std::vector<std::string>& words, std::string& path,
                       BakedAsset& asset) {
    const std::string& kind = words[0];
    if (kind == "picture") {
        asset.kind = BakedAsset::Kind::picture;
        if (words.size() != 5) return "picture needs PATH FILE WIDTH HEIGHT";
        // A bad height can leave the width already set; the caller drops the asset on any fault.
        if (!read_pixels(words[3], asset.width) || !read_pixels(words[4], asset.height)) {
            return "picture size '" + words[3] + " " + words[4] + "' is not two positive numbers";
        }
    } else if (kind == "sound") {
        asset.kind = BakedAsset::Kind::sound;
        if (words.size() != 3) return "sound needs PATH FILE";
    } else {
        return "unknown kind '" + kind + "'";
    }
    path = words[1];
    asset.file = words[2];
    if (!inside(asset.file)) return "file '" + asset.file + "' is outside the asset directory";
    return {};
}

}  // namespace

AssetIndex read_asset_index(std::istream& in, const std::string& name) {
    AssetIndex index;
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream split(line);
        std::vector<std::string> words;
        // Names cannot contain spaces: an extra word makes the word count wrong and the line is
        // rejected.
        for (std::string word; split >> word;) words.push_back(word);
        if (words.empty() || words[0].front() == '#') continue;
        std::string fault;
        if (words[0] == "language") {
            if (words.size() == 2)
                index.languages.push_back(words[1]);
            else
                fault = "language needs CODE";
        } else if (words[0] == "line") {
            fault = parse_take(words, index);
        } else {
            std::string path;
            BakedAsset asset;
            fault = parse_line(words, path, asset);
            // emplace runs only for a faultless line, and on a duplicate path the earlier asset
            // stays.
            if (fault.empty() && !index.assets.emplace(path, asset).second) {
                fault = "'" + path + "' is indexed twice";
            }
        }
        if (!fault.empty()) {
            index.errors.push_back(name + ":" + std::to_string(number) + ": " + fault);
        }
    }
    return index;
}

}  // namespace nestling
