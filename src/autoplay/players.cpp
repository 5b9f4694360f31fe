/*
 * Builds the table that pairs scene names with their players, with a fallback for a name that has
 * none.
 */
#include "autoplay/bath_player.h"
#include "autoplay/birth_players.h"
#include "autoplay/coming_soon_player.h"
#include "autoplay/hub_player.h"
#include "autoplay/loading_player.h"
#include "autoplay/menu_player.h"
#include "autoplay/player.h"
#include "autoplay/runner_player.h"
#include "autoplay/waiting_player.h"

namespace nestling::autoplay {

Players game_players() {
    Players p;
    // The waiting player's loop never finishes by itself: these visits end when the scene moves
    // on.
    p.add<WaitingPlayer>("Splash");
    p.add<WaitingPlayer>("Boot");
    p.add<MenuPlayer>("MainMenu");
    p.add<HubPlayer>("SelectionScene");
    p.add<LoadingPlayer>("Loading");
    p.add<HospitalPlayer>("HospitalScene");
    p.add<DeliveryPlayer>("DeliveryScene");
    p.add<BathPlayer>("BathScene");
    p.add<RunnerPlayer>("BabyCrawlingMiniGame");
    // A misspelt scene name above would land here too, without an error.
    p.set_fallback([] { return std::make_unique<ComingSoonPlayer>(); });
    return p;
}

}  // namespace nestling::autoplay
