#pragma once
// The main menu: the mother with the pram that rolls in, Play (to the hub), the sound switch,
// the language's flag (a tap turns to the next language, which says its own name),
// the privacy page, the rating link, more games, the credits and the exit confirmation on the
// back key. Everything that leaves the game (the privacy page, rating, more games) is behind the
// grown-ups' gate; without an address to open, rating and more games say a plain thank-you.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace nestling {

class AudioSource;
class GrownUpsGate;

class MainMenu : public Behaviour {
public:
    // Faces of the sound button, the object named "sound".
    static constexpr const char* kSoundOnSprite = "crib/On";
    static constexpr const char* kSoundOffSprite = "crib/Off";
    // Faces of the language button, the object named "flag": the flag of each language.
    static std::string flag_sprite(const std::string& language) { return "flags/" + language; }
    // Where the pram stops: local position, reached 1 s + 2 s after the start.
    static constexpr Vec3 kStrollerStop{-336.0f, -50.0f, 1.0f};
    static constexpr float kWheelSpeed = 70.0f;  // degrees per second

    static inline Ref<MainMenu> instance;

    std::vector<Ref<Object>> PopUps;            // [0] the privacy notice, [1] the exit confirmation
    std::vector<Ref<AudioSource>> SoundsArray;  // clicks; one of the first three plays
    Ref<Object> stroller;  // its animation controller is off until the pram arrives
    Ref<Object> tire1, tire2;
    Ref<Object> Mom;
    Ref<Object> Credits;  // the credits panel, for the grown-ups: who made the art and sounds
    Ref<GrownUpsGate> Gate;
    Ref<Object> ThankYou;           // said when there is no address to open
    Ref<Object> VisitSiteButton;    // on the privacy page; shown when an address is configured
    Ref<AudioSource> LanguageName;  // the language's own name, in that language

    void start() override;
    void update() override;

    // Button handlers.
    void Play();
    void SoundOnOff();
    void ChangeLanguage();
    void PrivacyClick();
    void AcceptPrivacy();
    void VisitSite();
    void YesRateApp();
    void MoreGm();
    void YesExit();
    void NoExit();
    void ShowCredits();
    void CloseCredits();

    // One of the first three click sounds, at random.
    void SoundsPlay();

private:
    void show(std::size_t popup, bool on);

    void set_sound_face(bool on);
    void set_flag_face();
};

}  // namespace nestling
