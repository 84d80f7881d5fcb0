// Small additive synthesizer and wave-file writer for the program's sounds.
// Plain C++ on purpose: the sounds need nothing from the toolkit, and a build
// made twice gives the same bytes (no clock, no global random source).
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace assets {

inline constexpr int kSampleRate = 22050;

// Mono signal, nominal range [-1, 1]; clipped and rounded to 16-bit when written.
using Signal = std::vector<double>;

int samplesFor(double seconds);

// Frequency of a MIDI note number (69 = A4 = 440 Hz).
double noteHz(int midi);

enum class Voice {
    Sine,
    SoftSquare,  // odd harmonics, kept below Nyquist so sweeps do not alias
    Triangle,
};

// Attack rises from exactly zero, release falls to exactly zero at the note's end,
// so every note starts and stops without a click. decay = 0 means no decay.
struct Envelope {
    double attack = 0.005;
    double decay = 0.0;
    double release = 0.02;
};

struct Tone {
    double start = 0.0;     // seconds
    double length = 0.1;    // seconds
    double fromHz = 440.0;
    double toHz = 0.0;      // 0: no sweep; otherwise an exponential glide to this pitch
    double amplitude = 0.3;
    Voice voice = Voice::Sine;
    Envelope envelope{};
    double vibratoHz = 0.0;
    double vibratoDepth = 0.0;  // in semitones
};

void addTone(Signal& out, const Tone& tone);

// Band-limited-ish noise (one-pole filtered white noise) for clicks and hi-hats.
struct Noise {
    double start = 0.0;
    double length = 0.02;
    double amplitude = 0.2;
    Envelope envelope{};
    double brightness = 0.5;  // 0 = dull (heavy low-pass), 1 = raw white noise
    std::uint32_t seed = 1;
};

void addNoise(Signal& out, const Noise& noise);

// Scales the whole signal so its largest magnitude equals peak.
void normalize(Signal& signal, double peak);

// RIFF/WAVE, PCM, 16-bit, mono, kSampleRate. Returns false if the file cannot be written.
bool writeWave(const std::filesystem::path& path, const Signal& signal);

}  // namespace assets
