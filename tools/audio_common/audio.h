// Small synthesis kit shared by the sound-effect and music generators: a deterministic noise
// source, biquad filters, a band-limited sawtooth, finishing steps (fades, DC, peak level) and a
// 16-bit PCM WAV writer. Header-only so each generator stays a standalone program.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <numbers>
#include <string>
#include <vector>

namespace audio {

constexpr int kSampleRate = 44100;
constexpr double kTwoPi = 2.0 * std::numbers::pi;

// One vector per channel (1 = mono, 2 = stereo: left, right), samples nominally in -1..1.
struct Signal {
    std::vector<std::vector<double>> channels;

    Signal(int channelCount, double seconds)
        : channels(channelCount, std::vector<double>(framesFor(seconds), 0.0)) {}

    static std::size_t framesFor(double seconds) {
        return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
    }
    std::size_t frames() const { return channels.front().size(); }
    double seconds() const { return static_cast<double>(frames()) / kSampleRate; }

    // Adds a mono sample at a stereo position (-1 left .. +1 right, equal power).
    void addPanned(std::size_t frame, double value, double pan) {
        if (frame >= frames()) return;
        if (channels.size() == 1) {
            channels[0][frame] += value;
            return;
        }
        const double angle = (pan + 1.0) * std::numbers::pi / 4.0;
        channels[0][frame] += value * std::cos(angle);
        channels[1][frame] += value * std::sin(angle);
    }
};

// xorshift64*: the same noise on every platform and every run, so regenerated files are identical.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed ? seed : 0x9E3779B97F4A7C15ull) {}
    double uniform() {  // 0 .. 1
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return static_cast<double>((state_ * 0x2545F4914F6CDD1Dull) >> 11) * 0x1.0p-53;
    }
    double bipolar() { return uniform() * 2.0 - 1.0; }
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }

private:
    std::uint64_t state_;
};

inline double midiToHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }
inline double dbToGain(double db) { return std::pow(10.0, db / 20.0); }

// Biquad after the well-known audio-EQ cookbook formulas; coefficients may be changed per sample
// for swept filters, the state carries over.
class Biquad {
public:
    enum class Kind { LowPass, HighPass, BandPass };

    Biquad() = default;
    Biquad(Kind kind, double hz, double q) { set(kind, hz, q); }

    void set(Kind kind, double hz, double q) {
        hz = std::clamp(hz, 10.0, kSampleRate * 0.45);
        const double w = kTwoPi * hz / kSampleRate;
        const double alpha = std::sin(w) / (2.0 * q);
        const double c = std::cos(w);
        double b0 = 0, b1 = 0, b2 = 0;
        switch (kind) {
        case Kind::LowPass: b0 = (1 - c) / 2; b1 = 1 - c; b2 = b0; break;
        case Kind::HighPass: b0 = (1 + c) / 2; b1 = -(1 + c); b2 = b0; break;
        case Kind::BandPass: b0 = alpha; b1 = 0; b2 = -alpha; break;  // 0 dB at the centre
        }
        const double a0 = 1 + alpha;
        b0_ = b0 / a0; b1_ = b1 / a0; b2_ = b2 / a0;
        a1_ = -2 * c / a0; a2_ = (1 - alpha) / a0;
    }

