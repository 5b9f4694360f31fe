#pragma once
// The run state: the sound switch, the scene the loading screen opens next, and the counters and
// flags that single scenes share with their draggables and targets. Never saved: each start of
// the game begins from these defaults. Scenes set back only the counters they use.
#include <string>

namespace nestling {

class Engine;

class GameManager {
public:
    // The shared instance of this run, made with the defaults on first use.
    static GameManager& Instance(Engine& engine);

    // Shell.
    bool SoundOn = true;
    std::string ScenetoLoad = "MainMenu";
    bool CHeckForPanels = false;
    int CoinCounter = 0;

    // Scene counters and flags.
    int Soapcounter = 0;
    int showercounter = 0;
    bool feedcounter = false;
    bool pick1 = false, pick2 = false, pick3 = false, pick4 = false, pick5 = false, pick6 = false;
    int DressCounter = 0;
    int btnindex = 0;
    int Stcikno = 0;
    int Col = 0;
    int SceneCounter = 0;
    int CookingNo = 0;
    int LastFeed = 0;
    int Cuttingcounter = 0;
    int Cutting2counter = 0;
    int Slice = 0;
    int AppleSlice = 0;
    // The fruit plate's ways of cutting are drawn in pairs, each pair in a random order: the way
    // the next plate owes (the other one of the pair begun), or -1 when a new pair begins.
    int CuttingWayOwed = -1;
    bool SoupMakingIs = false;
    int VegCount = 0;
    int JuiceCount = 0;
    int JuiceCut = 1;  // which fruit of the juice step is being cut: 1 or 2
    int GroceryCounter = 0;
    int cashamount = 0;
    int cash1amount = 0, cash2amount = 0, cash3amount = 0;
    int suitno = 0;
    int Dryno = 0;
    int Pinno = 0;
    int bagint = 0;
    int SelectedDraw = 0;
    int ColorNumberNew = 0;
    int Gift_Score = 0;
    int HurdlesNo = 0;
};

// How a loading screen names its target.
enum class SceneUnlocking { FromSceneString = 0, FromSceneIndex = 1 };

}  // namespace nestling
