// Composes and renders the game's three background tunes as 16-bit stereo WAV files.
// Usage: make_music <output folder>   (make_music.sh turns the WAVs into the MP3 tracks)
//
// Each tune is data: tempo, a chord chart and a hand-written melody per section, and one-bar
// patterns that turn the chords into bass, strummed chords, arpeggios, pads and drums. A small
// FM / plucked-string / saw-pad synth renders the notes; an echo on the melody and a reverb on
// the whole mix finish it.
#include "audio.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

using namespace audio;

namespace {

[[noreturn]] void fail(const std::string& message) {
    std::fprintf(stderr, "make_music: %s\n", message.c_str());
    std::exit(1);
}

// ---------------------------------------------------------------------------------------------
// Notation

int pitchClass(char letter) {
    static const std::map<char, int> classes = {{'c', 0}, {'d', 2}, {'e', 4}, {'f', 5},
                                                {'g', 7}, {'a', 9}, {'b', 11}};
    const auto it = classes.find(static_cast<char>(std::tolower(letter)));
    if (it == classes.end()) fail(std::string("bad note letter ") + letter);
    return it->second;
}

// "c4" is middle C (MIDI 60); "f#5", "eb4", "bb3".
int parsePitch(std::string_view text) {
    int pc = pitchClass(text.at(0));
    std::size_t i = 1;
    if (i < text.size() && text[i] == '#') { ++pc; ++i; }
    else if (i + 1 < text.size() && text[i] == 'b' && std::isdigit(text[i + 1])) { --pc; ++i; }
    if (i >= text.size() || !std::isdigit(text[i])) fail("bad pitch " + std::string(text));
    return 12 * (std::stoi(std::string(text.substr(i))) + 1) + pc;
}

struct NoteEvent {
    int step;    // sixteenth notes from the start of the tune
    int length;  // in sixteenths
    int pitch;   // MIDI number
};

std::vector<std::string> splitBars(std::string_view text) {
    std::vector<std::string> bars;
    std::string bar;
    for (char c : text) {
        if (c == '|') { bars.push_back(bar); bar.clear(); }
        else bar += c;
    }
    bars.push_back(bar);
    return bars;
}

// Melody text: "pitch:sixteenths" tokens, "r:n" for a rest, bars separated by "|". Every bar
// must add up to a full bar, which catches slips in the hand-written tables.
std::vector<NoteEvent> parseMelody(std::string_view text, int firstStep, int stepsPerBar) {
    std::vector<NoteEvent> notes;
    int barStart = firstStep;
    for (const std::string& bar : splitBars(text)) {
        std::istringstream tokens(bar);
        std::string token;
        int step = barStart;
        while (tokens >> token) {
            const auto colon = token.find(':');
            if (colon == std::string::npos) fail("missing length in " + token);
            const int length = std::stoi(token.substr(colon + 1));
            if (token[0] != 'r') notes.push_back({step, length, parsePitch(token.substr(0, colon))});
            step += length;
        }
        if (step - barStart != stepsPerBar)
            fail("melody bar \"" + bar + "\" lasts " + std::to_string(step - barStart) + " steps");
        barStart += stepsPerBar;
    }
    return notes;
}

struct Chord {
    int root = 0;                // pitch class
    std::vector<int> intervals;  // from the root, ascending, root first
};

// "G", "Em", "D7", "Ebmaj7", "Gm7", "Bbsus4".
Chord parseChord(std::string_view text) {
    Chord chord;
    chord.root = pitchClass(text.at(0));
    std::size_t i = 1;
    if (i < text.size() && text[i] == '#') { ++chord.root; ++i; }
    else if (i < text.size() && text[i] == 'b') { --chord.root; ++i; }
    chord.root = (chord.root + 12) % 12;
    static const std::map<std::string, std::vector<int>> qualities = {
        {"", {0, 4, 7}},         {"m", {0, 3, 7}},         {"7", {0, 4, 7, 10}},
        {"maj7", {0, 4, 7, 11}}, {"m7", {0, 3, 7, 10}},    {"sus4", {0, 5, 7}},
    };
    const auto it = qualities.find(std::string(text.substr(i)));
    if (it == qualities.end()) fail("unknown chord " + std::string(text));
    chord.intervals = it->second;
    return chord;
}

struct ChordEvent {
    int step;
    int length;
    Chord chord;
};

// Chord chart: one or more chords per bar, bars separated by "|"; chords share a bar evenly.
std::vector<ChordEvent> parseChords(std::string_view text, int firstStep, int stepsPerBar) {
    std::vector<ChordEvent> chords;
    int barStart = firstStep;
    for (const std::string& bar : splitBars(text)) {
        std::istringstream tokens(bar);
        std::vector<std::string> names;
        for (std::string name; tokens >> name;) names.push_back(name);
        if (names.empty() || stepsPerBar % names.size() != 0) fail("bad chord bar \"" + bar + "\"");
        const int share = stepsPerBar / static_cast<int>(names.size());
        for (std::size_t k = 0; k < names.size(); ++k)
            chords.push_back({barStart + static_cast<int>(k) * share, share, parseChord(names[k])});
        barStart += stepsPerBar;
    }
    return chords;
}

// Places the chord's tones as a close voicing inside the octave around `centre`.
std::vector<int> voicing(const Chord& chord, int centre) {
    std::vector<int> notes;
    for (int interval : chord.intervals) {
        int note = chord.root + interval;
        while (note < centre - 6) note += 12;
        while (note >= centre + 6) note -= 12;
        notes.push_back(note);
    }
    return notes;
}

// The lowest copy of the root at or above `floor`.
int rootAbove(const Chord& chord, int floor) {
    int note = chord.root;
    while (note < floor) note += 12;
    return note;
}

// Arpeggio degrees 0..6: root, third, fifth, seventh (octave when there is none), then the
// third, fifth and root an octave or two up.
int arpeggioNote(const Chord& chord, int degree, int floor) {
    const int root = rootAbove(chord, floor);
    const auto& iv = chord.intervals;
    const int seventh = iv.size() > 3 ? iv[3] : 12;
    const int offsets[] = {0, iv[1], iv[2], seventh, iv[1] + 12, iv[2] + 12, 24};
    return root + offsets[degree];
}

// ---------------------------------------------------------------------------------------------
// Instruments

// Two-operator FM voice; with a ratio of 1 it ranges from flute to electric piano, with higher
// ratios it turns bell-like.
struct FmVoice {
    double ratio;                                 // modulator / carrier frequency
    double indexStart, indexEnd, indexTau;        // modulation depth falling with time
    double attack, decayTau, sustain, release;    // amplitude envelope, seconds
    double vibratoDepth, vibratoRate, vibratoDelay;
    double legato;                                // share of the written length that sounds
};

// Karplus-Strong plucked string.
struct PluckVoice {
    double brightness;  // 0..1, how sharp the pluck is
    double decay;       // seconds to fall by 60 dB while held
    double release;     // seconds after the note ends
    double legato;
};

// Three detuned band-limited saws through a low-pass filter.
struct PadVoice {
    double cutoff, attack, release;
};

void renderFm(Signal& bus, const FmVoice& v, double start, double seconds, double hz, double level,
              double pan) {
    const double held = seconds * v.legato;
    const double total = held + 7 * v.release;
    const auto first = Signal::framesFor(start);
    double phase = 0;
    double heldLevel = 0;
    for (std::size_t k = 0; k < Signal::framesFor(total); ++k) {
        const double u = static_cast<double>(k) / kSampleRate;
        double amp;
        if (u < held) {
            amp = u < v.attack ? u / v.attack
                               : v.sustain + (1 - v.sustain) * std::exp(-(u - v.attack) / v.decayTau);
            heldLevel = amp;
        } else {
            amp = heldLevel * std::exp(-(u - held) / v.release);
        }
        const double vibrato = 1 + v.vibratoDepth * std::sin(kTwoPi * v.vibratoRate * u) *
                                       std::clamp((u - v.vibratoDelay) / 0.3, 0.0, 1.0);
        phase += kTwoPi * hz * vibrato / kSampleRate;
        const double index = v.indexEnd + (v.indexStart - v.indexEnd) * std::exp(-u / v.indexTau);
        bus.addPanned(first + k, level * amp * std::sin(phase + index * std::sin(v.ratio * phase)), pan);
    }
}

void renderPluck(Signal& bus, const PluckVoice& v, double start, double seconds, double hz,
                 double level, double pan, Rng& rng) {
    const double held = seconds * v.legato;
    const auto frames = Signal::framesFor(held + 7 * v.release);
    const double period = kSampleRate / hz;
    const double loss = std::pow(10.0, -3.0 / (v.decay * hz));  // per trip round the string
    std::vector<double> y(frames, 0.0);
    const auto at = [&y](double pos) {  // linear interpolation into the past
        if (pos < 0) return 0.0;
        const auto i = static_cast<std::size_t>(pos);
        const double f = pos - i;
        return y[i] * (1 - f) + (i + 1 < y.size() ? y[i + 1] : 0.0) * f;
    };
    double excite = 0;
    const auto first = Signal::framesFor(start);
    for (std::size_t n = 0; n < frames; ++n) {
        double input = 0;
        if (n < period) {
            excite += v.brightness * (rng.bipolar() - excite);
            input = excite;
        }
        // The two-tap average adds half a sample of delay, so read half a sample later.
        y[n] = input + loss * 0.5 * (at(n - period + 0.5) + at(n - period - 0.5));
        const double u = static_cast<double>(n) / kSampleRate;
        const double damp = u < held ? 1.0 : std::exp(-(u - held) / v.release);
        bus.addPanned(first + n, level * damp * y[n], pan);
    }
}

void renderPad(Signal& bus, const PadVoice& v, double start, double seconds, double hz, double level,
               double pan) {
    const auto first = Signal::framesFor(start);
    Saw saws[3];
    const double detune[3] = {-0.0045, 0.0, 0.0052};
    for (int i = 0; i < 3; ++i) saws[i].setPhase(0.31 * i);
    Biquad filter(Biquad::Kind::LowPass, v.cutoff, 0.7);
    for (std::size_t k = 0; k < Signal::framesFor(seconds + 7 * v.release); ++k) {
        const double u = static_cast<double>(k) / kSampleRate;
        const double rise = std::min(1.0, u / v.attack);
        const double amp = u < seconds ? rise : std::min(1.0, seconds / v.attack) * std::exp(-(u - seconds) / v.release);
        double raw = 0;
        for (int i = 0; i < 3; ++i) raw += saws[i].next(hz * (1 + detune[i]));
        bus.addPanned(first + k, level * amp * filter.process(raw / 3), pan);
    }
}

enum class Drum { Kick, Snare, Hat, Shaker, Crash };

void renderDrum(Signal& bus, Drum drum, double start, double level, Rng& rng) {
    const auto first = Signal::framesFor(start);
    struct Shape { double tau, pan; Biquad filter; };  // tau: decay time constant, seconds
    Shape shape{0.1, 0.0, {}};
    switch (drum) {
    case Drum::Kick: shape = {0.22, 0.0, {}}; break;
    case Drum::Snare: shape = {0.07, -0.1, Biquad(Biquad::Kind::BandPass, 1900, 0.8)}; break;
    case Drum::Hat: shape = {0.018, 0.3, Biquad(Biquad::Kind::HighPass, 7500, 0.7)}; break;
    case Drum::Shaker: shape = {0.035, -0.3, Biquad(Biquad::Kind::BandPass, 5500, 1.2)}; break;
    case Drum::Crash: shape = {0.6, 0.2, Biquad(Biquad::Kind::HighPass, 4000, 0.6)}; break;
    }
    double phase = 0;
    for (std::size_t k = 0; k < Signal::framesFor(8 * shape.tau); ++k) {  // until -70 dB
        const double u = static_cast<double>(k) / kSampleRate;
        const double decay = std::exp(-u / shape.tau);
        double x = 0;
        switch (drum) {
        case Drum::Kick:
            phase += kTwoPi * (45 + 105 * std::exp(-u / 0.035)) / kSampleRate;
            x = std::sin(phase) * decay * std::min(1.0, u / 0.001);
            break;
        case Drum::Snare:
            phase += kTwoPi * 190 / kSampleRate;
            x = shape.filter.process(rng.bipolar()) * decay + 0.4 * std::sin(phase) * std::exp(-u / 0.04);
            break;
        case Drum::Hat: x = shape.filter.process(rng.bipolar()) * decay; break;
        case Drum::Shaker:
            x = shape.filter.process(rng.bipolar()) * std::min(1.0, u / 0.012) * decay;
            break;
        case Drum::Crash: x = shape.filter.process(rng.bipolar()) * decay; break;
        }
        bus.addPanned(first + k, level * x, shape.pan);
    }
}

// ---------------------------------------------------------------------------------------------
// Effects

// Ping-pong echo: repeats alternate left and right and lose their top end as they fade.
void pingPongEcho(Signal& s, double delaySeconds, double feedback, double mix) {
    const auto delay = Signal::framesFor(delaySeconds);
    std::vector<double> left(delay, 0.0), right(delay, 0.0);
    double tone = 0;
    for (std::size_t i = 0, slot = 0; i < s.frames(); ++i, slot = (slot + 1) % delay) {
        const double outL = left[slot], outR = right[slot];
        const double in = 0.5 * (s.channels[0][i] + s.channels[1][i]);
        tone += 0.35 * (outR - tone);
        left[slot] = in + feedback * tone;
        right[slot] = outL;
        s.channels[0][i] += mix * outL;
        s.channels[1][i] += mix * outR;
    }
}

// Schroeder-Moorer reverb in the Freeverb layout: eight damped combs and four all-passes per
// side, the right side's delays slightly longer for width.
class Reverb {
public:
    Reverb(double room, double damping) {
        const int combs[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
        const int allpasses[] = {556, 441, 341, 225};
        for (int side = 0; side < 2; ++side) {
            for (int length : combs) comb_[side].push_back({std::vector<double>(length + 23 * side), 0, 0});
            for (int length : allpasses) allpass_[side].push_back({std::vector<double>(length + 23 * side), 0, 0});
        }
        feedback_ = 0.7 + 0.28 * room;
        damping_ = 0.4 * damping;
    }

    // Returns the wet signal only.
    Signal process(const Signal& in) {
        Signal out(2, in.seconds());
        for (std::size_t i = 0; i < in.frames(); ++i) {
            const double input = 0.015 * (in.channels[0][i] + in.channels[1][i]);
            for (int side = 0; side < 2; ++side) {
                double sum = 0;
                for (auto& c : comb_[side]) {
                    const double y = c.buffer[c.index];
                    c.store = y * (1 - damping_) + c.store * damping_;
                    c.buffer[c.index] = input + c.store * feedback_;
                    c.index = (c.index + 1) % c.buffer.size();
                    sum += y;
                }
                for (auto& a : allpass_[side]) {
                    const double y = a.buffer[a.index];
                    a.buffer[a.index] = sum + y * 0.5;
                    a.index = (a.index + 1) % a.buffer.size();
                    sum = y - sum;
                }
                out.channels[side][i] = sum;
            }
        }
        return out;
    }

private:
    struct Line {
        std::vector<double> buffer;
        std::size_t index;
        double store;
    };
    std::vector<Line> comb_[2], allpass_[2];
    double feedback_, damping_;
};

// Sets the mix to a common loudness, then holds its peaks under `ceilingDb` with a look-ahead
// limiter: the gain starts to dip a few milliseconds before a peak and recovers slowly, so the
// tunes sound equally loud without clipping or audible pumping.
void master(Signal& s, double rmsDb, double ceilingDb) {
    double sum = 0;
    for (const auto& ch : s.channels)
        for (double v : ch) sum += v * v;
    const double gain = dbToGain(rmsDb) / std::sqrt(sum / (s.channels.size() * s.frames()));
    const double ceiling = dbToGain(ceilingDb);
    const std::size_t n = s.frames();
    const auto ahead = Signal::framesFor(0.005);
    const double recover = 1.0 / Signal::framesFor(0.08);

    std::vector<double> need(n);  // largest gain each frame may take
    for (std::size_t i = 0; i < n; ++i) {
        double peak = 0;
        for (const auto& ch : s.channels) peak = std::max(peak, std::abs(ch[i]) * gain);
        need[i] = peak > ceiling ? ceiling / peak : 1.0;
    }
    // Sliding minimum over [i - ahead, i + ahead], then instant dips with a slow recovery,
    // then a moving average over `ahead` frames that still stays under every peak's need.
    std::vector<double> held(n);
    std::deque<std::size_t> window;
    for (std::size_t j = 0; j < n + ahead; ++j) {
        if (j < n) {
            while (!window.empty() && need[window.back()] >= need[j]) window.pop_back();
            window.push_back(j);
        }
        if (j < ahead) continue;
        const std::size_t i = j - ahead;
        while (window.front() + ahead < i) window.pop_front();
        held[i] = need[window.front()];
    }
    double level = 1.0;
    double windowSum = static_cast<double>(ahead + 1);  // frames before the start count as 1
    std::vector<double> smooth(n);
    for (std::size_t i = 0; i < n; ++i) {
        level = std::min(held[i], level + (1.0 - level) * recover);
        smooth[i] = level;
        windowSum += level - (i > ahead ? smooth[i - ahead - 1] : 1.0);
        const double g = windowSum / static_cast<double>(ahead + 1);
        for (auto& ch : s.channels) ch[i] *= gain * g;
    }
}

// ---------------------------------------------------------------------------------------------
// Songs

using Voice = std::variant<FmVoice, PluckVoice, PadVoice>;

struct Layer {
    Voice voice;
    int transpose;  // semitones
    double level;
};

struct Section {
    std::string chords;
    std::string melody;
    // Which parts play: m melody (first layer), M melody (all layers), b bass, c chords,
    // a arpeggio, p pad, d drums; h turns the bar into one held final chord.
    const char* parts;
};

struct DrumLine {
    Drum drum;
    const char* pattern;  // one bar, one character a sixteenth: x hit, o soft hit, . nothing
    double level;
};

struct Song {
    const char* name;
    double bpm;
    int stepsPerBar;
    double swing;  // where the off-beat eighth falls inside the beat; 0.5 is straight
    std::vector<Layer> melody;
    Voice bass;
    const char* bassPattern;  // R root, F fifth, O octave, T third; '-' holds, '.' rests
    double bassLevel;
    Voice chords;
    const char* chordPattern;  // x strike, o soft strike, '-' holds, '.' rests
    int chordCentre;
    double chordLevel;
    Voice arpeggio;
    const char* arpeggioPattern;  // digits 0..6 (see arpeggioNote), '-' holds, '.' rests
    int arpeggioFloor;
    double arpeggioLevel;
    PadVoice pad;
    double padLevel;
    std::vector<DrumLine> drums;
    double echoSteps, echoFeedback, echoMix;
    double room, damping, reverbMix;
    std::vector<Section> sections;
    std::uint64_t seed;
};

// Length of the note starting at `step` in a pattern: up to the next character that is not '-'.
int heldLength(std::string_view pattern, int step) {
    int end = step + 1;
    while (end < static_cast<int>(pattern.size()) && pattern[end] == '-') ++end;
    return end - step;
}

class Renderer {
public:
    explicit Renderer(const Song& song) : song_(song), rng_(song.seed) {}

