/*
 * Maps an achievement's progress and its two flags to separate entries of the saved store, keeping
 * no copy of its own.
 */
#include "progress/achievements/rgf_game_data.h"

#include "platform/core/engine.h"
#include "platform/core/services.h"
#include "platform/store/store.h"

namespace nestling {

RGF_GameData::RGF_GameData(Engine& engine) : store_(engine.services().store()) {}

float RGF_GameData::GetProgress(const std::string& key) const { return store_.get_float(key); }

void RGF_GameData::SetProgress(const std::string& key, float progress) {
    store_.set_float(key, progress);
}

bool RGF_GameData::GetUnlocked(const std::string& key) const {
    // Only a stored 1 reads as unlocked; for "bath" the entry is "bathunlock".
    return store_.get_int(key + "unlock", 0) == 1;
}

void RGF_GameData::SetUnlocked(const std::string& key, bool unlocked) {
    store_.set_int(key + "unlock", unlocked ? 1 : 0);
}

bool RGF_GameData::GetClaimed(const std::string& name) const {
    // The prefix keeps this entry apart from the other two: "bath" is read from "isbath".
    return store_.get_int("is" + name) == 1;
}

void RGF_GameData::SetClaimed(const std::string& name, bool claimed) {
    store_.set_int("is" + name, claimed ? 1 : 0);
}

}  // namespace nestling
