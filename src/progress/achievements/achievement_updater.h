#pragma once
// The one progress reporter, on the persistent overlay: game code reports progress by key with
// Add. Progress is saved at once; reaching the target unlocks the achievement with a notice;
// progress short of it queues a notice, and the queued notices play one after another, oldest
// first, 2 s each.
#include <map>
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

namespace nestling {

class AchievementUpdater : public Behaviour {
public:
    static constexpr float kQueueDelay = 0.1f;

    static inline Ref<AchievementUpdater> Instance;

    struct Queued {
        std::string key;
        float added = 0.0f;
        float before = 0.0f;
    };

    Ref<Object> achivementUnlockNotification;  // each carries an AchivementUnlockNotification
    Ref<Object> achivementUpdateNotification;
    std::map<int, Queued> dictionaryToQue;  // by ticket, the smallest first
    int count = 0;                          // the last ticket issued
    bool playing = false;                   // a progress notice is on screen
    float data = 0.0f;                      // the progress before the current report

    void awake() override;
    void on_destroy() override;

    // Adds `progress` to the achievement whose key is `name`.
    void Add(const std::string& name, float progress);
    // Plays the next queued progress notice, unless one is playing.
    void StartQueue();

private:
    void show_next();
    void show_notice(Object* banner, const std::string& description, const std::string& already,
                     const std::string& adding);
};

// Reports through the shared reporter; nothing when no scene has made it yet.
void report_achievement(const std::string& key, float progress);

}  // namespace nestling