    Signal render() {
        int bars = 0;
        for (const Section& section : song_.sections) bars += static_cast<int>(splitBars(section.chords).size());
        const double tail = 4.0;
        const double seconds = stepTime(bars * song_.stepsPerBar) + tail;
        // One track a part, so each part's level can be reported; the bass and kick stay out of
        // the reverb to keep the low end clean.
        Signal melody(2, seconds), bass(2, seconds), chords(2, seconds), arpeggio(2, seconds),
            pad(2, seconds), kick(2, seconds), drums(2, seconds);

        int step = 0;
        for (const Section& section : song_.sections) {
            if (splitBars(section.melody).size() != splitBars(section.chords).size())
                fail("melody and chords differ in length: " + section.chords);
            const auto chordEvents = parseChords(section.chords, step, song_.stepsPerBar);
            const auto notes = parseMelody(section.melody, step, song_.stepsPerBar);
            const std::string parts = section.parts;
            const auto has = [&parts](char part) { return parts.find(part) != std::string::npos; };
            const bool hold = has('h');
            if (has('m') || has('M')) {
                const std::size_t layers = has('M') ? song_.melody.size() : 1;
                for (std::size_t l = 0; l < layers; ++l)
                    for (const NoteEvent& n : notes) playMelody(melody, song_.melody[l], n);
            }
            for (const ChordEvent& chord : chordEvents) {
                if (has('b')) playBass(bass, chord, hold);
                if (has('c')) playChords(chords, chord, hold);
                if (has('a')) playArpeggio(arpeggio, chord, hold);
                if (has('p')) playPad(pad, chord);
            }
            const int sectionSteps = static_cast<int>(splitBars(section.chords).size()) * song_.stepsPerBar;
            if (has('d')) playDrums(kick, drums, step, sectionSteps, hold);
            step += sectionSteps;
        }

        pingPongEcho(melody, song_.echoSteps * stepSeconds(), song_.echoFeedback, song_.echoMix);
        levels("melody", melody);
        levels("bass", bass);
        levels("chords", chords);
        levels("arpeggio", arpeggio);
        levels("pad", pad);
        levels("kick", kick);
        levels("drums", drums);
        Signal mix(2, seconds);
        mixInto(mix, {&melody, &chords, &arpeggio, &pad, &drums}, 1.0);
        const Signal wet = Reverb(song_.room, song_.damping).process(mix);
        levels("reverb", wet);
        mixInto(mix, {&bass, &kick}, 1.0);
        mixInto(mix, {&wet}, song_.reverbMix);
        return mix;
    }

private:
    double stepSeconds() const { return 60.0 / song_.bpm / 4.0; }

