// Every text the game draws, in every language: each has its translations, and each fits its
// box at its size, laid out as the renderer lays it out (wrapped at the box's width, in the font
// that sets it). The failures name the text, the language and the scene.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/scene_table.h"
#include "content/shell/game_cards.h"
#include "platform/assets/assets.h"
#include "platform/core/services.h"
#include "platform/render/widgets.h"
#include "platform/sdl/bundled_files.h"
#include "platform/sdl/fonts.h"
#include "progress/achievements/achievement_manager.h"
#include "shell/ads_overlay.h"
#include "state/game_manager.h"
#include "support/harness.h"

namespace nestling {
namespace {

// A text in its box, as one scene draws it.
struct Placed {
    std::string words;
    int width = 0, height = 0;  // the box, canvas units (pixels at the reference size)
    int size = 0;               // the font size, the same units
    std::string where;          // the scene and the object
    bool operator<(const Placed& o) const {
        return std::tie(words, width, height, size) < std::tie(o.words, o.width, o.height, o.size);
    }
};

void visit(Object& o, const std::function<void(Object&)>& fn) {
    fn(o);
    for (const auto& c : o.children()) visit(*c, fn);
}

void place(std::set<Placed>& out, const std::string& words, const Object& o, float size,
           const std::string& where) {
    const Rect r = o.transform.local_rect();
    out.insert({words, static_cast<int>(std::lround(r.w)), static_cast<int>(std::lround(r.h)),
                static_cast<int>(std::lround(size)), where + " " + o.name});
}

// Every Text in the scene's objects and the persistent ones, shown or not; the words content
// fills in at run time put in the boxes that show them: the achievements' rows (filled when
// the panel shows), the house ads and the loading screen's card of the game being opened.
void gather(testing::Harness& h, const std::string& scene, std::set<Placed>& out) {
    std::vector<Object*> roots;
    for (const auto& root : h.engine().scenes().active()->roots()) roots.push_back(root.get());
    for (const auto& root : h.engine().persistent_roots()) roots.push_back(root.get());
    for (Object* root : roots)
        visit(*root, [&](Object& o) {
            if (o.get<AchievementManager>() && !o.active_self()) {
                o.set_active(true);
                h.tick();
            }
        });
    for (Object* root : roots)
        visit(*root, [&](Object& o) {
            if (const Text* t = o.get<Text>(); t && !t->text.empty())
                place(out, t->text, o, t->font_size, scene);
            if (const Text* t = o.get<Text>(); t && o.name == "DestinationName")
                for (const GameCard& card : game_cards())
                    place(out, card.words, o, t->font_size, scene);
            if (const auto* ads = o.get<AdsOverlay>())
                for (const Ref<Text>& box : {ads->BannerText, ads->MRECText, ads->InterstitialText})
                    if (const Text* t = box.get())
                        for (const HouseAd& ad : ads->BannerAds)
                            place(out, ad.words, t->object(), t->font_size, scene);
        });
}

bool has_letters(const std::string& s) {
    // Any byte past ASCII is a letter of another script.
    return std::any_of(s.begin(), s.end(),
                       [](unsigned char c) { return std::isalpha(c) || c > 127; });
}

std::vector<std::string> words_of(const std::string& s) {
    std::vector<std::string> out;
    std::istringstream in(s);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

TEST(TextFit, EveryTextHasEveryLanguageAndFitsItsBoxInEach) {
    std::set<Placed> placed;
    {
        testing::Harness h;
        register_game_scenes(h.engine().scenes());
        for (int i = 0;; ++i) {
            const std::string scene = h.engine().scenes().name_at(i);
            if (scene.empty()) break;
            h.open(scene);
            h.tick();
            gather(h, scene, placed);
        }
        for (const SceneRow& row : scene_table()) {
            if (!row.player) continue;  // the development scenes are not the game's
            h.open(std::string(row.name));
            h.tick();
            gather(h, std::string(row.name), placed);
        }
        GameManager::Instance(h.engine()).ScenetoLoad = game_cards().front().scene;
        h.open("Loading");  // with the card of the game it opens
        h.tick();
        gather(h, "Loading", placed);
    }
    ASSERT_GT(placed.size(), 40u);

    testing::Harness h;
    Assets& assets = h.engine().services().assets();
    Fonts fonts(bundled_font_file(), h.engine().log());
    const std::vector<std::string> languages = assets.languages();
    ASSERT_GE(languages.size(), 6u);
    std::vector<std::string> untranslated, overflowing;
    for (const std::string& language : languages) {
        ASSERT_TRUE(assets.set_language(language));
        for (const Placed& p : placed) {
            if (language != languages.front() && has_letters(p.words) &&
                !assets.translates(p.words, language)) {
                untranslated.push_back(language + ": \"" + p.words + "\" (" + p.where + ")");
                continue;
            }
            const std::string& shown = assets.text(p.words);
            TTF_Font* font = fonts.for_text(shown, p.size);
            ASSERT_NE(font, nullptr);
            int widest = 0;
            for (const std::string& word : words_of(shown)) {
                int w = 0, ignored = 0;
                TTF_SizeUTF8(font, word.c_str(), &w, &ignored);
                widest = std::max(widest, w);
            }
            SDL_Surface* s = TTF_RenderUTF8_Blended_Wrapped(font, shown.c_str(), {0, 0, 0, 255},
                                                            static_cast<Uint32>(p.width));
            ASSERT_NE(s, nullptr) << shown;
            // The picture's lines are the font's full line height (room for stacked accents
            // and the deepest descender); what shows of the last one is about one size high.
            const int lines =
                1 + static_cast<int>(std::lround(static_cast<double>(s->h - TTF_FontHeight(font)) /
                                                 TTF_FontLineSkip(font)));
            const int inked = (lines - 1) * TTF_FontLineSkip(font) + p.size;
            if (inked > p.height || s->w > p.width || widest > p.width)
                overflowing.push_back(language + ": \"" + shown + "\" needs " +
                                      std::to_string(std::max(s->w, widest)) + "x" +
                                      std::to_string(inked) + " at " + std::to_string(p.size) +
                                      ", has " + std::to_string(p.width) + "x" +
                                      std::to_string(p.height) + " (" + p.where + ")");
            SDL_FreeSurface(s);
        }
    }
    auto lines = [](const std::vector<std::string>& v) {
        std::string out;
        for (const std::string& line : v) out += "\n  " + line;
        return out;
    };
    EXPECT_TRUE(untranslated.empty())
        << untranslated.size() << " texts lack a language (catalogue them as text entries, or "
        << "as a voice line's words):" << lines(untranslated);
    EXPECT_TRUE(overflowing.empty())
        << overflowing.size() << " texts overflow their boxes:" << lines(overflowing);
}

}  // namespace
}  // namespace nestling
