#pragma once
// The drawing picker ("DrawingSelection"): a row of drawings ("Content") that slides a page
// left or right with the two arrows; a tap on a drawing opens it in the painting scene. Home
// leads to the hub; the crayons lead to the colouring screens ("MiniGameSelection").
//
// Content builds every object (content/painting/drawing_selection_content.h).
#include "platform/core/ref.h"
#include "progress/mini_game.h"

namespace nestling {

class Button;

class SelectDrawing : public MiniGameController<SelectDrawing> {
public:
    static constexpr float kBannerDelay = 1.5f;
    // Where the row's two pages show, as its local x, and the slide between them.
    static constexpr float kSecondPage = -880;
    static constexpr float kFirstPage = 1350;
    static constexpr float kSlideSeconds = 1.0f;
    static constexpr int kHubPosition = 2;

    Ref<Button> Left, Right;  // the arrows: Right slides the row left, Left slides it right

    // A drawing's button, counted from 0.
    void SelectDraw(int i);
    void MoveLeft();
    void MoveRight();
    // Home: the hub, by its build position.
    void ExitGame();
    // The crayons: the colouring screens.
    void OpenColouring();

    void Home() override { ExitGame(); }

protected:
    void begin() override;

private:
    void slide(float to, Ref<Button> held);
};

}  // namespace nestling
