#pragma once
// The player of every scene, as the scene table names them: each finishes one visit of its
// scene through the child's gestures alone (autoplay/child.h).
#include "autoplay/child.h"
#include "autoplay/play.h"

namespace nestling::autoplay {

// The shell.
Play play_waiting(Child& child);  // the splash and the boot bar lead on by themselves
Play play_main_menu(Child& child);
Play play_hub(Child& child);
Play play_loading(Child& child);
// A game not built yet: "Coming soon" and Home. Anything else there fails: nobody plays it.
Play play_coming_soon(Child& child);

// The hospital checkup and the delivery.
Play play_hospital(Child& child);
Play play_delivery(Child& child);

// The baby's games.
Play play_bath(Child& child);
Play play_baby_room(Child& child);  // tidies, mends the crib, decorates, brings the baby in
Play play_feeding(Child& child);
Play play_baby_dressing(Child& child);
Play play_runner(Child& child);   // 25 coins caught, then bumps to the end of the run
Play play_playing(Child& child);  // every toy, the owl, the frames, the drum, then the board
Play play_diaper(Child& child);   // paints, patterns, stickers; puts it on, tucks in, Home

// The mother's care.
Play play_mom_spa(Child& child);
Play play_mom_hair_spa(Child& child);
Play play_mom_dressing(Child& child);
Play play_make_over(Child& child);  // each kind of make-up, blush first, then the board
Play play_mom_room(Child& child);   // a variant of each category, the light, Next, the board

// The kitchen and the shop: notes caught until time is up, then off to the shop; there each
// product of the list found on the shelf and put in the bag, then the board's coins.
Play play_cooking(Child& child);  // every dish of the grid, cooked and served to mom
Play play_cash(Child& child);
Play play_grocery(Child& child);

// Housework.
Play play_bag_pack(Child& child);  // leads on to the suitcase by itself
Play play_suitcase(Child& child);
Play play_washing(Child& child);
Play play_ironing(Child& child);  // irons until Next and the board come, then the board
Play play_folding(Child& child);  // folds until Next and the board come, then the board

// Colouring and painting: a drawing picked on the picker's second page, coloured and stamped,
// then back to the picker, whose crayons (once a drawing was coloured) lead to the colouring
// pages: one page coloured, and home.
Play play_drawing_selection(Child& child);
Play play_drawing(Child& child);
Play play_colouring_chooser(Child& child);

}  // namespace nestling::autoplay