    // Start time of a sixteenth, with swing: the off-beat eighth moves later and the two
    // halves of the beat stretch and shrink to fit.
    double stepTime(double step) const {
        const double beat = std::floor(step / 4);
        const double inBeat = (step - beat * 4) / 4;
        const double s = song_.swing;
        const double shifted = inBeat <= 0.5 ? inBeat * 2 * s : s + (inBeat - 0.5) * 2 * (1 - s);
        return (beat + shifted) * 4 * stepSeconds();
    }

    // A human player is never exactly on the grid nor exactly even.
    double startOf(int step) { return stepTime(step) + rng_.range(0.0, 0.006); }
    double accent(int step) {
        const double strong = step % song_.stepsPerBar == 0 ? 1.0 : step % 4 == 0 ? 0.92 : 0.84;
        return strong * rng_.range(0.92, 1.0);
    }
    double secondsOf(int step, int length) const { return stepTime(step + length) - stepTime(step); }

    void play(Signal& bus, const Voice& voice, double start, double seconds, int pitch, double level, double pan) {
        const double hz = midiToHz(pitch);
        if (const auto* fm = std::get_if<FmVoice>(&voice)) renderFm(bus, *fm, start, seconds, hz, level, pan);
        else if (const auto* pluck = std::get_if<PluckVoice>(&voice)) renderPluck(bus, *pluck, start, seconds, hz, level, pan, rng_);
        else renderPad(bus, std::get<PadVoice>(voice), start, seconds, hz, level, pan);
    }

