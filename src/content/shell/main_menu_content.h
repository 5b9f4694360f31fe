#pragma once
namespace nestling {
class Scene;
// "MainMenu": the mother in a meadow, the pram that rolls up to her, the big Play button, the
// sound switch and the small round buttons for rating, more games, privacy and credits, with
// their popups.
void main_menu_content(Scene& s);
}  // namespace nestling
