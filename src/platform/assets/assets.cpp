#include "platform/assets/assets.h"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "platform/assets/picture_pixels.h"
#include "platform/core/log.h"
#include "platform/render/pixel_texture.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

// In the browser a language's voice lines come in a package of their own, which the page
// fetches when the game first asks for that language (src/platform/web/page.html).
EM_JS(void, ask_page_for_language, (const char* code), {
    if (Module.loadLanguage) Module.loadLanguage(UTF8ToString(code));
});
#endif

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
#ifdef __EMSCRIPTEN__
    ask_page_for_language(code.c_str());
#endif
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
    const BakedAsset* asset = indexed(path, Want::sound);
    if (!asset) return {};
    if (asset->takes.empty()) return readable_or_reported(path, asset->file);
    // A voice line: its take in the language, else (no words in it) the source language's.
    // A take that is not there is silence, not another language's take: in the browser the
    // language's package may still be on its way, and once it has come the line plays.
    const auto take = asset->takes.find(language_);
    if (take == asset->takes.end()) return readable_or_reported(path, asset->file);
    return readable_or_reported(path + "@" + language_, take->second);
}

std::string Assets::file_for(const std::string& path) {
    const BakedAsset* asset = find(path, Want::any);
    return asset ? (directory_ / asset->file).string() : std::string();
}

std::vector<std::string> Assets::check() {
    // A voice line's takes come with their language (in the browser, in a package fetched when
    // the language is chosen): a take is looked for when the line is asked for, not here.
    std::vector<std::string> missing;
    for (const auto& [path, asset] : index_.assets) {
        if (asset.takes.empty() && !find(path, Want::any)) missing.push_back(path);
    }
    return missing;
}

const BakedAsset* Assets::indexed(const std::string& path, Want want) {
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
    return &asset;
}

const BakedAsset* Assets::find(const std::string& path, Want want) {
    const BakedAsset* asset = indexed(path, want);
    return asset && !readable_or_reported(path, asset->file).empty() ? asset : nullptr;
}

std::string Assets::readable_or_reported(const std::string& what, const std::string& file) {
    if (readable(file)) return (directory_ / file).string();
    report(what, "has no readable baked file " + (directory_ / file).string());
    return {};
}

bool Assets::readable(const std::string& file) {
    // Only a file found is remembered: one missing now may come later (in the browser, a
    // language's package arrives while the game runs).
    if (readable_files_.count(file)) return true;
    const std::filesystem::path at = directory_ / file;
    std::error_code error;
    const bool there = std::filesystem::is_regular_file(at, error) &&
                       std::filesystem::file_size(at, error) > 0 && !error &&
                       static_cast<bool>(std::ifstream(at, std::ios::binary));
    if (there) readable_files_.insert(file);
    return there;
}

void Assets::report(const std::string& path, const std::string& why) {
    if (reported_.insert(path).second) log_.content_error("asset '" + path + "' " + why);
}

}  // namespace nestling
