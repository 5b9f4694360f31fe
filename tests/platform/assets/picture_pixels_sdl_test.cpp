// The pixels of a baked picture, read for painting: rows from the bottom, every channel kept,
// and a file that is not a picture read as none.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <cstdio>

#include "platform/assets/picture_pixels.h"
#include "platform/render/pixel_texture.h"
#include "support/harness.h"

namespace nestling {
namespace {

TEST(PicturePixels, ReadsRowsFromTheBottomWithTheirAlpha) {
    testing::TempDir dir;
    const std::string file = (dir.path() / "two_rows.png").string();
    SDL_Surface* png = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_RGBA32);
    ASSERT_NE(png, nullptr);
    SDL_FillRect(png, nullptr, SDL_MapRGBA(png->format, 10, 20, 30, 0));  // the top row
    const SDL_Rect bottom{0, 1, 3, 1};
    SDL_FillRect(png, &bottom, SDL_MapRGBA(png->format, 200, 100, 50, 128));
    const SDL_Rect corner{2, 1, 1, 1};
    SDL_FillRect(png, &corner, SDL_MapRGBA(png->format, 1, 2, 3, 255));
    ASSERT_EQ(IMG_SavePNG(png, file.c_str()), 0);
    SDL_FreeSurface(png);

    const auto pixels = read_picture_pixels(file);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(pixels->width(), 3);
    EXPECT_EQ(pixels->height(), 2);
    EXPECT_EQ(pixels->pixel(0, 0), (Rgba8{200, 100, 50, 128}));
    EXPECT_EQ(pixels->pixel(2, 0), (Rgba8{1, 2, 3, 255}));
    EXPECT_EQ(pixels->pixel(1, 1), (Rgba8{10, 20, 30, 0}));

    const std::string broken = (dir.path() / "broken.png").string();
    std::FILE* f = std::fopen(broken.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fputs("not a picture", f);
    std::fclose(f);
    EXPECT_EQ(read_picture_pixels(broken), nullptr);
    EXPECT_EQ(read_picture_pixels((dir.path() / "none.png").string()), nullptr);
}

}  // namespace
}  // namespace nestling
