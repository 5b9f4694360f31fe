#pragma once
// Easing curves: the standard Penner set. A curve maps linear progress t in [0, 1] to eased
// progress; every curve gives exactly 0 at t <= 0 and exactly 1 at t >= 1, so a tween lands on
// its target bit for bit. Back and Elastic overshoot (and undershoot) in between.
namespace nestling {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

// What a tween uses unless told otherwise.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

float ease(Ease curve, float t);

}  // namespace nestling
