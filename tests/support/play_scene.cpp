/*
 * Runs the demo over the game's scenes and works out from the scene table what such a run should
 * visit and earn. play_scene() prepares the run state, loads the start scene and then alternates
 * one engine tick with one demo step. register_stub_games() and round_from_the_hub() both follow
 * the table's links from each hub game, one to decide what to replace, the other to count scenes
 * and coins.
 */
#include "support/play_scene.h"

#include <cmath>
#include <memory>

#include "content/progress/achievements_content.h"
#include "content/shell/coming_soon.h"
#include "content/shell/selection_content.h"
#include "platform/core/engine.h"
#include "platform/core/scene.h"
#include "platform/core/time.h"
#include "platform/store/store.h"
#include "progress/coin_counter.h"
#include "shell/selection_scene.h"
#include "state/build_list.h"
#include "state/game_manager.h"

namespace nestling::testing {

Played play_scene(Engine& engine, const std::string& start, PlayOptions options) {
    Played p;
    // A saved balance may already exist: 120 before and 150 after reports 30.
    const int coins_before = total_coins(engine);
    if (!options.hub_choice.empty()) GameManager::Instance(engine).ScenetoLoad = options.hub_choice;
    // A scene reached only from another begins as that one leaves the run state.
    if (const SceneRow* row = scene_row(start); row && row->arrive) row->arrive(engine);
    // The scene manager keeps its listeners for the engine's life.
    auto scenes = std::make_shared<std::vector<std::string>>();
    engine.scenes().on_scene_active([scenes](const Scene& s) { scenes->push_back(s.name()); });
    autoplay::Demo demo(engine, std::move(options.players),
                        {.rounds = options.rounds,
                         .say = [&p](const std::string& line) { p.said.push_back(line); }});
    if (!engine.scenes().load(start)) {
        p.failure = "no scene " + start;
        p.state = autoplay::Demo::State::failed;
        return p;
    }
    const int most_ticks = static_cast<int>(std::ceil(options.most_seconds / Time::kTick));
    for (int t = 0; t < most_ticks && demo.state() == autoplay::Demo::State::playing; ++t) {
        // Checked before ticking, so the tick that reached the limit has had its demo step.
        // Stopping here leaves the state as playing.
        if (options.until_scenes && scenes->size() >= options.until_scenes) break;
        // Each line the demo says counts as one completed round.
        if (options.until_rounds && p.said.size() >= options.until_rounds) break;
        if (options.tick)
            options.tick();
        else
            engine.tick();
        if (t == 0 && options.first) {
            options.first();
            scenes->assign({engine.scenes().active_name()});
        }
        demo.after_tick();
    }
    p.scenes = *scenes;
    p.coins = total_coins(engine) - coins_before;
    p.failure = demo.failure();
    p.state = demo.state();
    return p;
}

autoplay::Players register_stub_games(SceneManager& scenes,
                                      const std::set<std::string_view>& keep) {
    std::set<std::string_view> games;
    for (int index : kHubOrder) {
        // insert() also ends the walk at a scene already collected, so links that join or form a
        // loop cannot keep it going.
        for (std::string_view scene = SelectionScene::scene_of_index(index);
             scene != "SelectionScene" && games.insert(scene).second;) {
            const SceneRow* row = scene_row(scene);
            scene = row ? row->leads_to : "SelectionScene";
        }
    }
    autoplay::Players players = scene_players();
    for (std::string_view name : kBuildList) {
        const SceneRow* row = scene_row(name);
        // A name without a row is stubbed even if kept, which also keeps the null row from being
        // dereferenced below.
        const bool stub = !row || (games.count(name) && !keep.count(name));
        scenes.add_to_build(std::string(name), stub ? coming_soon_content : row->content);
        if (stub) players.add(std::string(name), players.fallback());
    }
    return players;
}

Round round_from_the_hub(const std::function<bool(std::string_view)>& built) {
    Round r;
    std::set<std::string_view> visited;  // this round: the child remembers them
    for (int index : kHubOrder) {
        ++r.scenes;  // the loading screen
        std::string_view scene = SelectionScene::scene_of_index(index);
        while (scene != "SelectionScene") {
            ++r.scenes;
            // Without a predicate the table alone decides. An unbuilt scene gets a null row: it
            // counts once, pays nothing and leads to the hub.
            const SceneRow* row = !built || built(scene) ? scene_row(scene) : nullptr;
            r.scenes += row ? row->reloads : 0;
            r.coins += row ? row->coins : 0;
            // A second visit in the round, even through another hub game, takes then_leads_to when
            // the row has one.
            const bool again = !visited.insert(scene).second;
            if (!row)
                scene = "SelectionScene";
            else if (again && !row->then_leads_to.empty())
                scene = row->then_leads_to;
            else
                scene = row->leads_to;
        }
        // A game of one scene without reloads adds 3: loading, itself and the hub; with the
        // starting hub that makes 4.
        ++r.scenes;  // the hub again
    }
    return r;
}

int claimed_rewards(const Store& store) {
    int coins = 0;
    for (const AchievementEntry& e : achievement_entries())
        if (store.get_int(std::string("is") + e.name) == 1) coins += e.reward;
    return coins;
}

std::vector<std::string> played_scenes() {
    std::vector<std::string> out;
    for (const SceneRow& row : scene_table())
        if (row.player) out.emplace_back(row.name);
    return out;
}

std::string first_built_game() {
    for (int index : kHubOrder) {
        const std::string_view game = SelectionScene::scene_of_index(index);
        // A hub game without a table row is skipped; an empty result means none has one.
        if (scene_row(game)) return std::string(game);
    }
    return {};
}

}  // namespace nestling::testing
