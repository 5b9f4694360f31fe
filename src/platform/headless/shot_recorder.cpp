/*
 * Turns scene changes and finished steps into numbered PNG files. A countdown in Pending times the
 * scene shot and labels_ queues the step shots; after_tick() runs the countdown, due() reads both,
 * and save() writes all that is due from one frame and clears it. The scene listener captures only
 * the shared Pending and not the recorder.
 */
#include "platform/headless/shot_recorder.h"

#include <SDL_image.h>

#include <cstdio>

#include "platform/core/engine.h"
#include "platform/core/scene.h"

namespace nestling {
namespace {

// Scene and step names as they may appear in a file name.
std::string file_safe(const std::string& s) {
    std::string out;
    for (char c : s) {
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.';
        // Works byte by byte: "Wash up!" becomes "Wash_up_", and a multi-byte UTF-8 character
        // gives one underscore per byte.
        out += plain ? c : '_';
    }
    return out;
}

}  // namespace

ShotRecorder::ShotRecorder(Engine& engine, std::filesystem::path dir)
    : engine_(engine), dir_(std::move(dir)), pending_(std::make_shared<Pending>()) {
    std::error_code ec;
    std::filesystem::create_directories(dir_, ec);
    if (ec)
        engine.log().warn("cannot make the shots directory " + dir_.string() + ": " + ec.message());
    // A scene shot still settling when the next scene arrives shows a scene that is gone: drop it.
    engine.scenes().on_scene_active([p = pending_](const Scene& s) {
        p->scene = s.name();
        p->settle = kSettleTicks + 1;  // the tick that activated it counts down first
    });
}

void ShotRecorder::after_tick() {
    // Stops at 0, where the shot stays due until save() sets -1.
    if (pending_->settle > 0) --pending_->settle;
}

void ShotRecorder::step_finished(const std::string& step) {
    // The scene's name is taken now, since another scene may be active by the time the shot is
    // saved.
    labels_.push_back(engine_.scenes().active_name() + "-" + step);
}

void ShotRecorder::settle_now() {
    if (pending_->settle > 0) pending_->settle = 0;
}

bool ShotRecorder::due() const { return pending_->settle == 0 || !labels_.empty(); }

void ShotRecorder::save(SDL_Surface* frame) {
    if (!frame) return;
    std::vector<std::string> names;
    if (pending_->settle == 0) {
        names.push_back(pending_->scene);
        pending_->settle = -1;
    }
    names.insert(names.end(), labels_.begin(), labels_.end());
    labels_.clear();
    for (const std::string& name : names) {
        char number[16];
        // The number is used up even if the write fails, so a failed shot leaves a gap in the
        // sequence.
        std::snprintf(number, sizeof number, "%03d-", ++count_);
        const std::filesystem::path file = dir_ / (number + file_safe(name) + ".png");
        if (IMG_SavePNG(frame, file.string().c_str()) != 0)
            engine_.log().warn("cannot write " + file.string() + ": " + IMG_GetError());
        else
            written_.push_back(file);
    }
}

}  // namespace nestling