    void playMelody(Signal& bus, const Layer& layer, const NoteEvent& n) {
        play(bus, layer.voice, startOf(n.step), secondsOf(n.step, n.length), n.pitch + layer.transpose,
             layer.level * accent(n.step), 0.0);
    }

    // Walks a one-bar pattern over the part of the bar a chord covers; `onNote` gets the
    // pattern character, the step and the length. A chord that changes while a note is held
    // starts a fresh note, so no part keeps sounding the previous harmony.
    template <typename OnNote>
    void walk(std::string_view pattern, const ChordEvent& chord, OnNote onNote) {
        const int bar = song_.stepsPerBar;
        if (static_cast<int>(pattern.size()) != bar) fail("pattern \"" + std::string(pattern) + "\" is not one bar");
        for (int step = chord.step; step < chord.step + chord.length; ++step) {
            const int at = step % bar;
            char symbol = pattern[at];
            if (symbol == '.') continue;
            if (symbol == '-') {
                if (step != chord.step) continue;
                int back = at;  // restart the held note under the new chord
                while (back > 0 && pattern[back] == '-') --back;
                symbol = pattern[back];
                if (symbol == '.' || symbol == '-') continue;
            }
            const int length = std::min(heldLength(pattern, at), chord.step + chord.length - step);
            onNote(symbol, step, length);
        }
    }

