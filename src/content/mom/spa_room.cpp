/*
 * Builds the room, tools and controls that the spa scenes have in common, and hands them back for
 * the caller to wire to its controller. add_spa_room comes first, since the Room it returns
 * carries the scaled root and the pictures that the tool builders need. A tool then goes together
 * from the outside in: holder, tool sprite, hint, and the rubbing hand inside the hint. Hints and
 * the step bar are created hidden.
 */
#include "content/mom/spa_room.h"

#include "content/common/palette.h"
#include "content/common/ui.h"
#include "kit/effects/pointer_bob.h"
#include "platform/assets/assets.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/scene.h"
#include "platform/core/services.h"
#include "platform/fx/animator.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/widgets.h"

namespace nestling::spa {

Sprite Room::picture(const std::string& path) const {
    // The density is set on this copy alone. At 1.25 pixels a unit, a picture 125 pixels wide
    // covers 100 canvas units.
    Sprite s = art.picture(path);
    s.pixels_per_unit = kPixelsPerCanvasUnit;
    return s;
}

Object& Room::sprite(Object& parent, const std::string& name, const std::string& path, Vec2 at,
                     int order, float scale) const {
    Object& o = parent.create_child(name);
    o.transform.set_local_position({at.x, at.y, 0});
    o.transform.set_local_scale({scale, scale, 1});
    o.add<SpriteRenderer>(picture(path), order);
    return o;
}

Room add_spa_room(Scene& s) {
    Assets& art = s.engine().services().assets();
    Object& backdrop = ui::canvas(s, "Backdrop", -100);
    ui::decor(backdrop, "Spa", {0, 0}, {1280, 800}, palette::kWhite, art.picture("rooms/spa"));
    Object& root = s.create("Room");
    const float scale = 1.0f / Canvas::kUnitsPerWorldUnit;
    root.transform.set_local_scale({scale, scale, 1});
    return {s, art, root};
}

Object& add_holder(const Room& room, const std::string& name, Vec2 home, Vec3 parked) {
    Object& holder = room.root.create_child(name);
    // With home.x at 300 and parked.x at 100 the holder goes to 200, and the tool at its local 100
    // lands on 300.
    holder.transform.set_local_position({home.x - parked.x, home.y - parked.y, 0});
    return holder;
}

Object& add_hint(const Room& room, Object& tool, Vec2 at, float scale) {
    // The tool must have no children yet, or the hint would not be its child 0.
    Object& hint = room.sprite(tool, tool.name + "Hint", "emoji/point_up", at, kHintOrder, scale);
    hint.add<DownArrowEffect>();
    hint.set_active(false);
    return hint;
}

Object& add_rub_hand(const Room& room, Object& hint, Vec2 over, float reach, float stroke_seconds) {
    Object& hand = hint.create_child(hint.name + "Rub");
    const float hint_scale = hint.transform.lossy_scale().x;
    const float canvas = 1.0f / Canvas::kUnitsPerWorldUnit;  // world units per canvas unit
    // The point goes to world space first, because the hand's parent is the hint and not the room.
    const Vec2 at = room.root.transform.transform_point(over);
    hand.transform.set_position({at.x, at.y, 0});
    // Dividing by the hint's full scale undoes the tool's and the hint's own. A tool at 0.7 with a
    // hint at 1.2 gives 1 / 0.84, about 1.19, so a reach of 100 becomes 119 below.
    const float scale = canvas / hint_scale;  // drawn at the room's scale, whatever the tool's
    hand.transform.set_local_scale({scale, scale, 1});
    hand.add<SpriteRenderer>(room.picture("ui/point_down"), kHintOrder);
    // To one side, across to the other, back to the middle: in the hint's own units.
    const float r = reach * canvas / hint_scale;
    // There and back is two strokes: at 0.5 seconds a stroke, the hand is left at 0.25, right at
    // 0.75 and home at 1.
    const float period = 2.0f * stroke_seconds;
    Track sway{
        TrackChannel::Offset,
        {{0.0f, {0, 0}}, {period * 0.25f, {-r, 0}}, {period * 0.75f, {r, 0}}, {period, {0, 0}}},
        KeyEase::Smooth,
        "",
        {}};
    hand.add<Animator>().add_state("Rub", Clip{.tracks = {std::move(sway)}});
    return hand;
}

StepBar add_step_bar(const Room& room, Object& hud, const std::string& icon) {
    Object& frame = ui::decor(hud, "BarBg", {0, 330}, {360, 80}, palette::kWhite);
    frame.get<Image>()->corner_radius = 40;
    Object& picture =
        ui::decor(frame, "BarIcon", {-138, 0}, {64, 64}, palette::kWhite, room.art.picture(icon));
    picture.get<Image>()->preserve_aspect = true;
    // The fill has the track's size and sits inside its border.
    const Vec2 size{250, 38};
    ui::decor(frame, "BarTrack", {34, 0}, size, palette::kWhite,
              room.art.picture("props/bar_frame"));
    Object& fill =
        ui::decor(frame, "Bar", {34, 0}, size, palette::kWhite, room.art.picture("props/bar_fill"));
    Image& image = *fill.get<Image>();
    image.fill_method = FillMethod::Horizontal;
    image.set_fill_amount(0.0f);
    frame.set_active(false);
    return {frame.ref(), image.ref<Image>()};
}

Ref<AudioSource> add_sound(Scene& s, const std::string& name, const std::string& clip,
                           bool looping) {
    return s.create(name).add<AudioSource>(clip, looping).ref<AudioSource>();
}

}  // namespace nestling::spa
