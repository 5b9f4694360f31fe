#pragma once
// The coin counter every scene shows: the saved "TotalCoins", at least two digits ("05", "120"),
// refreshed every 0.01 s by a timed sequence of the scene's controller.
#include <string>

#include "platform/core/ref.h"

namespace nestling {

class Behaviour;
class Engine;
class Text;

// "{0:00}": zero-padded to two digits; negative balances keep their sign ("-05").
std::string format_coins(int coins);

// The saved balance, never below 0 (a stored negative reads as 0).
int total_coins(Engine& engine);
// The balance as a counter shows it. A counter's text starts with it, since a new scene's
// first frame is drawn before its controller starts the counter.
std::string shown_coins(Engine& engine);
// Adds `delta` (negative to spend), saturating at 0 and at the largest int the store keeps.
void add_coins(Engine& engine, int delta);

// Starts, on `owner`, the sequence that keeps `text` showing the balance. It ends with the owner.
void start_coin_counter(Behaviour& owner, Ref<Text> text);

}  // namespace nestling