    double process(double x) {
        const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_; x1_ = x; y2_ = y1_; y1_ = y;
        return y;
    }

private:
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Sawtooth with polyBLEP edge smoothing, so swept and high notes do not alias into whistles.
class Saw {
public:
    double next(double hz) {
        const double dt = hz / kSampleRate;
        double value = 2.0 * phase_ - 1.0;
        if (phase_ < dt) {
            const double t = phase_ / dt;
            value -= t + t - t * t - 1.0;
        } else if (phase_ > 1.0 - dt) {
            const double t = (phase_ - 1.0) / dt;
            value -= t * t + t + t + 1.0;
        }
        phase_ += dt;
        if (phase_ >= 1.0) phase_ -= 1.0;
        return value;
    }
    void setPhase(double phase) { phase_ = phase; }

private:
    double phase_ = 0.0;
};

// Raised-cosine fade at both ends, then the mean taken out in proportion to that same window, so
// the file starts and ends at exactly zero and carries no DC offset.
inline void finishEdges(Signal& s, double fadeIn, double fadeOut) {
    const std::size_t n = s.frames();
    const auto inFrames = std::max<std::size_t>(1, Signal::framesFor(fadeIn));
    const auto outFrames = std::max<std::size_t>(1, Signal::framesFor(fadeOut));
    std::vector<double> window(n, 1.0);
    for (std::size_t i = 0; i < n; ++i) {
        if (i < inFrames)
            window[i] *= 0.5 - 0.5 * std::cos(std::numbers::pi * i / inFrames);
        if (n - 1 - i < outFrames)
            window[i] *= 0.5 - 0.5 * std::cos(std::numbers::pi * (n - 1 - i) / outFrames);
    }
    double windowSum = 0;
    for (double w : window) windowSum += w;
    for (auto& ch : s.channels) {
        double sum = 0;
        for (std::size_t i = 0; i < n; ++i) sum += (ch[i] *= window[i]);
        const double mean = sum / windowSum;
        for (std::size_t i = 0; i < n; ++i) ch[i] -= mean * window[i];
    }
}

inline double peakOf(const Signal& s) {
    double peak = 0;
    for (const auto& ch : s.channels)
        for (double v : ch) peak = std::max(peak, std::abs(v));
    return peak;
}

// Over every sample of every channel, silence included: what the loudness of a whole file is
// compared by.
inline double rmsOf(const Signal& s) {
    double sum = 0;
    for (const auto& ch : s.channels)
        for (double v : ch) sum += v * v;
    return std::sqrt(sum / static_cast<double>(s.channels.size() * s.frames()));
}

inline void scaleTo(Signal& s, double level, double target) {
    if (level <= 0) return;
    const double gain = target / level;
    for (auto& ch : s.channels)
        for (double& v : ch) v *= gain;
}

inline void normalisePeak(Signal& s, double dbfs) { scaleTo(s, peakOf(s), dbToGain(dbfs)); }
inline void normaliseRms(Signal& s, double dbfs) { scaleTo(s, rmsOf(s), dbToGain(dbfs)); }

inline std::int16_t toPcm16(double v) {
    return static_cast<std::int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767.0));
}

// Prints what a listener cannot check here: length, loudness, peak, DC offset and clipped samples.
inline void report(const std::string& name, const Signal& s) {
    double dc = 0;
    std::size_t clipped = 0;
    for (const auto& ch : s.channels) {
        double sum = 0;
        for (double v : ch) {
            sum += v;
            if (std::abs(toPcm16(v)) >= 32767) ++clipped;
        }
        dc = std::max(dc, std::abs(sum / ch.size()));
    }
    std::printf("%-16s %d ch  %6.3f s  rms %6.2f dBFS  peak %6.2f dBFS  dc %.1e  clipped %zu\n",
                name.c_str(), static_cast<int>(s.channels.size()), s.seconds(),
                20 * std::log10(rmsOf(s)), 20 * std::log10(peakOf(s)), dc, clipped);
}

// RIFF/WAVE, PCM format 1, 16 bits, little-endian regardless of the host.
inline bool writeWav(const std::string& path, const Signal& s) {
    std::ofstream out(path, std::ios::binary);
    if (!out) return false;
    const auto put = [&out](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
    };
    const std::uint32_t channels = static_cast<std::uint32_t>(s.channels.size());
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(s.frames() * channels * 2);
    out.write("RIFF", 4);
    put(36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    put(16, 4);
    put(1, 2);
    put(channels, 2);
    put(kSampleRate, 4);
    put(kSampleRate * channels * 2, 4);
    put(channels * 2, 2);
    put(16, 2);
    out.write("data", 4);
    put(dataBytes, 4);
    for (std::size_t i = 0; i < s.frames(); ++i)
        for (const auto& ch : s.channels)
            put(static_cast<std::uint16_t>(toPcm16(ch[i])), 2);
    return static_cast<bool>(out);
}

}  // namespace audio