    void playBass(Signal& bus, const ChordEvent& chord, bool hold) {
        const auto& iv = chord.chord.intervals;
        const int root = rootAbove(chord.chord, 36);
        if (hold) {
            play(bus, song_.bass, startOf(chord.step), secondsOf(chord.step, chord.length), root, song_.bassLevel, 0.0);
            return;
        }
        walk(song_.bassPattern, chord, [&](char symbol, int step, int length) {
            int pitch = root;
            if (step != chord.step) {
                if (symbol == 'F') pitch = root + iv[2];
                else if (symbol == 'O') pitch = root + 12;
                else if (symbol == 'T') pitch = root + iv[1];
            }
            play(bus, song_.bass, startOf(step), secondsOf(step, length), pitch, song_.bassLevel * accent(step), 0.0);
        });
    }

    void playChords(Signal& bus, const ChordEvent& chord, bool hold) {
        const auto strike = [&](int step, int length, double level) {
            const double start = startOf(step);
            int k = 0;
            for (int pitch : voicing(chord.chord, song_.chordCentre))  // a quick strum, low to high
                play(bus, song_.chords, start + 0.008 * k++, secondsOf(step, length), pitch, level, -0.35);
        };
        if (hold) {
            strike(chord.step, chord.length, song_.chordLevel);
            return;
        }
        walk(song_.chordPattern, chord, [&](char symbol, int step, int length) {
            strike(step, length, song_.chordLevel * accent(step) * (symbol == 'o' ? 0.6 : 1.0));
        });
    }

