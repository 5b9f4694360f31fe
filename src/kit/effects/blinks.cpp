#include "kit/effects/blinks.h"

#include "kit/required.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/widgets.h"

namespace nestling {
namespace {

// Seconds a blink stays in one state, drawn uniformly with both ends included.
struct Seconds {
    float lo, hi;
};

// Hides the picture, waits, shows it, waits, forever. The picture is held weakly: a sequence
// whose picture was taken away ends.
template <class Picture, class Show>
Routine blink(Engine& e, Ref<Picture> picture, Show show, Seconds hidden, Seconds shown) {
    for (;;) {
        if (!picture) co_return;
        show(*picture, false);
        co_await wait(e.random().range(hidden.lo, hidden.hi));
        if (!picture) co_return;
        show(*picture, true);
        co_await wait(e.random().range(shown.lo, shown.hi));
    }
}

template <class Picture>
void white(Picture& p, bool shown) {
    p.color = {1.0f, 1.0f, 1.0f, shown ? 1.0f : 0.0f};
}

void alpha(Image& i, bool shown) { i.color.a = shown ? 1.0f : 0.0f; }

void switched(Image& i, bool shown) { i.set_enabled(shown); }

template <class Picture, class Show>
void start_blink(Behaviour& owner, const char* what, Show show, Seconds hidden, Seconds shown) {
    if (auto* p = required<Picture>(owner.object(), what))
        owner.start_routine(blink(owner.engine(), p->template ref<Picture>(), show, hidden, shown));
}

}  // namespace

void BlinkEffect::start() {
    start_blink<SpriteRenderer>(*this, "sprite", white<SpriteRenderer>, {0, 1}, {0, 1});
}

void Blink2::start() { start_blink<Image>(*this, "image", white<Image>, {0, 1}, {0, 1}); }

void Blink3::on_enable() { start_blink<Image>(*this, "image", alpha, {0, 0.5f}, {0, 1}); }
void Blink3::on_disable() { stop_all_routines(); }

void Eyeblink::on_enable() {
    start_blink<Image>(*this, "image", switched, {0.1f, 1}, {0.1f, 0.8f});
}
void Eyeblink::on_disable() { stop_all_routines(); }

}  // namespace nestling
