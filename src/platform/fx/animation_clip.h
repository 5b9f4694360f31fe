#pragma once
// Animation clips: small keyframed motions that an Animator plays on its object, as plain data
// content writes in a few lines:
//
//     Clip idle{.tracks = {bob(0.1f, 2.0f), blink("Eyes", 3.0f, 0.15f)}};
//     Clip happy{.tracks = {squash({1.1f, 0.9f}, 0.4f)}, .events = {{0.4f, "afterDrum"}},
//                .loop = false};
//
// Offsets, scales and turns are relative to the pose the target had when the clip started, and
// are applied as changes from tick to tick, so a clip can run on an object that a tween moves.
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/fx/keys.h"
#include "platform/render/sprite.h"

namespace nestling {

// What a track drives, and how it reads the x and y of its keys.
enum class TrackChannel {
    Offset,    // added to the local position (x, y), in the parent's units
    Scale,     // factor on the local scale (x, y); 1 leaves it
    Rotation,  // degrees (x) added to the local rotation
    Alpha,     // alpha (x) of the SpriteRenderer, Image or Text, set outright
    Visible,   // the target shown while x >= 0.5 (a child: an object cannot show itself again)
    Sprite,    // the picture of the SpriteRenderer or Image: x indexes Track::sprites
};

struct Track {
    TrackChannel channel = TrackChannel::Offset;
    std::vector<Key<Vec2>> keys{};   // seconds into the clip, sorted
    KeyEase ease = KeyEase::Smooth;  // Visible and Sprite always step
    std::string target{};            // "" for the animator's object, else a child path "Head/Eyes"
    std::vector<Sprite> sprites{};   // the frames of a Sprite track
};

// At `time` seconds into each pass of the clip, the handler bound to `handler` is called on
// every behaviour of the animator's object.
struct ClipEvent {
    float time;
    std::string handler;
};

struct Clip {
    std::vector<Track> tracks{};
    std::vector<ClipEvent> events{};
    bool loop = true;     // once: holds its last pose at the end
    float length = 0.0f;  // seconds; 0: up to its last key or event
    float duration() const;
};

// Ready-made tracks. Periods and durations are seconds; loops return to where they began.
Track bob(float height, float period, std::string target = "");
Track move_by(Vec2 offset, float duration, std::string target = "");
Track squash(Vec2 factor, float period, std::string target = "");    // out to factor and back
Track wiggle(float degrees, float period, std::string target = "");  // to +degrees, -degrees, 0
// Side to side, as a hand that rubs: to -reach in x, across to +reach, back to the start.
Track sway(float reach, float period, std::string target = "");
Track rotate(float degrees, float duration, std::string target = "");  // steadily
Track fade(float from, float to, float duration, std::string target = "");
// Shows each frame for frame_time seconds, in order.
Track swap(std::vector<Sprite> frames, float frame_time, std::string target = "");
// Shown for `shown` seconds, then hidden for `hidden` seconds: a child object...
Track blink(std::string target, float shown, float hidden);
// ... or the alpha of a picture, which may be the animator's own.
Track blink_alpha(float shown, float hidden, std::string target = "");

// A clip loops at the end of its longest track; a shorter motion that should keep going
// through it is repeated: the track's keys played `times` times end to end. For tracks that
// end where they began (bob, squash, wiggle).
Track repeat(Track track, int times);

}  // namespace nestling
