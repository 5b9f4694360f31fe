#include "effects.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "dsp.h"

namespace nestling::synth {
namespace {

// Notes of the C major pentatonic scale around the sixth octave: bells in it never clash.
constexpr std::array<float, 6> kBellNotes{1046.5f, 1174.7f, 1318.5f, 1568.0f, 1760.0f, 2093.0f};

// One bell strike: a few slightly inharmonic partials, the higher ones fading sooner.
std::vector<float> bell(float frequency, float seconds, float decay) {
    constexpr std::array<float, 3> ratios{1.0f, 2.0f, 3.01f};
    constexpr std::array<float, 3> levels{1.0f, 0.35f, 0.15f};
    std::array<Sine, 3> partials;
    std::vector<float> out(static_cast<std::size_t>(samples_for(seconds)));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) * kSecondsPerSample;
        float s = 0.0f;
        for (std::size_t k = 0; k < partials.size(); ++k) {
            s += levels[k] * partials[k].next(frequency * ratios[k]) *
                 attack_decay(t, 0.002f, decay / ratios[k]);
        }
        out[i] = s;
    }
    return out;
}

// A short pitched knock, falling a little in pitch like a tapped wooden block.
struct Knock {
    float frequency, decay, noise;
};

std::vector<float> knock(const Knock& shape, float pitch, std::uint32_t seed, float seconds) {
    Noise noise(seed);
    Sine tone;
    Filter grain;
    std::vector<float> out(static_cast<std::size_t>(samples_for(seconds)));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) * kSecondsPerSample;
        const float f = shape.frequency * pitch * (0.7f + 0.3f * std::exp(-t / 0.01f));
        const float body = tone.next(f) * attack_decay(t, 0.0008f, shape.decay);
        const float hit =
            grain.next(noise.white(), f * 1.5f, 1.2f).band * attack_decay(t, 0.0003f, 0.003f);
        out[i] = body + shape.noise * hit;
    }
    return out;
}

}  // namespace

std::vector<float> click(Params& p) {
    constexpr std::array<Knock, 4> shapes{{
        {1800.0f, 0.012f, 0.30f},  // tick
        {1100.0f, 0.018f, 0.20f},  // tock
        {2400.0f, 0.009f, 0.35f},  // tap
        {700.0f, 0.025f, 0.15f},   // knock
    }};
    const int variant = p.get_int("variant", 1);
    const Knock& shape = shapes[static_cast<std::size_t>(std::clamp(variant, 1, 4) - 1)];
    return knock(shape, p.get("pitch", 1.0f), static_cast<std::uint32_t>(variant), 0.09f);
}

std::vector<float> tick(Params& p) {
    const float pitch = p.get("pitch", 1.0f);
    const float beat = std::clamp(p.get("beat", 0.5f), 0.1f, 0.9f);
    // One second of a clock: "tick" on the beat, a lower "tock" a beat later. Looped, it keeps
    // time; the clip is a whole number of beats long so the loop does not stumble.
    std::vector<float> out = knock({2000.0f, 0.010f, 0.35f}, pitch, 7, 0.09f);
    mix_in(out, knock({1300.0f, 0.014f, 0.25f}, pitch, 8, 0.09f), samples_for(beat));
    out.resize(static_cast<std::size_t>(samples_for(2.0f * beat)), 0.0f);
    return out;
}

std::vector<float> pop(Params& p) {
    const float pitch = p.get("pitch", 1.0f);
    Sine tone, overtone;
    std::vector<float> out(static_cast<std::size_t>(samples_for(0.12f)));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) * kSecondsPerSample;
        // The bubble's cavity shrinks as it bursts, so the pitch shoots up.
        const float f = pitch * (250.0f + 900.0f * (1.0f - std::exp(-t / 0.012f)));
        out[i] = (tone.next(f) + 0.2f * overtone.next(2.0f * f)) * attack_decay(t, 0.002f, 0.025f);
    }
    return out;
}

std::vector<float> coin(Params& p) {
    const float pitch = p.get("pitch", 1.0f);
    // B5 then E6: the rising fourth everybody hears as "got it".
    std::vector<float> out = bell(987.8f * pitch, 0.12f, 0.05f);
    mix_in(out, bell(1318.5f * pitch, 0.6f, 0.22f), samples_for(0.075f));
    return out;
}

