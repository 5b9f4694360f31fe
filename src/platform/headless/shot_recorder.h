#pragma once
// Screenshots for judging a run: one PNG each time a scene becomes active, taken kSettleTicks
// later so that it has settled, and one each time the game reports a finished step. Files are
// numbered in order: "001-Showcase.png", "002-Showcase-washed.png". The recorder says when a
// shot is due; the caller draws the frame and hands it over, so the same recorder serves the
// headless screen and the window.
#include <SDL.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace nestling {

class Engine;

class ShotRecorder {
public:
    static constexpr int kSettleTicks = 10;

    ShotRecorder(Engine& engine, std::filesystem::path dir);

    // Call after every tick.
    void after_tick();
    // A shot of the current scene after this tick, labelled with the step.
    void step_finished(const std::string& step);
    // Takes a scene shot still settling now (the run is ending).
    void settle_now();

    // Whether the next frame drawn should be saved.
    bool due() const;
    // Writes the due shots from `frame`; nothing when it is null.
    void save(SDL_Surface* frame);

    const std::vector<std::filesystem::path>& written() const { return written_; }

private:
    struct Pending {
        std::string scene;
        int settle = -1;  // ticks until the scene shot; -1 when there is none
    };

    Engine& engine_;
    std::filesystem::path dir_;
    std::shared_ptr<Pending> pending_;  // shared with the scene listener, which may outlive us
    std::vector<std::string> labels_;   // step shots due
    std::vector<std::filesystem::path> written_;
    int count_ = 0;
};

}  // namespace nestling
