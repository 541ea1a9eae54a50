// Synthesises the game's 13 sound effects as 16-bit PCM WAV files.
// Usage: make_sounds [output folder]   (default: package/Resources, run from the repository root)
#include "audio.h"

#include <cstdio>
#include <functional>
#include <string>

using namespace audio;

namespace {

double sampleTime(std::size_t i) { return static_cast<double>(i) / kSampleRate; }

// Raised-cosine rise from 0 to 1: it leaves 0 and reaches 1 with zero slope, so neither corner of
// an onset puts a click into the sound.
double rise(double t, double seconds) {
    if (t <= 0) return 0;
    if (t >= seconds) return 1;
    return 0.5 - 0.5 * std::cos(std::numbers::pi * t / seconds);
}

// Smooth attack then exponential decay; the common shape of struck and plucked sounds.
double attackDecay(double t, double attack, double decayTau) {
    if (t < 0) return 0;
    if (t < attack) return rise(t, attack);
    return std::exp(-(t - attack) / decayTau);
}

// 0 outside [start, end), 1 inside, with smooth ramps so gated tones do not click.
double gate(double t, double start, double end, double ramp) {
    return rise(t - start, ramp) * rise(end - t, ramp);
}

double lerp(double a, double b, double u) { return a + (b - a) * std::clamp(u, 0.0, 1.0); }

// Exponential glide, the way pitch and filter sweeps sound even.
double glide(double from, double to, double u) {
    return from * std::pow(to / from, std::clamp(u, 0.0, 1.0));
}

// What a formant voice does at one instant.
struct VoiceFrame {
    double f0;           // pitch in Hz
    double f1, f2, f3;   // vowel formant centres in Hz
    double voiced;       // level of the buzzing source
    double breath;       // level of the aspiration noise
};

// Source-filter voice: a band-limited buzz (softened like a glottal pulse) plus breath noise,
// through three parallel formant resonators. Drives "huh", "groan2" and "ohhh".
Signal formantVoice(double seconds, std::uint64_t seed, double jitter,
                    const std::function<VoiceFrame(double)>& shape) {
    Signal s(1, seconds);
    Saw saw;
    Rng rng(seed);
    Biquad tilt(Biquad::Kind::LowPass, 2200, 0.6);
    Biquad hush(Biquad::Kind::LowPass, 5000, 0.7);  // breath without the hiss
    Biquad formant[3];
    const double gains[3] = {1.0, 0.55, 0.25};
    const double qs[3] = {6.0, 9.0, 12.0};
    double wobble = 0;
    for (std::size_t i = 0; i < s.frames(); ++i) {
        const VoiceFrame v = shape(sampleTime(i));
        wobble = 0.995 * wobble + 0.005 * rng.bipolar();  // slow random pitch drift
        const double buzz = tilt.process(saw.next(v.f0 * (1 + jitter * wobble * 20)));
        const double source = v.voiced * buzz + v.breath * hush.process(rng.bipolar());
        const double centres[3] = {v.f1, v.f2, v.f3};
        double out = 0;
        for (int k = 0; k < 3; ++k) {
            formant[k].set(Biquad::Kind::BandPass, centres[k], qs[k]);
            out += gains[k] * formant[k].process(source);
        }
        s.channels[0][i] = out;
    }
    return s;
}

// Duplicate word: two short low buzzes of two slightly clashing oscillators. Their beat gives the
// buzz its nag; a gentle low-pass rounds it off instead of driving it into a square-topped rasp.
Signal makeError() {
    Signal s(1, 0.36);
    Saw low, rough;
    Biquad round[2] = {{Biquad::Kind::LowPass, 1600, 0.7}, {Biquad::Kind::LowPass, 1600, 0.7}};
    for (std::size_t i = 0; i < s.frames(); ++i) {
        const double t = sampleTime(i);
        const double env = gate(t, 0.0, 0.13, 0.008) + gate(t, 0.19, 0.32, 0.008);
        const double raw = low.next(110.0) + 0.8 * rough.next(116.5);
        s.channels[0][i] = env * round[1].process(round[0].process(raw));
    }
    return s;
}

// Word accepted: two bright rising bell-like tones, a fourth apart.
Signal makeBlip() {
    Signal s(1, 0.18);
    const struct { double start, hz, tau; } tones[] = {{0.0, 987.77, 0.035}, {0.045, 1318.5, 0.05}};
    for (std::size_t i = 0; i < s.frames(); ++i) {
        const double t = sampleTime(i);
        double out = 0;
        for (const auto& tone : tones) {
            const double u = t - tone.start;
            if (u < 0) continue;
            const double ph = kTwoPi * tone.hz * u;
            const double env = attackDecay(u, 0.004, tone.tau);
            out += env * (std::sin(ph) + 0.3 * std::sin(2 * ph) + 0.08 * std::sin(3 * ph));
        }
        s.channels[0][i] = out;
    }
    return s;
}

// Word not found: a breathy "h" then a short "uh" whose pitch rises like a question.
Signal makeHuh() {
    return formantVoice(0.55, 11, 0.004, [](double t) {
        const double u = std::clamp((t - 0.06) / 0.42, 0.0, 1.0);
        const double onset = gate(t, 0.05, 0.55, 0.03);
        const double fade = t > 0.40 ? lerp(1.0, 0.0, (t - 0.40) / 0.15) : 1.0;
        return VoiceFrame{
            .f0 = 135 + 130 * std::pow(u, 1.6),
            .f1 = lerp(560, 680, u),
            .f2 = lerp(1150, 1300, u),
            .f3 = 2500,
            .voiced = onset * fade,
            .breath = gate(t, 0.0, 0.12, 0.04) + 0.05 * onset * fade,
        };
    });
}

// High score: a burst of applause, many single claps scattered across the stereo field.
Signal makeClap() {
    Signal s(2, 1.45);
    Rng rng(23);
    // Crowd density: quick swell, a held burst, then a tail of the last few hands.
    const auto density = [](double t) {
        if (t < 0.08) return t / 0.08;
        if (t < 0.75) return 1.0;
        return std::max(0.0, 1.0 - (t - 0.75) / 0.55);
    };
    double t = 0;
    while (t < 1.35) {
        t += rng.range(0.004, 0.030);
        if (rng.uniform() > density(t)) continue;
        const double pan = rng.bipolar() * 0.8;
        const double level = rng.range(0.35, 1.0) * (0.4 + 0.6 * density(t));
        const double tau = rng.range(0.005, 0.011);
        Biquad body(Biquad::Kind::BandPass, rng.range(800, 2300), 1.3);
        Biquad air(Biquad::Kind::HighPass, 500, 0.7);
        const auto start = Signal::framesFor(t);
        const auto length = Signal::framesFor(0.07);
        for (std::size_t k = 0; k < length; ++k) {
            const double u = sampleTime(k);
            // A hand clap is a crack plus a quick echo from the cupped palms.
            const double env = attackDecay(u, 0.0007, tau) + 0.4 * attackDecay(u - 0.008, 0.0005, tau);
            const double x = air.process(body.process(rng.bipolar() * env));
            s.addPanned(start + k, level * x, pan);
        }
    }
    // Squash the loudest cracks so the crowd, not one clap, sets the level.
    normalisePeak(s, 0.0);
    for (auto& ch : s.channels)
        for (double& v : ch) v = std::tanh(2.5 * v);
    return s;
}

// Additive brass voice: harmonics whose brightness follows the attack, a small pitch scoop at
// the start and vibrato on held notes.
double brass(double u, double hz, double length, double& phase) {
    if (u < 0 || u > length + 0.2) return 0;
    const double scoop = 1.0 - 0.02 * std::exp(-u / 0.025);
    const double vibrato = 1.0 + 0.006 * std::clamp((u - 0.25) / 0.2, 0.0, 1.0) *
                                     std::sin(kTwoPi * 5.5 * u);
    phase += kTwoPi * hz * scoop * vibrato / kSampleRate;
    const double brightness = u < 0.04 ? lerp(0.35, 0.9, u / 0.04) : lerp(0.9, 0.72, (u - 0.04) / 0.3);
    double out = 0, weight = 1;
    for (int n = 1; n <= 14 && n * hz < 16000; ++n) {
        out += weight / n * std::sin(n * phase);
        weight *= brightness;
    }
    // The release tapers to exactly zero where the note stops being computed, so it ends without a step.
    const double release = u > length ? std::exp(-(u - length) / 0.05) * (1.0 - rise(u - length, 0.2)) : 1.0;
    return rise(u, 0.025) * release * out;
}

// Level complete: a short rising brass call that lands on a held major chord.
Signal makeFanfare() {
    Signal s(2, 1.6);
    const struct { double start, length, note, pan, level; } notes[] = {
        {0.00, 0.11, 67, 0.0, 0.8},  {0.14, 0.11, 72, 0.0, 0.85}, {0.28, 0.11, 76, 0.0, 0.9},
        {0.42, 1.00, 79, 0.0, 1.0},  {0.42, 1.00, 72, -0.45, 0.6}, {0.42, 1.00, 76, 0.45, 0.6},
        {0.42, 1.00, 60, 0.0, 0.45},
    };
    for (const auto& n : notes) {
        double phase = 0;
        const double hz = midiToHz(n.note);
        const auto start = Signal::framesFor(n.start);
        for (std::size_t k = 0; start + k < s.frames(); ++k)
            s.addPanned(start + k, n.level * brass(sampleTime(k), hz, n.length, phase), n.pan);
    }
    return s;
}

// Tile click: a tiny crack of noise and two high partials, gone within a few milliseconds.
Signal makeClickFast() {
    Signal s(1, 0.035);
    Rng rng(5);
    Biquad crisp(Biquad::Kind::HighPass, 1500, 0.7);
    for (std::size_t i = 0; i < s.frames(); ++i) {
        const double t = sampleTime(i);
        const double tone = std::sin(kTwoPi * 2600 * t) + 0.6 * std::sin(kTwoPi * 4150 * t);
        const double crack = rng.bipolar() * attackDecay(t, 0.0003, 0.0012);
        s.channels[0][i] = crisp.process(0.45 * crack + 0.5 * tone * attackDecay(t, 0.0005, 0.010));
    }
    return s;
}

// Cancel word: a boing whose pitch wobbles around a slowly rising centre, with a metallic twang.
Signal makeSpring() {
    Signal s(1, 0.72);
    double carrier = 0;
    for (std::size_t i = 0; i < s.frames(); ++i) {
        const double t = sampleTime(i);
        const double wobble = 0.45 * std::exp(-t / 0.22) * std::sin(kTwoPi * 12 * t);
        const double hz = 200 * (1 + 0.5 * t) * (1 + wobble);
        carrier += kTwoPi * hz / kSampleRate;
        const double index = 1.4 * std::exp(-t / 0.3) + 0.2;
        s.channels[0][i] = attackDecay(t, 0.003, 0.26) * std::sin(carrier + index * std::sin(2 * carrier));
    }
    return s;
}

// 15 seconds left: three quick triplets of bright beeps, each triplet higher. The odd harmonics of
// a square wave give the edge; alternating their signs keeps that sound but makes the wave peak at
// its crests instead of sitting flat there.
Signal makeHurryUp() {
    Signal s(1, 0.98);
    const double groupHz[] = {1396.9, 1568.0, 1760.0};
    for (std::size_t i = 0; i < s.frames(); ++i) {
        const double t = sampleTime(i);
        const int group = std::min(2, static_cast<int>(t / 0.33));
        const double inGroup = t - group * 0.33;
        const int beep = static_cast<int>(inGroup / 0.085);
        const double env = beep < 3 ? gate(inGroup - beep * 0.085, 0.0, 0.06, 0.004) : 0.0;
        const double ph = kTwoPi * groupHz[group] * t;
        s.channels[0][i] = env * (std::sin(ph) - std::sin(3 * ph) / 3 + std::sin(5 * ph) / 5);
    }
    return s;
}

// Invalid word: a low "uhhh" that sinks in pitch and roughens at the bottom.
Signal makeGroan() {
    Signal s = formantVoice(0.95, 31, 0.012, [](double t) {
        const double u = std::clamp(t / 0.9, 0.0, 1.0);
        const double fade = t > 0.6 ? lerp(1.0, 0.0, (t - 0.6) / 0.35) : 1.0;
        return VoiceFrame{
            .f0 = glide(185, 78, std::pow(u, 0.8)),
            .f1 = lerp(580, 460, u),
            .f2 = lerp(1050, 850, u),
            .f3 = 2400,
            .voiced = std::min(1.0, t / 0.05) * fade,
            .breath = 0.12 * fade,
        };
    });
    // Growl: an amplitude flutter at half the pitch grows toward the end.
    double phase = 0;
    for (std::size_t i = 0; i < s.frames(); ++i) {
        const double t = sampleTime(i);
        phase += kTwoPi * 0.5 * glide(185, 78, std::pow(std::clamp(t / 0.9, 0.0, 1.0), 0.8)) / kSampleRate;
        s.channels[0][i] *= 1.0 - 0.35 * std::clamp(t / 0.9, 0.0, 1.0) * (0.5 + 0.5 * std::sin(phase));
    }
    return s;
}

// Wild letter picked: a soft, breathy, admiring "ohhh" that lifts then settles.
Signal makeOhhh() {
    return formantVoice(0.85, 47, 0.003, [](double t) {
        const double u = std::clamp(t / 0.8, 0.0, 1.0);
        const double env = std::min(1.0, t / 0.09) * (t > 0.5 ? lerp(1.0, 0.0, (t - 0.5) / 0.35) : 1.0);
        return VoiceFrame{
            .f0 = 250 + 70 * std::sin(std::numbers::pi * std::pow(u, 0.7)) - 20 * u,
            .f1 = 440,
            .f2 = lerp(820, 760, u),
            .f3 = 2600,
            .voiced = 0.8 * env,
            .breath = 0.25 * env,
        };
    });
}

// Letter removed: a fast swoosh of filtered air that falls in pitch and flies off to the left.
Signal makeWhiskAway() {
    Signal s(2, 0.32);
    Rng rng(61);
    Biquad low, high;
    for (std::size_t i = 0; i < s.frames(); ++i) {
        const double t = sampleTime(i);
        const double u = t / 0.32;
        const double centre = glide(4200, 650, u);
        low.set(Biquad::Kind::BandPass, centre, 2.2);
        high.set(Biquad::Kind::BandPass, centre * 1.6, 3.0);
        const double noise = rng.bipolar();
        const double env = std::pow(std::sin(std::numbers::pi * std::pow(u, 0.6)), 2);
        s.addPanned(i, env * (low.process(noise) + 0.5 * high.process(noise)), lerp(0.3, -0.8, u));
    }
    return s;
}

// Tile changes letter: a rubbery squeak gliding up, fluttering, then dipping back a little as it
// lets go.
Signal makeSqueak() {
    Signal s(1, 0.36);
    double phase = 0;
    for (std::size_t i = 0; i < s.frames(); ++i) {
        const double t = sampleTime(i);
        const double base = t < 0.2 ? glide(950, 2300, t / 0.2) : glide(2300, 1650, (t - 0.2) / 0.16);
        const double hz = base * (1 + 0.035 * std::sin(kTwoPi * 29 * t));
        phase += kTwoPi * hz / kSampleRate;
        const double env = rise(t, 0.012) * (1.0 - 0.4 * t / 0.36);
        s.channels[0][i] = env * (std::sin(phase) + 0.35 * std::sin(2 * phase) + 0.15 * std::sin(3 * phase));
    }
    return s;
}

// Tile vanishes: a pop, then two halves flying apart to the left and right with falling chirps.
Signal makeSplit() {
    Signal s(2, 0.4);
    Rng rng(73);
    double popPhase = 0;
    for (std::size_t i = 0; i < s.frames(); ++i) {
        const double t = sampleTime(i);
        popPhase += kTwoPi * glide(1300, 180, t / 0.05) / kSampleRate;
        const double pop = std::sin(popPhase) * attackDecay(t, 0.0005, 0.022);
        const double crack = rng.bipolar() * attackDecay(t, 0.0003, 0.002);
        s.addPanned(i, pop + 0.5 * crack, 0.0);
    }
    const struct { double start, from, to, pan; } halves[] = {{0.055, 900, 260, -0.85}, {0.07, 1050, 300, 0.85}};
    for (const auto& h : halves) {
        double phase = 0;
        const auto start = Signal::framesFor(h.start);
        for (std::size_t k = 0; start + k < s.frames(); ++k) {
            const double u = sampleTime(k);
            phase += kTwoPi * glide(h.from, h.to, u / 0.2) / kSampleRate;
            const double tone = std::sin(phase) + 0.25 * std::sin(2 * phase);
            s.addPanned(start + k, 0.55 * tone * attackDecay(u, 0.006, 0.07), h.pan * std::min(1.0, u / 0.1));
        }
    }
    return s;
}

struct Effect {
    const char* name;
    Signal (*make)();
    double fadeIn, fadeOut;  // seconds, against clicks at the ends
    double rmsDb;            // level of the whole file
};

// The effects sit together around this level, so none startles and none gets lost; each file's
// peaks must stay under the ceiling with room to spare for the player's resampling.
constexpr double kLevelDb = -16.0;
constexpr double kPeakCeilingDb = -1.5;

const Effect kEffects[] = {
    {"sERROR", makeError, 0.002, 0.02, kLevelDb},
    {"blip", makeBlip, 0.001, 0.03, kLevelDb},
    {"huh", makeHuh, 0.005, 0.05, kLevelDb},
    {"clap", makeClap, 0.002, 0.1, kLevelDb},
    {"fanfare2", makeFanfare, 0.003, 0.12, kLevelDb},
    {"clickfast", makeClickFast, 0.0003, 0.008, kLevelDb - 2},
    {"computerspring", makeSpring, 0.002, 0.08, kLevelDb},
    {"hurryup", makeHurryUp, 0.002, 0.02, kLevelDb},
    {"groan2", makeGroan, 0.005, 0.08, kLevelDb},
    {"ohhh", makeOhhh, 0.01, 0.08, kLevelDb},
    {"whiskaway", makeWhiskAway, 0.005, 0.04, kLevelDb - 1},
    {"cartoonsqueak", makeSqueak, 0.003, 0.05, kLevelDb},
    {"cartoonsplit", makeSplit, 0.0005, 0.06, kLevelDb - 1.5},
};

}  // namespace

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : "package/Resources";
    for (const Effect& effect : kEffects) {
        Signal s = effect.make();
        finishEdges(s, effect.fadeIn, effect.fadeOut);
        normaliseRms(s, effect.rmsDb);
        report(effect.name, s);
        if (peakOf(s) > dbToGain(kPeakCeilingDb)) {
            std::fprintf(stderr, "%s peaks above %.1f dBFS at its level: soften its loudest moment\n",
                         effect.name, kPeakCeilingDb);
            return 1;
        }
        const std::string path = folder + "/" + effect.name + ".wav";
        if (!writeWav(path, s)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