    void playArpeggio(Signal& bus, const ChordEvent& chord, bool hold) {
        if (hold) {
            for (int degree : {0, 2, 4})
                play(bus, song_.arpeggio, startOf(chord.step) + 0.03 * degree, secondsOf(chord.step, chord.length),
                     arpeggioNote(chord.chord, degree, song_.arpeggioFloor), song_.arpeggioLevel, 0.35);
            return;
        }
        walk(song_.arpeggioPattern, chord, [&](char symbol, int step, int length) {
            play(bus, song_.arpeggio, startOf(step), secondsOf(step, length),
                 arpeggioNote(chord.chord, symbol - '0', song_.arpeggioFloor), song_.arpeggioLevel * accent(step), 0.35);
        });
    }

    void playPad(Signal& bus, const ChordEvent& chord) {
        int k = 0;
        for (int pitch : voicing(chord.chord, 60)) {
            const double pan = k++ % 2 ? 0.5 : -0.5;
            play(bus, song_.pad, stepTime(chord.step), secondsOf(chord.step, chord.length), pitch, song_.padLevel, pan);
        }
    }

    void playDrums(Signal& kick, Signal& drums, int first, int steps, bool hold) {
        for (int step = first; step < first + steps; ++step) {
            const int at = step % song_.stepsPerBar;
            if (hold) {
                if (at == 0) {
                    renderDrum(kick, Drum::Kick, stepTime(step), 0.5, rng_);
                    renderDrum(drums, Drum::Crash, stepTime(step), 0.3, rng_);
                }
                continue;
            }
            for (const DrumLine& line : song_.drums) {
                if (static_cast<int>(std::strlen(line.pattern)) != song_.stepsPerBar) fail("drum pattern is not one bar");
                const char hit = line.pattern[at];
                if (hit == '.') continue;
                const double level = line.level * (hit == 'o' ? 0.55 : 1.0) * rng_.range(0.85, 1.0);
                renderDrum(line.drum == Drum::Kick ? kick : drums, line.drum, startOf(step), level, rng_);
            }
        }
    }

    static void mixInto(Signal& mix, std::initializer_list<const Signal*> tracks, double gain) {
        for (const Signal* track : tracks)
            for (int c = 0; c < 2; ++c)
                for (std::size_t i = 0; i < mix.frames(); ++i) mix.channels[c][i] += gain * track->channels[c][i];
    }

    static void levels(const char* name, const Signal& s) {
        double sum = 0;
        for (const auto& ch : s.channels)
            for (double v : ch) sum += v * v;
        std::printf("  %-11s rms %6.1f dB  peak %6.1f dB\n", name,
                    10 * std::log10(sum / (2.0 * s.frames()) + 1e-30), 20 * std::log10(peakOf(s) + 1e-30));
    }

