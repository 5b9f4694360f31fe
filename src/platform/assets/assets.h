#pragma once
// The run-time asset catalogue: resource paths ("crib/On", "sounds/pop") to the pictures and
// sounds the build baked, read from the index in the baked directory. The renderer and the
// audio load the files; this only says which file and what size.
//
// A path that is not catalogued, or whose baked file is missing or unreadable, is reported
// once as a content error naming it; it then reads as an empty picture or as silence, never a
// crash.
//
// Voice lines are baked in every language they have words in, and texts on screen translated
// into each (texts.txt beside the index): a line plays, and a text reads, in the language set
// here, or in the source language where it has none in that one.
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/assets/asset_index.h"
#include "platform/assets/baked_texts.h"
#include "platform/render/sprite.h"

namespace nestling {

class Log;

class Assets {
public:
    // Reads DIRECTORY/index.txt. A missing or unreadable index is one content error; every
    // lookup then misses (silently, since that one line already says why).
    Assets(std::filesystem::path directory, Log& log);

    // The baked directory of the running program: "assets" beside it in a build tree, else
    // "share/nestling/assets" under the prefix it is installed in (PREFIX/bin/nestling). Found
    // relative to the program, so an installed game can be moved with its prefix.
    static std::filesystem::path of_this_program();
    // The same for a program in `program_dir`.
    static std::filesystem::path of_program(const std::filesystem::path& program_dir);

    // The picture at `path` at its baked size, 100 pixels per unit; empty when missing.
    Sprite picture(const std::string& path);
    // The pixels of the picture at `path`, a copy of its own to paint into; nullptr when the
    // picture is missing or cannot be decoded (reported once, as a content error).
    std::shared_ptr<PixelTexture> pixels(const std::string& path);
    // The same as a writable sprite at 100 pixels per unit; empty when missing.
    Sprite writable_picture(const std::string& path);
    // The WAV file of the sound at `path`, a voice line's in the language; empty (silence)
    // when missing.
    std::string sound(const std::string& path);
    // The baked file of any catalogued path; empty when missing.
    std::string file_for(const std::string& path);

    // Every catalogued path whose baked file is missing or unreadable, each reported once. Run
    // at start so a broken build shows all its holes at once.
    std::vector<std::string> check();

    // `source`, a text as the code writes it, in the language; `source` itself when it has no
    // translation into it (numbers, or the source language): the answer may refer to
    // `source`, so keep that alive while it is used.
    const std::string& text(const std::string& source) const;
    // Whether `source` has a translation into `language`.
    bool translates(const std::string& source, const std::string& language) const;

    // The languages of the baked lines, the source language first (empty without an index).
    const std::vector<std::string>& languages() const { return index_.languages; }
    // The language lines are played in; the source language until set.
    const std::string& language() const { return language_; }
    // False, and the language unchanged, when `code` is not one of languages().
    bool set_language(const std::string& code);

    const std::filesystem::path& directory() const { return directory_; }
    const AssetIndex& index() const { return index_; }

private:
    enum class Want { picture, sound, any };
    // The indexed asset if it is there and of the wanted kind.
    const BakedAsset* indexed(const std::string& path, Want want);
    // The same if its file is readable too.
    const BakedAsset* find(const std::string& path, Want want);
    // The baked `file` (relative to the directory) as a path to open, or empty (reported once
    // under `what`) when it is not there.
    std::string readable_or_reported(const std::string& what, const std::string& file);
    // Whether the baked `file` is there and not empty; once found, not looked at again.
    bool readable(const std::string& file);
    void report(const std::string& path, const std::string& why);

    std::filesystem::path directory_;
    Log& log_;
    AssetIndex index_;
    BakedTexts texts_;
    bool index_read_ = false;
    std::string language_;
    // The translations into the language, or none for the source language.
    const std::unordered_map<std::string, std::string>* translations_ = nullptr;
    std::unordered_set<std::string> readable_files_;  // baked files found
    std::unordered_set<std::string> reported_;        // paths already named on the log
};

}  // namespace nestling