std::vector<float> splash(Params& p) {
    const float pitch = p.get("pitch", 1.0f);
    Noise noise(static_cast<std::uint32_t>(p.get_int("seed", 1)));
    Filter wash;
    std::vector<float> out(static_cast<std::size_t>(samples_for(0.7f)));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) * kSecondsPerSample;
        // Bright at the hit, duller as the water settles.
        const float cutoff = pitch * (800.0f + 5200.0f * std::exp(-t / 0.08f));
        out[i] = wash.next(noise.white(), cutoff, 0.8f).low * attack_decay(t, 0.01f, 0.18f);
    }
    const int droplets = 8;
    for (int d = 0; d < droplets; ++d) {
        const float start = noise.uniform(0.05f, 0.45f);
        const float base = pitch * noise.uniform(500.0f, 900.0f);
        Sine tone;
        std::vector<float> drop(static_cast<std::size_t>(samples_for(0.06f)));
        for (std::size_t i = 0; i < drop.size(); ++i) {
            const float t = static_cast<float>(i) * kSecondsPerSample;
            drop[i] = 0.35f * tone.next(base * (1.0f + 1.2f * t / 0.015f)) *
                      attack_decay(t, 0.001f, 0.012f);
        }
        mix_in(out, drop, samples_for(start));
    }
    return out;
}

std::vector<float> sparkle(Params& p) {
    const float pitch = p.get("pitch", 1.0f);
    const int notes = std::clamp(p.get_int("notes", 5), 1, static_cast<int>(kBellNotes.size()));
    std::vector<float> out;
    for (int n = 0; n < notes; ++n) {
        const float level = 1.0f - 0.08f * static_cast<float>(n);
        std::vector<float> strike =
            bell(kBellNotes[static_cast<std::size_t>(n)] * pitch, 0.7f, 0.3f);
        for (float& s : strike) s *= level;
        mix_in(out, strike, samples_for(0.07f * static_cast<float>(n)));
    }
    return out;
}

std::vector<float> chime(Params& p) {
    const float pitch = p.get("pitch", 1.0f);
    // C6, E6 and G6, strummed a few milliseconds apart so they blend rather than thud.
    std::vector<float> out;
    constexpr std::array<std::size_t, 3> triad{0, 2, 3};
    for (std::size_t n = 0; n < triad.size(); ++n) {
        mix_in(out, bell(kBellNotes[triad[n]] * pitch, 1.2f, 0.45f),
               samples_for(0.015f * static_cast<float>(n)));
    }
    return out;
}

std::vector<float> whoosh(Params& p) {
    const float pitch = p.get("pitch", 1.0f);
    const float length = p.get("length", 0.5f);
    Noise noise(static_cast<std::uint32_t>(p.get_int("seed", 1)));
    Filter air;
    std::vector<float> out(static_cast<std::size_t>(samples_for(length)));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) * kSecondsPerSample;
        const float swell = bump(t, length, 0.45f);
        const float cutoff = pitch * (400.0f + 2100.0f * swell);
        out[i] = air.next(noise.white(), cutoff, 1.5f).band * swell;
    }
    return out;
}

std::vector<float> squeak(Params& p) {
    const float pitch = p.get("pitch", 1.0f);
    constexpr float length = 0.25f;
    Sine reed, second, third, wobble;
    std::vector<float> out(static_cast<std::size_t>(samples_for(length)));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) * kSecondsPerSample;
        // Squeezed up to the top of the squeeze, then easing back as the air runs out.
        const float contour = t < 0.1f ? 900.0f + 700.0f * (t / 0.1f)
                                       : 1600.0f - 400.0f * ((t - 0.1f) / (length - 0.1f));
        const float f = pitch * contour * (1.0f + 0.03f * wobble.next(25.0f));
        out[i] = (reed.next(f) + 0.5f * second.next(2.0f * f) + 0.25f * third.next(3.0f * f)) *
                 bump(t, length, 0.3f);
    }
    return out;
}

std::vector<float> uhoh(Params& p) {
    const float pitch = p.get("pitch", 1.0f);
    // Two soft hollow notes falling a minor third (G4, E4): "uh-oh", gentle enough for a
    // toddler who picked the wrong thing. Odd harmonics give the round, woody colour.
    std::vector<float> out;
    constexpr std::array<float, 2> notes{392.0f, 329.6f};
    for (std::size_t n = 0; n < notes.size(); ++n) {
        Sine fundamental, third;
        std::vector<float> note(static_cast<std::size_t>(samples_for(0.22f)));
        for (std::size_t i = 0; i < note.size(); ++i) {
            const float t = static_cast<float>(i) * kSecondsPerSample;
            const float f = notes[n] * pitch * (1.0f - 0.04f * t / 0.22f);  // sagging a little
            note[i] = (fundamental.next(f) + 0.25f * third.next(3.0f * f)) * bump(t, 0.22f, 0.2f);
        }
        mix_in(out, note, samples_for(0.17f * static_cast<float>(n)));
    }
    return out;
}

}  // namespace nestling::synth
