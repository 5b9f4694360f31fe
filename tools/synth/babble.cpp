// The baby's voice: babble, crying and laughing from one small formant voice. A glottal tone
// (harmonics falling off like a real voice) passes through three resonances that shape the
// vowel; consonants are short moves of those resonances, a closed nasal hum, a puff of noise
// before the vowel opens, or breath ("h") that the vowel grows out of.
#include <algorithm>
#include <array>
#include <cmath>

#include "dsp.h"
#include "effects.h"

namespace nestling::synth {
namespace {

struct Formants {
    std::array<float, 3> frequency;  // F1..F3 in Hz, raised for a small vocal tract
};

constexpr std::array<Formants, 5> kVowels{{
    {{1000.0f, 1600.0f, 3300.0f}},  // a
    {{600.0f, 2600.0f, 3500.0f}},   // e
    {{420.0f, 3000.0f, 3700.0f}},   // i
    {{650.0f, 1150.0f, 3200.0f}},   // o
    {{450.0f, 1100.0f, 3100.0f}},   // u
}};

enum class Onset { none, b, d, g, m, w, h };
constexpr std::array<Onset, 6> kOnsets{Onset::b, Onset::d, Onset::g,
                                       Onset::m, Onset::b, Onset::none};

// Where the resonances start when the lips or tongue let go of each consonant.
Formants locus(Onset onset, const Formants& vowel) {
    switch (onset) {
        case Onset::b:
        case Onset::m:
            return {{300.0f, 900.0f, vowel.frequency[2]}};
        case Onset::d:
            return {{300.0f, 2200.0f, 3300.0f}};
        case Onset::g:
            return {{300.0f, 1900.0f, 2300.0f}};
        case Onset::w:
            return {{350.0f, 700.0f, vowel.frequency[2]}};  // rounded lips opening
        case Onset::none:
        case Onset::h:
            break;
    }
    return vowel;
}

struct Syllable {
    Onset onset;
    Formants vowel;
    float start, length;        // seconds
    float f0_from, f0_to;       // pitch glide over the syllable
    float vibrato = 0.012f;     // depth of the pitch wobble, a fraction of the pitch
    float breath = 0.04f;       // noise in the voice
    float peak_at = 0.3f;       // where the loudness peaks, a fraction of the length
    float transition = 0.045f;  // consonant to vowel, seconds
};

std::vector<Syllable> plan(Noise& noise, int count, float pitch) {
    std::vector<Syllable> syllables;
    float at = 0.02f;
    float f0 = pitch * noise.uniform(400.0f, 470.0f);
    for (int i = 0; i < count; ++i) {
        Syllable s;
        s.onset = kOnsets[static_cast<std::size_t>(noise.pick(static_cast<int>(kOnsets.size())))];
        s.vowel = kVowels[static_cast<std::size_t>(noise.pick(static_cast<int>(kVowels.size())))];
        s.start = at;
        s.length = noise.uniform(0.16f, 0.26f);
        s.f0_from = f0;
        // Each syllable bends up or down; the phrase sinks a little overall, like speech.
        s.f0_to = f0 * noise.uniform(0.85f, 1.2f);
        f0 = s.f0_to * 0.97f;
        at += s.length + noise.uniform(0.03f, 0.08f);
        syllables.push_back(s);
    }
    return syllables;
}

float mix_formant(float from, float to, float u) { return from + (to - from) * std::min(u, 1.0f); }

std::vector<float> sing(const Syllable& s, Noise& noise) {
    constexpr int kHarmonics = 12;
    constexpr std::array<float, 3> kLevels{1.0f, 0.6f, 0.3f};
    constexpr std::array<float, 3> kQ{6.0f, 10.0f, 14.0f};
    constexpr float kNasal = 0.06f;   // the closed "m" before the mouth opens
    constexpr float kBreath = 0.05f;  // the "h" before the voice starts
    std::array<Sine, kHarmonics> harmonics;
    std::array<Filter, 3> tract;
    Filter nose, puff;
    Sine vibrato;
    const Formants start = locus(s.onset, s.vowel);
    const bool nasal = s.onset == Onset::m;
    const bool plosive = s.onset == Onset::d || s.onset == Onset::g;
    const bool breathy = s.onset == Onset::h;
    std::vector<float> out(static_cast<std::size_t>(samples_for(s.length)));
    for (std::size_t i = 0; i < out.size(); ++i) {
        const float t = static_cast<float>(i) * kSecondsPerSample;
        const float u = t / s.length;
        const float f0 =
            (s.f0_from + (s.f0_to - s.f0_from) * u) * (1.0f + s.vibrato * vibrato.next(6.0f));
        float source = 0.0f;
        for (int k = 0; k < kHarmonics; ++k) {
            const float fk = f0 * static_cast<float>(k + 1);
            if (fk > 6000.0f) break;
            source += harmonics[static_cast<std::size_t>(k)].next(fk) /
                      std::pow(static_cast<float>(k + 1), 1.2f);
        }
        source += s.breath * noise.white();
        if (breathy) {  // the voice fades in out of a breath
            const float voiced = std::clamp(t / kBreath, 0.0f, 1.0f);
            source = source * voiced + (1.0f - voiced) * 0.6f * noise.white();
        }
        const float opened = nasal ? std::max(0.0f, t - kNasal) : t;
        float voice = 0.0f;
        for (std::size_t f = 0; f < tract.size(); ++f) {
            const float freq =
                mix_formant(start.frequency[f], s.vowel.frequency[f], opened / s.transition);
            voice += kLevels[f] * tract[f].next(source, freq, kQ[f]).band / kQ[f];
        }
        if (nasal && t < kNasal + 0.01f) {
            const float hum = nose.next(source, 350.0f, 0.7f).low * 0.5f;
            const float into_vowel = std::clamp((t - kNasal) / 0.01f, 0.0f, 1.0f);
            voice = hum * (1.0f - into_vowel) + voice * into_vowel;
        }
        if (plosive) {
            voice += 0.5f * puff.next(noise.white(), 3000.0f, 1.0f).band *
                     attack_decay(t, 0.001f, 0.006f);
        }
        out[i] = voice * bump(t, s.length, plosive || s.onset == Onset::b ? 0.2f : s.peak_at);
    }
    return out;
}

std::vector<float> voice(const std::vector<Syllable>& syllables, Noise& noise) {
    std::vector<float> out;
    for (const Syllable& s : syllables) mix_in(out, sing(s, noise), samples_for(s.start));
    out.resize(out.size() + static_cast<std::size_t>(samples_for(0.05f)), 0.0f);  // let it ring
    return out;
}

}  // namespace

std::vector<float> babble(Params& p) {
    Noise noise(static_cast<std::uint32_t>(p.get_int("seed", 1)));
    const int count = std::clamp(p.get_int("syllables", 3), 1, 5);
    const float pitch = p.get("pitch", 1.0f);
    return voice(plan(noise, count, pitch), noise);
}

std::vector<float> cry(Params& p) {
    Noise noise(static_cast<std::uint32_t>(p.get_int("seed", 1)));
    const float pitch = p.get("pitch", 1.0f);
    // A newborn's "waa... waa": a long wail that rises and sinks, a catch of breath, a shorter
    // one; strained, so with a wide, fast wobble and a rough edge.
    const Formants a = kVowels[0];
    Syllable wail{Onset::w, a, 0.02f, 0.85f, 480.0f * pitch, 400.0f * pitch};
    Syllable again{Onset::w, a, 1.0f, 0.55f, 520.0f * pitch, 380.0f * pitch};
    for (Syllable* s : {&wail, &again}) {
        s->vibrato = 0.05f;
        s->breath = 0.12f;
        s->peak_at = 0.25f;
        s->transition = 0.12f;
    }
    return voice({wail, again}, noise);
}

std::vector<float> laugh(Params& p) {
    Noise noise(static_cast<std::uint32_t>(p.get_int("seed", 1)));
    const float pitch = p.get("pitch", 1.0f);
    // "Ha-ha-ha-ha!": short breathy bursts, each a little lower than the last.
    std::vector<Syllable> bursts;
    float at = 0.02f, f0 = 620.0f * pitch;
    for (int i = 0; i < 5; ++i) {
        Syllable s{Onset::h, kVowels[0], at, noise.uniform(0.13f, 0.16f), f0, f0 * 0.92f};
        s.vibrato = 0.02f;
        s.peak_at = 0.45f;
        bursts.push_back(s);
        at += s.length + noise.uniform(0.05f, 0.08f);
        f0 *= 0.94f;
    }
    return voice(bursts, noise);
}

}  // namespace nestling::synth
