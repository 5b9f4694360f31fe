/*
 * Creates a scene's sounds and celebrations as named objects and returns references to them in a
 * Feedback, which a scene's content assigns to the Feedback part of its controller. The order of
 * each list here is the order of its array there.
 */
#include "content/common/feedback_pool.h"

#include "content/common/celebration_effect.h"
#include "content/common/sound.h"
#include "content/progress/reward_board.h"

#include <string>

#include "platform/audio/audio_source.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/fx/particle_system.h"

namespace nestling {

Feedback add_feedback_pool(Scene& scene, int celebrations) {
    Object& root = scene.create("Feedback");
    Feedback f;
    // The number picks both the object's name and the clip: Click1 plays sounds/click1.
    for (int i = 1; i <= 4; ++i)
        f.SoundsArray.push_back(
            add_sound(root, "Click" + std::to_string(i), "sounds/click" + std::to_string(i)));
    // Numbers only the object names, from 1; the clip goes by its line, so Task1 plays
    // voice/next_one.
    int n = 0;
    for (const char* line : {"next_one", "lets_go_on", "whats_next", "keep_going", "you_can_do_it"})
        f.TaskArray.push_back(
            add_sound(root, "Task" + std::to_string(++n), std::string("voice/") + line));
    n = 0;
    for (const char* line : {"well_done", "great_job", "super", "wonderful", "yay"})
        f.Appreciation.push_back(
            add_sound(root, "Praise" + std::to_string(++n), std::string("voice/") + line));

    n = 0;
    for (Celebration kind : kCelebrations) {
        // Tested before the effect is made, so 0 gives none and 3 gives Confetti, Stars and
        // Hearts.
        if (n == celebrations) break;
        Object& o = root.create_child("Celebration" + std::to_string(++n));
        o.transform.set_position({0.0f, 1.5f, 0.0f});
        auto& ps = add_celebration(o, kind);
        // Over the scene's own layers, under the reward board that often drops in while the
        // effect still rises: the board's title must not sit behind it.
        ps.sorting_order = kRewardBoardOrder - 1;
        f.TaskParticles.push_back(ps.ref<ParticleSystem>());
    }
    // Not part of the returned Feedback and not under the "Feedback" object: it is found by its
    // name.
    add_sound(scene, "DragSound", "sounds/pop");
    return f;
}

}  // namespace nestling
