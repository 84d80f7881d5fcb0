/*
 * Turns notes into samples and samples into 16-bit wave files. addTone and addNoise find a note's
 * span, grow the signal to hold it and add their enveloped samples to what is there, so layers can
 * overlap. normalize belongs after the last layer, since a later addition would shift the peak it
 * has set. No state outlives a call: phase and noise state are local.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <numbers>

namespace assets {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Raised-cosine ramp: smooth at both ends, so the envelope itself adds no click.
double smoothRamp(double x) {
    // Without the clamp the cosine would fall again once the ramp is over.
    x = std::clamp(x, 0.0, 1.0);
    return 0.5 - 0.5 * std::cos(std::numbers::pi * x);
}

// Multiplies three independent factors, so an attack and release longer than the note overlap and
// lower its peak. Decay counts from the note's start: at t = decay the factor is about 0.37.
double envelopeAt(const Envelope& env, int i, int n) {
    const double t = static_cast<double>(i) / kSampleRate;
    const double remaining = static_cast<double>(n - i) / kSampleRate;
    double level = 1.0;
    if (env.attack > 0.0) level *= smoothRamp(t / env.attack);
    if (env.decay > 0.0) level *= std::exp(-t / env.decay);
    if (env.release > 0.0) level *= smoothRamp(remaining / env.release);
    return level;
}

double waveform(Voice voice, double phase, double hz) {
    switch (voice) {
    case Voice::Sine:
        return std::sin(phase);
    case Voice::SoftSquare: {
        // Few odd harmonics with gentle rolloff: a rounded, retro square.
        double sum = 0.0;
        // The limit is 9922.5 Hz: at 2000 Hz harmonics 1 and 3 sound, while 5 would reach 10000 Hz
        // and is dropped.
        for (int k = 1; k <= 9 && k * hz < kSampleRate * 0.45; k += 2)
            sum += std::sin(k * phase) / (k * std::sqrt(static_cast<double>(k)));
        return sum * 0.8;
    }
    case Voice::Triangle: {
        double sum = 0.0;
        double sign = 1.0;
        for (int k = 1; k <= 9 && k * hz < kSampleRate * 0.45; k += 2, sign = -sign)
            sum += sign * std::sin(k * phase) / (k * k);
        return sum * 8.0 / (std::numbers::pi * std::numbers::pi);
    }
    }
    return 0.0;
}

// Only ever grows, so a short note added late cannot cut off a longer one.
void ensureLength(Signal& out, int end) {
    if (static_cast<int>(out.size()) < end) out.resize(static_cast<std::size_t>(end), 0.0);
}

// Lowest byte first, whatever the machine's own order: 22050 (0x5622) is written as 22 56 00 00.
void putLE(std::ofstream& f, std::uint32_t value, int bytes) {
    for (int b = 0; b < bytes; ++b) f.put(static_cast<char>((value >> (8 * b)) & 0xFF));
}

}  // namespace

// Rounds, because a product such as 0.2 * 22050 may land just under the whole number and
// truncation would lose a sample.
int samplesFor(double seconds) {
    return static_cast<int>(std::lround(seconds * kSampleRate));
}

double noteHz(int midi) {
    return 440.0 * std::pow(2.0, (midi - 69) / 12.0);
}

void addTone(Signal& out, const Tone& tone) {
    const int first = samplesFor(tone.start);
    const int n = samplesFor(tone.length);
    ensureLength(out, first + n);
    // Phase is accumulated rather than computed from t, so glides stay continuous.
    double phase = 0.0;
    for (int i = 0; i < n; ++i) {
        const double progress = static_cast<double>(i) / n;
        // Equal times give equal musical intervals: halfway from 260 to 1040 Hz is 520 Hz.
        double hz = tone.toHz > 0.0 ? tone.fromHz * std::pow(tone.toHz / tone.fromHz, progress)
                                    : tone.fromHz;
        if (tone.vibratoDepth > 0.0) {
            const double t = static_cast<double>(i) / kSampleRate;
            hz *= std::pow(2.0, tone.vibratoDepth / 12.0 * std::sin(kTwoPi * tone.vibratoHz * t));
        }
        out[static_cast<std::size_t>(first + i)] +=
            tone.amplitude * envelopeAt(tone.envelope, i, n) * waveform(tone.voice, phase, hz);
        phase += kTwoPi * hz / kSampleRate;
        // Each voice uses whole multiples of the phase, so dropping a full turn leaves the
        // waveform unchanged.
        if (phase > kTwoPi) phase -= kTwoPi;
    }
}

void addNoise(Signal& out, const Noise& noise) {
    const int first = samplesFor(noise.start);
    const int n = samplesFor(noise.length);
    ensureLength(out, first + n);
    // Xorshift never leaves zero, so a zero seed is replaced.
    std::uint32_t state = noise.seed ? noise.seed : 1u;
    double filtered = 0.0;
    // The lower bound matters: at brightness 0 the filter would otherwise keep nothing of its
    // input and stay silent.
    const double keep = 1.0 - std::clamp(noise.brightness, 0.01, 1.0);
    for (int i = 0; i < n; ++i) {
        // xorshift32: our own deterministic source, identical on every build.
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        const double white = static_cast<double>(state) / 4294967295.0 * 2.0 - 1.0;
        filtered = keep * filtered + (1.0 - keep) * white;
        out[static_cast<std::size_t>(first + i)] +=
            noise.amplitude * envelopeAt(noise.envelope, i, n) * filtered;
    }
}

void normalize(Signal& signal, double peak) {
    double largest = 0.0;
    for (double s : signal) largest = std::max(largest, std::abs(s));
    // A silent or empty signal has no peak to scale from, and dividing by it would fail.
    if (largest <= 0.0) return;
    const double gain = peak / largest;
    for (double& s : signal) s *= gain;
}

bool writeWave(const std::filesystem::path& path, const Signal& signal) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    if (!f) return false;
    const auto dataBytes = static_cast<std::uint32_t>(signal.size() * 2);
    f.write("RIFF", 4);
    // 36 is the rest of the header: 4 bytes of "WAVE", 24 of format chunk and 8 of data header.
    putLE(f, 36 + dataBytes, 4);
    f.write("WAVE", 4);
    f.write("fmt ", 4);
    putLE(f, 16, 4);                 // fmt chunk size
    putLE(f, 1, 2);                  // PCM
    putLE(f, 1, 2);                  // mono
    putLE(f, kSampleRate, 4);
    putLE(f, kSampleRate * 2, 4);    // byte rate
    putLE(f, 2, 2);                  // block align
    putLE(f, 16, 2);                 // bits per sample
    f.write("data", 4);
    putLE(f, dataBytes, 4);
    for (double s : signal) {
        const double clipped = std::clamp(s, -1.0, 1.0);
        const auto value = static_cast<std::int16_t>(std::lround(clipped * 32767.0));
        putLE(f, static_cast<std::uint16_t>(value), 2);
    }
    // Flushing first brings out errors still held in the buffer; earlier write failures stay set
    // in the stream, so one check covers them.
    return static_cast<bool>(f.flush());
}

}  // namespace assets
