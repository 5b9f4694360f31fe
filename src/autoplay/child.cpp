/*
 * Turns the engine's active objects into what an eye could make out, and a script's gestures into
 * pointer input spread over ticks. All waiting runs through one slot: awaiting Ticks parks the
 * coroutine in sleep(), and tick() resumes it once its count has passed. So two gestures must not
 * run side by side on one Child. After fail() the next wait parks nothing, so the ticks(1) that
 * follows it stops the coroutine before it reads a position it never got.
 */
#include "autoplay/child.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/input/input.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/widgets.h"

namespace nestling::autoplay {
namespace {

bool on_screen(Vec2 p) {
    return p.x >= 0.0f && p.x <= Camera::kScreenWidth && p.y >= 0.0f &&
           p.y <= Camera::kScreenHeight;
}

// Shrunk to nothing (a tapped germ, a closed pop-up) is not there for the eye.
bool has_size(const Object& o) {
    const Vec3 s = o.transform.lossy_scale();
    // Either axis near zero hides the object; fabs keeps one mirrored by a negative scale visible.
    return std::fabs(s.x) > 1e-3f && std::fabs(s.y) > 1e-3f;
}

// On the screen, and not clipped away by a scroll view around it (a shelf's other pages).
bool seen(Engine& engine, const Object& o) {
    if (!has_size(o)) return false;
    const Vec2 at = screen_point_of(engine, o);
    return on_screen(at) && shown_through_scroll_views(o, main_view(engine).screen_to_world(at));
}

}  // namespace

std::string Child::scene() const { return engine_.scenes().active_name(); }

const Object* Child::visible(const std::string& name) const {
    // Judges the one object the engine finds by this name; if that one is out of sight, another of
    // the same name is not tried.
    const Object* o = engine_.try_find(name);
    return o && seen(engine_, *o) ? o : nullptr;
}

std::optional<Vec2> Child::where(const std::string& name) const {
    const Object* o = visible(name);
    if (!o) return std::nullopt;
    return screen_point_of(engine_, *o);
}

std::string Child::text(const std::string& name) const {
    const Object* o = visible(name);
    const Text* t = o ? o->get_in_children<Text>() : nullptr;
    return t ? t->text : std::string();
}

std::string Child::picture(const std::string& name) const {
    const Object* o = visible(name);
    if (!o) return {};
    if (const auto* s = o->get<SpriteRenderer>()) return s->sprite.path;
    if (const auto* i = o->get<Image>()) return i->sprite.path;
    return {};
}

std::vector<Seen> Child::seen_starting_with(const std::string& prefix) const {
    std::vector<Seen> out;
    engine_.for_each_active([&](Object& o) {
        // rfind from position 0 is a starts-with test: FoamPatch matches FoamPatch12 but not
        // OldFoamPatch.
        if (o.name.rfind(prefix, 0) != 0 || !seen(engine_, o)) return;
        out.push_back({o.name, screen_point_of(engine_, o)});
    });
    return out;
}

void Child::press(Vec2 screen) {
    pointer_ = screen;
    holding_ = true;
    engine_.input().press(screen);
}

void Child::move(Vec2 screen) {
    pointer_ = screen;
    engine_.input().move(screen);
}

void Child::release() {
    holding_ = false;
    engine_.input().release(pointer_);
}

void Child::back() { engine_.input().back(); }

Child::Ticks Child::wait(float seconds) {
    // Rounds up, so a wait is never cut short: 0.51 s is 30.6 ticks and waits 31.
    return ticks(static_cast<int>(std::ceil(seconds * static_cast<float>(kTicksPerSecond))));
}

Play Child::until(std::function<bool()> condition, float seconds, std::string what) {
    const int limit = static_cast<int>(std::ceil(seconds * static_cast<float>(kTicksPerSecond)));
    // The condition is tested before the first tick, so one that already holds costs no time. With
    // 3 s the limit is 180: it is tested once more after the 180th tick, and only then does the
    // wait fail.
    for (int t = 0; !condition(); ++t) {
        if (t >= limit) {
            fail("waited " + std::to_string(static_cast<int>(std::ceil(seconds))) + " s for " +
                 what);
            co_await ticks(1);  // a failed play never goes on
        }
        co_await ticks(1);
    }
}

Play Child::tap_at(Vec2 screen) {
    press(screen);
    co_await ticks(1);
    release();
    co_await ticks(1);
}

Play Child::tap(std::string name) {
    const std::optional<Vec2> at = where(name);
    if (!at) {
        fail("cannot see " + name);
        co_await ticks(1);
    }
    co_await tap_at(*at);
}

Play Child::close_any(std::vector<std::string> closers) {
    // Pop-ups may lie over one another, and a tap on a lower one's button lands on the upper
    // one: go round again until none shows (a few rounds: more pop-ups than closers cannot be
    // open).
    for (std::size_t round = 0; round <= closers.size(); ++round) {
        // A round without a tap ends the search; a pop-up still open after the last round is not a
        // failure.
        bool closed = false;
        for (const std::string& close : closers) {
            if (!sees(close)) continue;
            co_await tap(close);
            co_await wait(1.0f);
            closed = true;
        }
        if (!closed) co_return;
    }
}

Play Child::drag(Vec2 from, Vec2 to, int steps) {
    press(from);
    co_await ticks(1);
    for (int i = 1; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        // Each point is worked out from the start, so rounding does not add up, and the last one,
        // at t = 1, falls on the target.
        move(from + (to - from) * t);
        co_await ticks(1);
    }
    release();
    co_await ticks(1);
}

Play Child::carry(std::string item, std::string target, int steps) {
    const std::optional<Vec2> from = where(item), to = where(target);
    if (!from || !to) {
        fail("cannot see " + item + " or " + target);
        co_await ticks(1);
    }
    co_await drag(*from, *to, steps);
}

Play Child::move_along(Vec2 from, std::vector<Vec2> path, int motions) {
    Vec2 at = from;
    for (Vec2 to : path) {
        for (int i = 1; i <= motions; ++i) {
            move(at + (to - at) * (static_cast<float>(i) / static_cast<float>(motions)));
            co_await ticks(1);
        }
        at = to;
    }
}

Play Child::pass_over(Vec2 grip, std::vector<Vec2> path, int motions) {
    press(grip);
    co_await ticks(1);
    co_await move_along(grip, std::move(path), motions);
    release();
}

Play Child::sweep_down(std::string tool, std::string part, std::string along, float reach,
                       int motions) {
    const std::optional<Vec2> grip = where(tool);
    const std::optional<Vec2> working = where(part);
    const std::optional<Vec2> line = where(along);
    if (!grip || !working || !line) {
        fail("cannot see " + tool + ", " + part + " and " + along);
        co_await ticks(1);
        co_return;
    }
    // The finger holds the tool; the part goes where the finger goes, this far from it.
    const Vec2 edge{working->x - grip->x, working->y - grip->y};
    std::vector<Vec2> down;
    // The finger's goal is the part's goal less the offset. Tool at (400, 300) and part at (420,
    // 250) give (20, -50); for a line at (600, 400) and a reach of 80 the finger goes to (580,
    // 530), which puts the part at (600, 480).
    down.push_back({line->x - edge.x, line->y + reach - edge.y});
    down.push_back({line->x - edge.x, line->y - reach - edge.y});
    co_await pass_over(*grip, std::move(down), motions);
}

Play Child::rub(Vec2 grip, Rub rub, std::function<bool()> done) {
    press(grip);
    co_await ticks(1);
    const int reach = static_cast<int>(std::lround(rub.reach_seconds * kTicksPerSecond));
    // (Paths are named: a braced list inside co_await trips GCC 12.)
    const std::vector<Vec2> to_area{rub.from};
    // Without a reach time the first stroke still starts from rub.from, so a grip elsewhere makes
    // the pointer jump there.
    if (reach > 0) co_await move_along(grip, to_area, reach);
    // At least one pointer move a stroke.
    const int motions =
        std::max(1, static_cast<int>(std::lround(rub.stroke_seconds * kTicksPerSecond)));
    Vec2 at = rub.from, next = rub.to;
    // A stroke is finished once begun, so the finger may go on for up to a stroke after done
    // holds. Running out of strokes is no failure here; the caller has to test for that.
    for (int strokes = 0; strokes < rub.most_strokes && !done(); ++strokes) {
        for (int i = 1; i <= motions; ++i) {
            move(at + (next - at) * (static_cast<float>(i) / static_cast<float>(motions)));
            co_await ticks(1);
        }
        std::swap(at, next);
    }
    release();
}

Play Child::cover(Vec2 grip, Cover area, std::function<bool()> done) {
    press(grip);
    co_await ticks(1);
    const int motions =
        std::max(1, static_cast<int>(std::lround(area.stroke_seconds * kTicksPerSecond)));
    const std::vector<Vec2> to_area{area.top_left};
    co_await move_along(grip, to_area, motions);
    Vec2 at = area.top_left;
    bool rightwards = true;
    for (int strokes = 0; strokes < area.most_strokes && !done(); ++strokes) {
        // Each stroke slopes down by one row. From 500 to 380 with rows of 50 the strokes end at
        // 450 and 400; 350 would leave the area, so the third goes back up to 500.
        float y = at.y - area.row;  // screen y runs up
        if (y < area.bottom_right.y) y = area.top_left.y;
        const Vec2 to{rightwards ? area.bottom_right.x : area.top_left.x, y};
        for (int i = 1; i <= motions; ++i) {
            move(at + (to - at) * (static_cast<float>(i) / static_cast<float>(motions)));
            co_await ticks(1);
        }
        at = to;
        rightwards = !rightwards;
    }
    release();
}

Play Child::watch(std::string hint, float seconds, Sway& seen) {
    const std::optional<Vec2> first = where(hint);
    if (!first) {
        fail("cannot see " + hint);
        co_await ticks(1);
    }
    // The caller's Sway is written over many ticks, so it must outlive the wait; both ends start
    // at the first sighting.
    seen = {*first, *first};
    const int n = static_cast<int>(std::ceil(seconds * static_cast<float>(kTicksPerSecond)));
    for (int t = 0; t < n; ++t) {
        co_await ticks(1);
        const std::optional<Vec2> at = where(hint);
        if (!at) continue;
        if (at->x < seen.left.x) seen.left = *at;
        if (at->x > seen.right.x) seen.right = *at;
    }
}

Play Child::rub_as_shown(RubShown shown, std::function<bool()> done, int most_strokes,
                         float stroke_seconds, float width) {
    // One sway of the hints is a stroke there and a stroke back.
    Sway sway;
    // 1.1 s: a whole second there and back, with a little over so both ends are seen wherever the
    // sway starts.
    co_await watch(shown.hint, 2.0f * kChildStrokeSeconds + 0.1f, sway);
    if (sway.right.x - sway.left.x < 1.0f) {
        fail(shown.hint + " shows no rub");
        co_await ticks(1);
    }
    const std::optional<Vec2> tool = where(shown.tool), over = where(shown.over);
    const std::optional<Vec2> part = shown.part.empty() ? tool : where(shown.part);
    if (!tool || !part || !over) {
        fail("cannot see " + shown.tool + (shown.part.empty() ? "" : ", " + shown.part) + " and " +
             shown.over);
        co_await ticks(1);
    }
    const float mid = (sway.left.x + sway.right.x) / 2.0f;
    // A sway from 300 to 500 with width 0.5 has its middle at 400 and a half of 50, so the rub
    // runs from 350 to 450; a part at 600 starts at 450, the nearer end.
    const float half = (sway.right.x - sway.left.x) / 2.0f * width;
    Vec2 near{mid - half, over->y}, far{mid + half, over->y};
    if (std::fabs(part->x - far.x) < std::fabs(part->x - near.x)) std::swap(near, far);
    // The finger holds the tool where it took it: it is off the working part by as much.
    const Vec2 hold = *tool - *part;
    // About a stroke's time to bring the tool over. (Named: a braced list inside co_await trips
    // GCC 12.)
    const Rub as_shown{.from = near + hold,
                       .to = far + hold,
                       .stroke_seconds = stroke_seconds,
                       .most_strokes = most_strokes,
                       .reach_seconds = kChildStrokeSeconds};
    co_await rub(*tool, as_shown, std::move(done));
}

void Child::fail(std::string why) {
    // The first reason stays, as later ones may only follow from it. failed() tests this text, so
    // an empty reason would not count as a failure.
    if (failure_.empty()) failure_ = std::move(why);
}

void Child::sleep(std::coroutine_handle<> h, int ticks) {
    if (failed()) return;  // never resumed: the demo ends the play
    sleeper_ = h;
    wake_at_ = now_ + static_cast<std::uint64_t>(ticks < 1 ? 1 : ticks);
}

void Child::tick() {
    ++now_;
    if (!sleeper_ || now_ < wake_at_) return;
    // The slot is emptied before the resume, because the play normally goes to sleep again inside
    // it; clearing it afterwards would lose that new wait.
    const std::coroutine_handle<> h = std::exchange(sleeper_, {});
    h.resume();
}

void Child::new_visit() {
    sleeper_ = {};
    failure_.clear();
    // A play cut off in mid-gesture leaves the finger down; it is lifted where it was, so the new
    // scene does not start with a press held.
    if (holding_) release();
}

void Child::new_round() {
    new_visit();
    memory_.clear();
    all_played_ = false;
}

}  // namespace nestling::autoplay
