#include "platform/assets/assets.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "platform/assets/picture_pixels.h"
#include "platform/core/log.h"
#include "platform/render/pixel_texture.h"

namespace nestling {

Assets::Assets(std::filesystem::path directory, Log& log)
    : directory_(std::move(directory)), log_(log) {
    const std::filesystem::path index_file = directory_ / "index.txt";
    std::ifstream in(index_file);
    if (!in) {
        log_.content_error("assets: no index at " + index_file.string() +
                           "; every picture is empty and every sound silent");
        return;
    }
    index_ = read_asset_index(in, index_file.string());
    index_read_ = true;
    for (const std::string& error : index_.errors) log_.content_error("assets: " + error);
    if (index_.languages.empty()) return;
    language_ = index_.languages.front();
    const std::filesystem::path texts_file = directory_ / "texts.txt";
    std::ifstream texts(texts_file);
    if (!texts) {
        if (index_.languages.size() > 1)
            log_.content_error("assets: no texts at " + texts_file.string() +
                               "; every text is shown as the game writes it");
        return;
    }
    texts_ = read_baked_texts(texts, texts_file.string());
    for (const std::string& error : texts_.errors) log_.content_error("assets: " + error);
}

bool Assets::set_language(const std::string& code) {
    const auto& known = index_.languages;
    if (std::find(known.begin(), known.end(), code) == known.end()) return false;
    language_ = code;
    const auto it = texts_.by_language.find(code);
    translations_ = it == texts_.by_language.end() ? nullptr : &it->second;
    return true;
}

bool Assets::translates(const std::string& source, const std::string& language) const {
    const auto it = texts_.by_language.find(language);
    return it != texts_.by_language.end() && it->second.count(source) > 0;
}

const std::string& Assets::text(const std::string& source) const {
    if (!translations_) return source;
    const auto it = translations_->find(source);
    return it == translations_->end() ? source : it->second;
}

std::filesystem::path Assets::of_program(const std::filesystem::path& program_dir) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path installed = program_dir / ".." / "share" / "nestling" / "assets";
    if (!fs::exists(program_dir / "assets" / "index.txt", error) &&
        fs::exists(installed / "index.txt", error))
        return installed.lexically_normal();
    return program_dir / "assets";
}

std::filesystem::path Assets::of_this_program() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return "assets";  // relative to the working directory
    return of_program(program.parent_path());
}

Sprite Assets::picture(const std::string& path) {
    const BakedAsset* asset = find(path, Want::picture);
    if (!asset) return {};
    Sprite sprite;
    sprite.path = path;
    sprite.width = asset->width;
    sprite.height = asset->height;
    return sprite;
}

std::shared_ptr<PixelTexture> Assets::pixels(const std::string& path) {
    const BakedAsset* asset = find(path, Want::picture);
    if (!asset) return nullptr;
    auto texture = read_picture_pixels((directory_ / asset->file).string());
    if (!texture) report(path, "cannot be decoded from " + (directory_ / asset->file).string());
    return texture;
}

Sprite Assets::writable_picture(const std::string& path) {
    Sprite sprite;
    sprite.pixels = pixels(path);
    if (!sprite.pixels) return {};
    sprite.width = sprite.pixels->width();
    sprite.height = sprite.pixels->height();
    return sprite;
}

std::string Assets::sound(const std::string& path) {
    const BakedAsset* asset = find(path, Want::sound);
    if (!asset) return {};
    const auto take = asset->takes.find(language_);
    if (take != asset->takes.end() && take->second != asset->file) {
        if (readable(take->second)) return (directory_ / take->second).string();
        report(path + "@" + language_,
               "has no readable " + language_ + " take " + (directory_ / take->second).string());
    }
    return (directory_ / asset->file).string();
}

std::string Assets::file_for(const std::string& path) {
    const BakedAsset* asset = find(path, Want::any);
    return asset ? (directory_ / asset->file).string() : std::string();
}

std::vector<std::string> Assets::check() {
    std::vector<std::string> missing;
    for (const auto& [path, asset] : index_.assets) {
        if (!find(path, Want::any)) missing.push_back(path);
    }
    return missing;
}

const BakedAsset* Assets::find(const std::string& path, Want want) {
    const auto it = index_.assets.find(path);
    if (it == index_.assets.end()) {
        if (index_read_) report(path, "is not in the catalogue");
        return nullptr;
    }
    const BakedAsset& asset = it->second;
    const bool is_picture = asset.kind == BakedAsset::Kind::picture;
    if (want == Want::picture && !is_picture) {
        report(path, "is a sound, not a picture");
        return nullptr;
    }
    if (want == Want::sound && is_picture) {
        report(path, "is a picture, not a sound");
        return nullptr;
    }
    if (!readable(asset.file)) {
        report(path, "has no readable baked file " + (directory_ / asset.file).string());
        return nullptr;
    }
    return &asset;
}

bool Assets::readable(const std::string& file) {
    const auto [known, first_time] = file_readable_.try_emplace(file, false);
    if (!first_time) return known->second;
    const std::filesystem::path at = directory_ / file;
    std::error_code error;
    known->second = std::filesystem::is_regular_file(at, error) &&
                    std::filesystem::file_size(at, error) > 0 && !error &&
                    static_cast<bool>(std::ifstream(at, std::ios::binary));
    return known->second;
}

void Assets::report(const std::string& path, const std::string& why) {
    if (reported_.insert(path).second) log_.content_error("asset '" + path + "' " + why);
}

}  // namespace nestling
