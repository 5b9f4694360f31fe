/*
 * Answers the playroom's taps and keeps a pointer wandering over the things to tap. Each handler
 * changes its own object and most also make the baby react through its voice or its animation. The
 * drum has no lock flag of its own: its button's interactable state is the lock, set by DrumPlay
 * and released by unlock_drum, either from the drum animation's end event or when a toy or the owl
 * replaces that animation. The picture counters live in the scene and are raised before use, so a
 * count of 0 means nothing has been shown yet.
 */
#include "scenes/baby/playing_scene.h"

#include <string>

#include "kit/required.h"
#include "platform/ads/ad_service.h"
#include "platform/assets/assets.h"
#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/object.h"
#include "platform/core/services.h"
#include "platform/fx/animator.h"
#include "platform/render/widgets.h"

namespace nestling {
namespace {

void show(const Ref<Object>& o, bool shown) {
    if (Object* p = o.get()) p->set_active(shown);
}

// Switches an animation on from its start, or plays it again from its start when it is on.
void switch_on_and_restart(Object& o) {
    auto* a = required<Animator>(o, "animator");
    if (!a) return;
    if (!a->enabled()) {
        a->set_enabled(true);  // enabling starts its state afresh
    } else if (!a->current_state().empty()) {
        // An animator that is on but has no current state is left alone, as there is no name to
        // restart.
        a->restart(a->current_state());
    }
}

// The picture at `path` on an object's image.
void show_picture(Object* o, const std::string& path) {
    if (!o) return;
    if (auto* image = required<Image>(*o, "image"))
        image->sprite = o->engine().services().assets().picture(path);
}

// Raises a picture counter and shows the picture of its new number; after the last one the
// count goes back to 1, so the next raise shows picture 2.
void next_picture(Object* o, int& count, int last, const std::string& prefix) {
    // With last = 7 and a count of 0, the taps show 1, 2 and so on to 7, then 2 again. The count
    // moves on even when the object is null, since only show_picture checks for it.
    ++count;
    show_picture(o, prefix + std::to_string(count));
    if (count == last) count = 1;
}

}  // namespace

void PlayingScene::begin() {
    start_routine(ArrowPosition());
    engine().services().ads().HideBanner();
}

Routine PlayingScene::ArrowPosition() {
    for (;;) {
        // This wait opens each round, not just the first. A round is 1 s, six times 2 s shown,
        // five times 3 s hidden and 2 s after the last spot: 1 + 12 + 15 + 2 = 30 s.
        co_await wait(kPointerFirstWait);
        for (std::size_t k = 0; k < kPointerSpots.size(); ++k) {
            // The pointer is looked up at each spot, as it may have gone during a wait; the timing
            // runs on without it.
            if (Object* a = ArrowIndi.get()) {
                a->transform.set_local_position(kPointerSpots[k]);
                a->set_active(true);
            }
            co_await wait(kPointerShown);
            show(ArrowIndi, false);
            co_await wait(k + 1 < kPointerSpots.size() ? kPointerHidden : kPointerLastHidden);
        }
    }
}

void PlayingScene::babysoundsPlay() {
    // An empty list has no index to draw, so it must be turned away before the random pick.
    if (babsounds.empty()) return;
    const int i = engine().random().range(0, static_cast<int>(babsounds.size()));
    if (AudioSource* s = babsounds[static_cast<std::size_t>(i)].get()) s->play();
}

void PlayingScene::play_baby(const char* state) {
    if (Object* b = Unicornbaby.get())
        if (auto* a = required<Animator>(*b, "animator")) a->play(state);
}

// --- Toys, the owl, the frames ------------------------------------------------------------------

void PlayingScene::baby_happy() {
    // The test leaves the button and the sticks untouched when no drum beat is going on.
    if (drum_locked()) unlock_drum();
    play_baby("UnicornHappy");
}

void PlayingScene::Toyplay(int i) {
    // The range is tested before the slot is read. With six toys, 6 means Toys[5], while 0 and 7
    // are refused. A bad number is only logged: the baby still reacts and Next still appears.
    if (i < 1 || i > static_cast<int>(Toys.size()) || !Toys[static_cast<std::size_t>(i - 1)]) {
        engine().log().content_error("there is no toy " + std::to_string(i));
    } else {
        switch_on_and_restart(*Toys[static_cast<std::size_t>(i - 1)]);
    }
    baby_happy();
    babysoundsPlay();
    // The active test makes this happen on the first toy only; later toys find Next already
    // showing and report nothing.
    if (Object* n = NextbtnImage.get(); n && !n->active_self()) {
        n->set_active(true);
        engine().step_finished("first toy");
    }
}

void PlayingScene::OwlChange() {
    Object* owl = Owl.get();
    if (owl) {
        // The owl does not use next_picture because one number picks two pictures, the body and
        // the matching shut eyes. From 0 the taps show 1, 2, 3, then 2 again.
        ++owlcount;
        const std::string n = std::to_string(owlcount);
        show_picture(owl, "bird/" + n);
        show_picture(owl->child(0), "bird/closed_eye" + n);
        if (owlcount == kOwlPictures) owlcount = 1;
        switch_on_and_restart(*owl);
    }
    baby_happy();
}

void PlayingScene::Frame1Change() {
    next_picture(Frame1.get(), Frmecount, kFrame1Pictures, "frame1/");
}

// Unlike a toy or the owl, a frame leaves the baby's animation alone, so a drum beat carries on
// through the tap.
void PlayingScene::Frame2Change() {
    babysoundsPlay();
    next_picture(Frame2.get(), Frme2count, kFrame2Pictures, "frame2/p");
}

// --- The drum -----------------------------------------------------------------------------------

bool PlayingScene::drum_locked() const {
    // The lock is read from the button. A missing drum or button counts as unlocked, so baby_happy
    // then has nothing to release.
    Object* d = Drum.get();
    const Button* b = d ? d->get<Button>() : nullptr;
    return b && !b->interactable;
}

void PlayingScene::unlock_drum() {
    if (Object* d = Drum.get())
        if (auto* b = required<Button>(*d, "button")) b->interactable = true;
    show(Stick1, true);
    show(Stcik2, true);
}

// Turning the button off both blocks a second tap during the beat and marks the drum as locked for
// baby_happy. The state is restarted, not just played, so the beat begins from its start.
void PlayingScene::DrumPlay() {
    if (Object* d = Drum.get())
        if (auto* b = required<Button>(*d, "button")) b->interactable = false;
    show(Stick1, false);
    show(Stcik2, false);
    if (Object* b = Unicornbaby.get())
        if (auto* a = required<Animator>(*b, "animator")) a->restart("UnicornDrum");
    engine().step_finished("drum");
}

void PlayingScene::AfterDrumPlay() {
    babysoundsPlay();
    play_baby("UnicornHappy");
    unlock_drum();
}

// --- Next ---------------------------------------------------------------------------------------

void PlayingScene::board_opened() { engine().step_finished("board"); }

void PlayingScene::NextBtn() {
    ParticlesPlay();
    AppreciationPlay();
    TaskPlay();
    // Counts 0 and 1 go on to MiniGame::NextBtn for the board and the hub; from 2 on, a press
    // stops here after its effects.
    if (NextCount >= 2) {
        ++NextCount;  // the hub is on its way: the effects only
        return;
    }
    MiniGame::NextBtn();
}

}  // namespace nestling
