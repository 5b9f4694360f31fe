// Each text is set in a font that has its letters: Hindi in the Devanagari font, the rest in
// Andika (which has no Devanagari: Hindi set in it would show empty boxes).
#include "platform/sdl/fonts.h"

#include <gtest/gtest.h>

#include "platform/core/log.h"
#include "platform/sdl/bundled_files.h"

namespace nestling {
namespace {

TEST(Fonts, HindiIsSetInAFontWithDevanagariAndTheRestInAndika) {
    Log log;
    Fonts fonts(bundled_font_file(), log);
    TTF_Font* latin = fonts.for_text("Tap to play! ¡Toca para jugar! Français", 40);
    TTF_Font* hindi = fonts.for_text("खेलने के लिए छुओ! 3", 40);
    ASSERT_NE(latin, nullptr);
    ASSERT_NE(hindi, nullptr);
    EXPECT_NE(latin, hindi);
    EXPECT_EQ(fonts.for_text("Nestling", 40), latin);  // opened once per size
    EXPECT_NE(fonts.for_text("Nestling", 41), latin);
    for (Uint32 c : {0x0916u, 0x0947u, 0x0932u, 0x093Fu, 0x0964u})  // ख े ल ि ।
        EXPECT_TRUE(TTF_GlyphIsProvided32(hindi, c)) << std::hex << c;
    EXPECT_FALSE(TTF_GlyphIsProvided32(latin, 0x0916u));
    for (Uint32 c : {0x41u, 0xA1u, 0xE7u, 0xE3u, 0xDFu, 0x33u})  // A ¡ ç ã ß 3
        EXPECT_TRUE(TTF_GlyphIsProvided32(latin, c)) << std::hex << c;
    EXPECT_TRUE(TTF_GlyphIsProvided32(hindi, 0x33u));
}

}  // namespace
}  // namespace nestling
