/*
 * Works out how long a clip runs and builds the ready-made tracks that content puts in clips. The
 * builders turn a few numbers into a list of keys that starts at time 0, with the channel and
 * easing that suit the motion. The time of the last key matters as much as its value, because
 * duration() reads it to decide where a clip loops or ends.
 */
#include "platform/fx/animation_clip.h"

#include <algorithm>

namespace nestling {

// An explicit length wins even when keys or events lie beyond it. Otherwise the latest key or
// event decides, which relies on keys being sorted; a clip with neither lasts 0.
float Clip::duration() const {
    if (length > 0.0f) return length;
    float end = 0.0f;
    for (const Track& t : tracks)
        if (!t.keys.empty()) end = std::max(end, t.keys.back().time);
    for (const ClipEvent& e : events) end = std::max(end, e.time);
    return end;
}

Track bob(float height, float period, std::string target) {
    return {TrackChannel::Offset,
            {{0.0f, {0, 0}}, {period * 0.5f, {0, height}}, {period, {0, 0}}},
            KeyEase::Smooth,
            std::move(target),
            {}};
}

Track move_by(Vec2 offset, float duration, std::string target) {
    return {TrackChannel::Offset,
            {{0.0f, {0, 0}}, {duration, offset}},
            KeyEase::Smooth,
            std::move(target),
            {}};
}

Track squash(Vec2 factor, float period, std::string target) {
    return {TrackChannel::Scale,
            {{0.0f, {1, 1}}, {period * 0.5f, factor}, {period, {1, 1}}},
            KeyEase::Smooth,
            std::move(target),
            {}};
}

Track sway(float reach, float period, std::string target) {
    return {TrackChannel::Offset,
            {{0.0f, {0, 0}},
             {period * 0.25f, {-reach, 0}},
             {period * 0.75f, {reach, 0}},
             {period, {0, 0}}},
            KeyEase::Smooth,
            std::move(target),
            {}};
}

Track wiggle(float degrees, float period, std::string target) {
    return {TrackChannel::Rotation,
            {{0.0f, {0, 0}},
             {period * 0.25f, {degrees, 0}},
             {period * 0.75f, {-degrees, 0}},
             {period, {0, 0}}},
            KeyEase::Smooth,
            std::move(target),
            {}};
}

Track rotate(float degrees, float duration, std::string target) {
    return {TrackChannel::Rotation,
            {{0.0f, {0, 0}}, {duration, {degrees, 0}}},
            KeyEase::Linear,
            std::move(target),
            {}};
}

Track fade(float from, float to, float duration, std::string target) {
    return {TrackChannel::Alpha,
            {{0.0f, {from, 0}}, {duration, {to, 0}}},
            KeyEase::Linear,
            std::move(target),
            {}};
}

Track swap(std::vector<Sprite> frames, float frame_time, std::string target) {
    Track t{TrackChannel::Sprite, {}, KeyEase::Step, std::move(target), std::move(frames)};
    // Counted from t, since frames has been moved from. Three frames at 0.1 s give values 0, 1 and
    // 2 at 0, 0.1 and 0.2, then a closing 2 at 0.3.
    const std::size_t n = t.sprites.size();
    for (std::size_t i = 0; i < n; ++i)
        t.keys.push_back({frame_time * static_cast<float>(i), {static_cast<float>(i), 0}});
    // A closing key so that the last frame keeps its time before the clip loops.
    if (n > 0)
        t.keys.push_back({frame_time * static_cast<float>(n), {static_cast<float>(n - 1), 0}});
    return t;
}

namespace {

std::vector<Key<Vec2>> on_then_off(float shown, float hidden) {
    return {{0.0f, {1, 0}}, {shown, {0, 0}}, {shown + hidden, {0, 0}}};
}

}  // namespace

Track blink(std::string target, float shown, float hidden) {
    return {
        TrackChannel::Visible, on_then_off(shown, hidden), KeyEase::Step, std::move(target), {}};
}

Track blink_alpha(float shown, float hidden, std::string target) {
    return {TrackChannel::Alpha, on_then_off(shown, hidden), KeyEase::Step, std::move(target), {}};
}

Track repeat(Track track, int times) {
    if (track.keys.empty()) return track;
    // A copy, because the loop appends to track.keys while reading the pass. Keys at 0, 1 and 2
    // played three times become seven keys, at 0 to 6.
    const std::vector<Key<Vec2>> pass = track.keys;
    const float period = pass.back().time;
    for (int n = 1; n < times; ++n)
        for (std::size_t i = 1; i < pass.size(); ++i)  // each pass begins where the last ended
            track.keys.push_back({pass[i].time + period * static_cast<float>(n), pass[i].value});
    return track;
}

}  // namespace nestling
