#pragma once
// The three saved values of each achievement: its progress under its key (float), its unlock
// flag under key + "unlock" and its claim flag under "is" + name (int 1 or 0). A view of the
// saved settings; every set is written through at once.
#include <string>

namespace nestling {

class Engine;
class Store;

class RGF_GameData {
public:
    explicit RGF_GameData(Engine& engine);

    float GetProgress(const std::string& key) const;
    void SetProgress(const std::string& key, float progress);
    bool GetUnlocked(const std::string& key) const;
    void SetUnlocked(const std::string& key, bool unlocked);
    bool GetClaimed(const std::string& name) const;
    void SetClaimed(const std::string& name, bool claimed);

private:
    Store& store_;
};

}  // namespace nestling