    const Song& song_;
    Rng rng_;
};

// ---------------------------------------------------------------------------------------------
// Voices and tunes

const FmVoice kPluckLead{1.0, 2.2, 0.5, 0.15, 0.003, 0.35, 0.3, 0.07, 0.004, 5.5, 0.2, 0.85};
const FmVoice kGlockenspiel{4.0, 1.2, 0.05, 0.25, 0.001, 0.5, 0.0, 0.3, 0.0, 5.0, 0.0, 1.0};
const FmVoice kSoftFlute{1.0, 0.5, 0.3, 0.3, 0.07, 0.5, 0.8, 0.25, 0.005, 4.8, 0.35, 0.98};
const FmVoice kElectricPiano{1.0, 1.6, 0.2, 0.5, 0.002, 0.9, 0.15, 0.4, 0.0, 5.0, 0.0, 1.0};
const FmVoice kBouncyBass{1.0, 1.8, 0.4, 0.08, 0.004, 0.3, 0.5, 0.05, 0.0, 5.0, 0.0, 0.9};
const FmVoice kRoundBass{1.0, 0.6, 0.25, 0.15, 0.015, 0.8, 0.6, 0.15, 0.0, 5.0, 0.0, 0.95};
const FmVoice kOrgan{2.0, 0.3, 0.3, 1.0, 0.05, 1.0, 0.9, 0.2, 0.0, 5.0, 0.0, 1.0};
const PluckVoice kGuitarChop{0.55, 0.6, 0.04, 0.8};
const PluckVoice kHarp{0.45, 2.5, 0.5, 1.0};
const PadVoice kWarmPad{1200, 0.6, 1.0};
const PadVoice kStrings{1800, 0.5, 0.9};

// A light, bouncing, swung tune in G major.
Song wordOne() {
    // The verse comes three times: its first half stays, its second half has two endings.
    const std::string verseChords = "G | Em | C | D7 | G | Em | Am D7 | G";
    const std::string verse =
        "d5:2 b4:2 d5:2 g5:4 f#5:2 g5:2 a5:2 | b5:4 g5:2 e5:2 g5:4 b4:4 |"
        "c5:2 e5:2 g5:2 e5:2 c6:4 b5:2 a5:2 | a5:4 f#5:2 d5:2 c5:2 d5:2 f#5:4 |";
    const std::string openEnding =
        "g5:2 d5:2 b4:2 d5:2 g5:4 a5:2 b5:2 | b5:2 a5:2 g5:2 b5:2 e5:6 g5:2 |"
        "a5:2 c6:2 e5:2 a5:2 f#5:2 a5:2 c6:2 f#5:2 | g5:6 d5:2 g5:4 r:4";
    const std::string closedEnding =
        "b5:2 a5:2 g5:2 d5:2 b4:2 d5:2 g5:2 b5:2 | e6:4 d6:2 b5:2 g5:4 e5:4 |"
        "c6:4 a5:4 a5:2 f#5:2 d5:2 f#5:2 | g5:8 r:8";
    return Song{
        .name = "Wordone", .bpm = 132, .stepsPerBar = 16, .swing = 0.6,
        .melody = {{kPluckLead, 0, 0.5}, {kGlockenspiel, 12, 0.12}},
        .bass = kBouncyBass, .bassPattern = "R-....O.F-....T.", .bassLevel = 0.45,
        .chords = kGuitarChop, .chordPattern = "....x-..o...x-..", .chordCentre = 62, .chordLevel = 0.8,
        .arpeggio = kElectricPiano, .arpeggioPattern = "", .arpeggioFloor = 48, .arpeggioLevel = 0,
        .pad = {1000, 0.25, 0.4}, .padLevel = 0.12,
        .drums = {{Drum::Kick, "x.......x.....o.", 0.4},
                  {Drum::Snare, "....x.......x...", 0.55},
                  {Drum::Hat, "o.x.o.x.o.x.o.x.", 0.3}},
        .echoSteps = 3, .echoFeedback = 0.3, .echoMix = 0.22,
        .room = 0.5, .damping = 0.5, .reverbMix = 0.18,
        .sections = {
            {"G | D7", "r:16 | r:16", "bcd"},
            {verseChords, verse + openEnding, "mbcd"},
            {verseChords, verse + closedEnding, "Mbcd"},
            {"C | C | G | G | A7 | A7 | D | D7",
             "e5:2 g5:2 c6:6 b5:2 c6:2 e6:2 | d6:4 c6:2 g5:2 e5:8 |"
             "d5:2 g5:2 b5:6 a5:2 b5:2 d6:2 | c6:4 b5:2 g5:2 d5:8 |"
             "e5:2 a5:2 c#6:6 b5:2 c#6:2 e6:2 | e6:4 c#6:2 a5:2 g5:8 |"
             "f#5:2 a5:2 d6:6 c#6:2 d6:2 f#6:2 | e6:2 d6:2 c6:2 a5:2 f#5:2 e5:2 d5:4",
             "mbcpd"},
            {verseChords, verse + closedEnding, "Mbcd"},
            {"C | D7", "e5:4 g5:4 c6:4 e6:4 | d6:4 c6:4 a5:4 f#5:4", "Mbcpd"},
            {"G", "g5:16", "Mbcphd"},
        },
        .seed = 101,
    };
}

// A calm waltz in E flat major: flute over a rippling electric piano.
Song wordTwo() {
    // The theme returns after the middle part with a closing last bar.
    const std::string themeChords = "Eb | Gm | Ab | Bb | Eb | Cm | Ab Bb | Eb";
    const std::string theme =
        "bb4:4 eb5:4 g5:4 | bb5:8 g5:4 | c6:6 bb5:2 ab5:4 | f5:6 d5:2 bb4:4 |"
        "eb5:4 g5:4 bb5:4 | c6:8 eb6:4 | eb6:3 c6:3 d6:3 bb5:3 |";
    return Song{
        .name = "Wordtwo", .bpm = 76, .stepsPerBar = 12, .swing = 0.5,
        .melody = {{kSoftFlute, 0, 0.36}, {kGlockenspiel, 12, 0.08}},
        .bass = kRoundBass, .bassPattern = "R-------F---", .bassLevel = 0.26,
        .chords = kGuitarChop, .chordPattern = "", .chordCentre = 60, .chordLevel = 0,
        .arpeggio = kElectricPiano, .arpeggioPattern = "0-2-3-4-3-2-", .arpeggioFloor = 48, .arpeggioLevel = 0.17,
        .pad = kWarmPad, .padLevel = 0.09,
        .drums = {{Drum::Kick, "o...........", 0.35}, {Drum::Shaker, "o.x.o.x.o.x.", 0.7}},
        .echoSteps = 6, .echoFeedback = 0.28, .echoMix = 0.2,
        .room = 0.75, .damping = 0.55, .reverbMix = 0.3,
        .sections = {
            {"Eb | Abmaj7", "r:12 | r:12", "ap"},
            {themeChords, theme + "g5:12", "mbapd"},
            {"Abmaj7 | Bb | Gm7 | Cm | Fm7 | Bb | Abmaj7 | Bb7",
             "eb5:4 g5:4 c6:4 | d6:8 c6:2 bb5:2 | bb5:6 f5:2 g5:4 | g5:4 eb5:4 c5:4 |"
             "ab5:6 g5:2 f5:4 | d5:4 f5:4 bb5:4 | c6:6 bb5:2 ab5:2 g5:2 | f5:8 r:4",
             "mbapd"},
            {themeChords, theme + "eb5:12", "Mbapd"},
            {"Abmaj7", "c6:6 bb5:3 ab5:3", "mbap"},
            {"Eb", "g5:12", "mbaph"},
        },
        .seed = 202,
    };
}

// The welcome theme in D major: a bell tune doubled by a soft flute over harp and strings.
Song wordThree() {
    // The theme's first six bars come back after the middle part, then it closes on the tonic.
    const std::string theme =
        "f#5:6 e5:2 d5:4 a5:4 | b5:8 a5:4 g5:4 | f#5:6 g5:2 f#5:4 d5:4 | e5:12 r:4 |"
        "d6:6 c#6:2 b5:4 g5:4 | a5:6 b5:2 a5:4 f#5:4 |";
    return Song{
        .name = "Wordthree", .bpm = 100, .stepsPerBar = 16, .swing = 0.5,
        .melody = {{kGlockenspiel, 0, 0.4}, {kSoftFlute, -12, 0.22}},
        .bass = kRoundBass, .bassPattern = "R-------R---F---", .bassLevel = 0.25,
        .chords = kGuitarChop, .chordPattern = "", .chordCentre = 60, .chordLevel = 0,
        .arpeggio = kHarp, .arpeggioPattern = "0-2-3-4-5-4-3-2-", .arpeggioFloor = 50, .arpeggioLevel = 0.75,
        .pad = kStrings, .padLevel = 0.08,
        .drums = {{Drum::Kick, "x.......x.x.....", 0.38},
                  {Drum::Snare, "....o.......o...", 0.7},
                  {Drum::Hat, "..o...o...o...o.", 0.45}},
        .echoSteps = 6, .echoFeedback = 0.3, .echoMix = 0.2,
        .room = 0.7, .damping = 0.5, .reverbMix = 0.26,
        .sections = {
            {"D | G", "r:16 | r:16", "ap"},
            {"D | G | Bm | A | G | D | Em7 | A", theme + "g5:4 b5:4 e6:4 d6:4 | c#6:4 b5:4 a5:8", "mbap"},
            {"Bm | G | D | A | Bm | G | Em | A7",
             "d6:4 c#6:4 b5:8 | d6:4 b5:4 g5:8 | a5:4 f#5:4 d5:4 f#5:4 | e5:4 a5:4 c#6:8 |"
             "f#6:4 e6:4 d6:8 | g6:4 f#6:4 d6:4 b5:4 | e6:4 d6:2 b5:2 g5:8 | e6:4 c#6:4 a5:4 g5:4",
             "Mbapd"},
            {"D | G | Bm | A | G | D | Em7 A | D", theme + "g5:4 b5:4 a5:4 c#6:4 | d6:12 r:4", "Mbapd"},
            {"D", "d6:16", "Mbaphd"},
        },
        .seed = 303,
    };
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: make_music <output folder>\n");
        return 2;
    }
    for (const Song& song : {wordOne(), wordTwo(), wordThree()}) {
        std::printf("%s\n", song.name);
        Signal s = Renderer(song).render();
        master(s, -18.0, -1.5);
        finishEdges(s, 0.005, 2.0);
        const std::string path = std::string(argv[1]) + "/" + song.name + ".wav";
        if (!writeWav(path, s)) fail("cannot write " + path);
        report(song.name, s);
    }
    return 0;
}
