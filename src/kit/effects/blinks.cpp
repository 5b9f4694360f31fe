#include "kit/effects/blinks.h"

#include "kit/required.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/widgets.h"

namespace nestling {
namespace {

constexpr Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Color kClear{1.0f, 1.0f, 1.0f, 0.0f};

// A wait of a random length in [lo, hi].
Wait random_wait(Engine& e, float lo, float hi) { return wait(e.random().range(lo, hi)); }

// The picture is held weakly: a sequence whose picture was taken away ends.
template <class Picture>
Routine blink_white(Engine& e, Ref<Picture> picture) {
    for (;;) {
        if (!picture) co_return;
        picture->color = kClear;
        co_await random_wait(e, 0.0f, 1.0f);
        if (!picture) co_return;
        picture->color = kWhite;
        co_await random_wait(e, 0.0f, 1.0f);
    }
}

}  // namespace

void BlinkEffect::start() {
    if (auto* s = required<SpriteRenderer>(object(), "sprite"))
        start_routine(blink_white(engine(), s->ref<SpriteRenderer>()));
}

void Blink2::start() {
    if (auto* i = required<Image>(object(), "image"))
        start_routine(blink_white(engine(), i->ref<Image>()));
}

void Blink3::on_enable() { start_routine(blink()); }
void Blink3::on_disable() { stop_all_routines(); }

Routine Blink3::blink() {
    Image* found = required<Image>(object(), "image");
    if (!found) co_return;
    Ref<Image> image = found->ref<Image>();
    for (;;) {
        if (!image) co_return;
        image->color.a = 0.0f;
        co_await random_wait(engine(), 0.0f, 0.5f);
        if (!image) co_return;
        image->color.a = 1.0f;
        co_await random_wait(engine(), 0.0f, 1.0f);
    }
}

void Eyeblink::on_enable() { start_routine(blink()); }
void Eyeblink::on_disable() { stop_all_routines(); }

Routine Eyeblink::blink() {
    Image* found = required<Image>(object(), "image");
    if (!found) co_return;
    Ref<Image> image = found->ref<Image>();
    for (;;) {
        if (!image) co_return;
        image->set_enabled(false);
        co_await random_wait(engine(), 0.1f, 1.0f);
        if (!image) co_return;
        image->set_enabled(true);
        co_await random_wait(engine(), 0.1f, 0.8f);
    }
}

}  // namespace nestling
