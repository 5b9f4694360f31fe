#include "autoplay/bath_player.h"
#include "autoplay/birth_players.h"
#include "autoplay/coming_soon_player.h"
#include "autoplay/hub_player.h"
#include "autoplay/kitchen_players.h"
#include "autoplay/loading_player.h"
#include "autoplay/menu_player.h"
#include "autoplay/player.h"
#include "autoplay/waiting_player.h"

namespace nestling::autoplay {
namespace {

// A player written as a function, in a bound of its own.
template <Play (*Fn)(Child&), int Seconds>
class PlayerOf : public Player {
public:
    float bound_seconds() const override { return static_cast<float>(Seconds); }
    Play play(Child& child) override { return Fn(child); }
};

}  // namespace

Players game_players() {
    Players p;
    p.add<WaitingPlayer>("Splash");
    p.add<WaitingPlayer>("Boot");
    p.add<MenuPlayer>("MainMenu");
    p.add<HubPlayer>("SelectionScene");
    p.add<LoadingPlayer>("Loading");
    p.add<HospitalPlayer>("HospitalScene");
    p.add<DeliveryPlayer>("DeliveryScene");
    p.add<BathPlayer>("BathScene");
    p.add<PlayerOf<play_cash, 20>>("MiniGameCash");
    p.set_fallback([] { return std::make_unique<ComingSoonPlayer>(); });
    return p;
}

}  // namespace nestling::autoplay
