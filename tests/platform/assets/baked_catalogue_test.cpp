// The real catalogue, as the build baked it: every asset is there, pictures at the size the
// index names, sounds as 16-bit mono PCM WAV.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/assets/assets.h"
#include "platform/core/log.h"

namespace nestling {
namespace {

// A file that cannot be opened gives an empty vector, which the size assertions in the tests then
// catch.
std::vector<unsigned char> bytes_of(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Needs four bytes from the given offset and does not check for them; the callers assert the size
// first.
std::uint32_t big_endian(const std::vector<unsigned char>& b, std::size_t at) {
    return std::uint32_t{b[at]} << 24 | std::uint32_t{b[at + 1]} << 16 |
           std::uint32_t{b[at + 2]} << 8 | b[at + 3];
}
// Starts at the last byte, which is the most significant. For the two bytes 16, 0 it computes 0,
// then 0 << 8 | 16 = 16. At most four bytes fit the result.
std::uint32_t little_endian(const std::vector<unsigned char>& b, std::size_t at, int size) {
    std::uint32_t v = 0;
    for (int i = size - 1; i >= 0; --i) v = v << 8 | b[at + static_cast<std::size_t>(i)];
    return v;
}

class BakedCatalogue : public ::testing::Test {
protected:
    // The log must stay declared before the store, whose constructor receives it: members are
    // built in declaration order.
    Log log_;
    Assets assets_{NESTLING_ASSETS_DIR, log_};
};

TEST_F(BakedCatalogue, EveryCataloguedAssetIsBaked) {
    // Without a minimum, an empty catalogue would pass the check below with nothing to report.
    EXPECT_GE(assets_.index().assets.size(), 20u);
    EXPECT_EQ(assets_.check(), std::vector<std::string>{});
    EXPECT_EQ(log_.content_errors(), 0);
}

TEST_F(BakedCatalogue, PicturesArePngsOfTheirIndexedSize) {
    for (const auto& [path, asset] : assets_.index().assets) {
        if (asset.kind != BakedAsset::Kind::picture) continue;
        SCOPED_TRACE(path);
        const std::vector<unsigned char> png = bytes_of(assets_.file_for(path));
        // The height read below ends at byte 23, so 24 bytes are the least that can be examined.
        ASSERT_GE(png.size(), 24u);
        // The signature, then the IHDR chunk: its width and height come first.
        EXPECT_EQ(std::string(png.begin() + 1, png.begin() + 4), "PNG");
        // Eight bytes of signature and four of chunk length come before the chunk's type, which
        // puts it at 12 and the width at 16.
        EXPECT_EQ(std::string(png.begin() + 12, png.begin() + 16), "IHDR");
        EXPECT_EQ(big_endian(png, 16), static_cast<std::uint32_t>(asset.width));
        EXPECT_EQ(big_endian(png, 20), static_cast<std::uint32_t>(asset.height));
    }
}

TEST_F(BakedCatalogue, SoundsAreMono16BitPcmWavs) {
    for (const auto& [path, asset] : assets_.index().assets) {
        if (asset.kind != BakedAsset::Kind::sound) continue;
        SCOPED_TRACE(path);
        // No language is set here, so a voice line is examined through its source-language take
        // only.
        const std::vector<unsigned char> wav = bytes_of(assets_.sound(path));
        ASSERT_GE(wav.size(), 44u);
        EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
        // Finding the format chunk right after the WAVE tag is what makes the fixed offsets below
        // valid.
        EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 16), "WAVEfmt ");
        EXPECT_EQ(little_endian(wav, 20, 2), 1u);   // PCM
        EXPECT_EQ(little_endian(wav, 22, 2), 1u);   // mono
        EXPECT_EQ(little_endian(wav, 34, 2), 16u);  // bits per sample
        // At two bytes a sample, this asks for more than 500 samples after a 44-byte header.
        EXPECT_GT(wav.size(), 44u + 1000u);         // more than a few milliseconds of sound
    }
}

TEST_F(BakedCatalogue, TheSharedFeedbackSetIsThere) {
    for (const char* path : {"crib/On", "crib/Off", "ui/coin", "logo/wren"}) {
        EXPECT_FALSE(assets_.picture(path).empty()) << path;
    }
    for (const char* path : {"sounds/click1", "sounds/click2", "sounds/click3", "sounds/click4",
                             "sounds/pop", "sounds/coin", "voice/well_done"}) {
        EXPECT_NE(assets_.sound(path), "") << path;
    }
    // Catches any complaint the lookups above logged.
    EXPECT_EQ(log_.content_errors(), 0);
}

}  // namespace
}  // namespace nestling
