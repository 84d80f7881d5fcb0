// The program's sounds, synthesized note by note.
#include "sounds.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>

#include "synth.h"

namespace assets {

namespace {

// A cheerful rising arpeggio that lands on a bright major chord.
Signal theme() {
    // Each pair in lead is a start in seconds and a MIDI note number. The layers below share the
    // signal and all end by 2.0 s.
    Signal s;
    const Envelope pluck{.attack = 0.004, .decay = 0.25, .release = 0.03};
    const std::array<std::pair<double, int>, 8> lead{{
        {0.000, 72}, {0.125, 76}, {0.250, 79}, {0.375, 84},
        {0.625, 83}, {0.750, 84}, {0.875, 86}, {1.000, 88},
    }};
    // A lead note runs 20 ms into the next one, so its release fades under the new attack, but is
    // capped at 0.25 s. The first note lasts 0.125 + 0.02 = 0.145 s; the fourth would last 0.27 s
    // and is cut to 0.25 s, ending just as the fifth begins. Testing for the last note first keeps
    // lead[i + 1] inside the array.
    for (std::size_t i = 0; i < lead.size(); ++i) {
        const bool last = i + 1 == lead.size();
        const double next = last ? 2.0 : lead[i + 1].first;
        const double length = last ? 1.0 : std::min(next - lead[i].first + 0.02, 0.25);
        addTone(s, {.start = lead[i].first, .length = length, .fromHz = noteHz(lead[i].second),
                    .amplitude = 0.22, .voice = Voice::SoftSquare,
                    .envelope = last ? Envelope{.attack = 0.004, .decay = 0.45, .release = 0.15} : pluck,
                    .vibratoHz = last ? 5.5 : 0.0, .vibratoDepth = last ? 0.12 : 0.0});
    }
    // The chord starts with the last lead note and lasts as long, so both fade out together.
    for (int note : {72, 76, 79})
        addTone(s, {.start = 1.0, .length = 1.0, .fromHz = noteHz(note), .amplitude = 0.12,
                    .voice = Voice::Triangle, .envelope = {.attack = 0.01, .decay = 0.5, .release = 0.2}});
    // A quiet shimmer an octave above the last note.
    addTone(s, {.start = 1.0, .length = 1.0, .fromHz = noteHz(100), .amplitude = 0.05,
                .envelope = {.attack = 0.02, .decay = 0.3, .release = 0.2}, .vibratoHz = 7.0, .vibratoDepth = 0.2});
    // The first two bass notes stop 20 ms before the next one begins; the last is held under the
    // chord.
    const std::array<std::pair<double, int>, 3> bass{{{0.0, 48}, {0.5, 43}, {1.0, 48}}};
    for (const auto& [start, note] : bass)
        addTone(s, {.start = start, .length = start < 1.0 ? 0.48 : 1.0, .fromHz = noteHz(note),
                    .amplitude = 0.3, .voice = Voice::Triangle,
                    .envelope = {.attack = 0.005, .decay = 0.6, .release = 0.08}});
    // Overlapping layers add up, so the amplitudes above only set the balance between them; the
    // final loudness is decided here, after the last layer.
    normalize(s, 0.7);
    return s;
}

// Two short glides, each up seven semitones. The second runs an octave above the first at about a
// quarter of its level, which colours the sound without being heard as a separate note.
Signal popup() {
    Signal s;
    const Envelope soft{.attack = 0.004, .decay = 0.03, .release = 0.025};
    addTone(s, {.length = 0.08, .fromHz = noteHz(84), .toHz = noteHz(91), .amplitude = 0.5, .envelope = soft});
    addTone(s, {.length = 0.08, .fromHz = noteHz(96), .toHz = noteHz(103), .amplitude = 0.12, .envelope = soft});
    normalize(s, 0.45);
    return s;
}

// A burst of noise over a quick falling tone. Both decay within a few milliseconds, so most of the
// 40 ms is nearly silent. The fixed seed gives the same noise on every run.
Signal click() {
    Signal s;
    addNoise(s, {.length = 0.04, .amplitude = 0.6,
                 .envelope = {.attack = 0.0005, .decay = 0.004, .release = 0.01}, .brightness = 0.8, .seed = 7});
    addTone(s, {.length = 0.04, .fromHz = 1800.0, .toHz = 1200.0, .amplitude = 0.4,
                .envelope = {.attack = 0.0005, .decay = 0.006, .release = 0.01}});
    normalize(s, 0.6);
    return s;
}

// Glides between two pitches, rising or falling by the order of the arguments. Both must be above
// zero: addTone divides by fromHz and takes a toHz of 0 to mean no glide. With decay at 0 the
// level holds steady between the 10 ms attack and the 70 ms release.
Signal sweep(double fromHz, double toHz) {
    Signal s;
    const Envelope env{.attack = 0.01, .decay = 0.0, .release = 0.07};
    addTone(s, {.length = 0.3, .fromHz = fromHz, .toHz = toHz, .amplitude = 0.3,
                .voice = Voice::SoftSquare, .envelope = env});
    // Doubling both ends keeps the same ratio, so this layer stays an octave above the first all
    // the way, apart from its fast vibrato.
    addTone(s, {.length = 0.3, .fromHz = fromHz * 2, .toHz = toHz * 2, .amplitude = 0.1,
                .envelope = env, .vibratoHz = 18.0, .vibratoDepth = 0.3});
    normalize(s, 0.6);
    return s;
}

// Three falling notes and a soft low chord: a friendly "bye-bye".
Signal bye() {
    Signal s;
    // The three notes start every 0.2 s and last 0.22 s, so each one's release overlaps the next
    // attack.
    const Envelope pluck{.attack = 0.005, .decay = 0.2, .release = 0.04};
    addTone(s, {.start = 0.0, .length = 0.22, .fromHz = noteHz(79), .amplitude = 0.25, .voice = Voice::SoftSquare, .envelope = pluck});
    addTone(s, {.start = 0.2, .length = 0.22, .fromHz = noteHz(76), .amplitude = 0.25, .voice = Voice::SoftSquare, .envelope = pluck});
    addTone(s, {.start = 0.4, .length = 0.22, .fromHz = noteHz(72), .amplitude = 0.25, .voice = Voice::SoftSquare, .envelope = pluck});
    // Shared by the last note, which sags by one semitone, and the chord beneath it, so they fade
    // together and end at 1.0 s.
    const Envelope fade{.attack = 0.01, .decay = 0.3, .release = 0.15};
    addTone(s, {.start = 0.6, .length = 0.4, .fromHz = noteHz(67), .toHz = noteHz(66), .amplitude = 0.22,
                .voice = Voice::SoftSquare, .envelope = fade, .vibratoHz = 6.0, .vibratoDepth = 0.15});
    for (int note : {48, 55, 60})
        addTone(s, {.start = 0.6, .length = 0.4, .fromHz = noteHz(note), .amplitude = 0.14,
                    .voice = Voice::Triangle, .envelope = fade});
    normalize(s, 0.65);
    return s;
}

// Four bars of C - Am - F - G in eighth notes. Every note starts from and decays to
// silence inside its own step, so the last sample meets the first without a click.
Signal backgroundLoop() {
    constexpr double step = 0.2;  // 4410 samples: the loop is a whole number of samples
    constexpr int stepsPerBar = 8;
    constexpr int bars = 4;
    // One bar's material as MIDI notes: root drives the bass, chord the arpeggio, and melody holds
    // one note for each half of the bar.
    struct Bar {
        int root;
        std::array<int, 3> chord;
        std::array<int, 2> melody;
    };
    const std::array<Bar, bars> song{{
        {48, {60, 64, 67}, {76, 79}},
        {45, {57, 60, 64}, {81, 76}},
        {41, {53, 57, 60}, {77, 81}},
        {43, {55, 59, 62}, {79, 74}},
    }};
    // Offsets are semitones above the bar's root. Since a negative value is a rest, the bass
    // cannot be sent below the root from this table.
    const std::array<int, stepsPerBar> bassOffset{0, -1, 12, -1, 0, -1, 7, -1};  // -1: rest
    const std::array<int, stepsPerBar> arpIndex{0, 1, 2, 3, 2, 1, 3, 2};          // 3: root an octave up

    Signal s;
    for (int bar = 0; bar < bars; ++bar) {
        const Bar& b = song[static_cast<std::size_t>(bar)];
        const double barStart = bar * stepsPerBar * step;
        for (int i = 0; i < stepsPerBar; ++i) {
            // Times are worked out from the indexes, not summed step by step, so rounding errors
            // do not build up. Bar 2, step 3 starts at 3.2 + 0.6 = 3.8 s.
            const double t = barStart + i * step;
            const auto k = static_cast<std::size_t>(i);
            if (bassOffset[k] >= 0)
                addTone(s, {.start = t, .length = 0.19, .fromHz = noteHz(b.root + bassOffset[k]),
                            .amplitude = 0.34, .voice = Voice::Triangle,
                            .envelope = {.attack = 0.004, .decay = 0.25, .release = 0.04}});
            // In the first bar index 3 gives 60 + 12 = 72, and the further octave added below
            // makes it 84, well clear of the bass.
            const int arp = arpIndex[k] == 3 ? b.chord[0] + 12 : b.chord[arpIndex[k]];
            addTone(s, {.start = t, .length = 0.18, .fromHz = noteHz(arp + 12), .amplitude = 0.12,
                        .voice = Voice::SoftSquare, .envelope = {.attack = 0.003, .decay = 0.12, .release = 0.03}});
            // Noise ticks fall on the off-beats. Each has its own seed, from 102 to 132, so no two
            // use the same starting state.
            if (i % 2 == 1)
                addNoise(s, {.start = t, .length = 0.05, .amplitude = 0.09,
                             .envelope = {.attack = 0.0005, .decay = 0.015, .release = 0.01},
                             .brightness = 0.9, .seed = static_cast<std::uint32_t>(101 + bar * 8 + i)});
        }
        // A melody note fills four steps, 0.8 s, less a 20 ms gap in which it is already silent.
        for (int half = 0; half < 2; ++half)
            addTone(s, {.start = barStart + half * 4 * step, .length = 0.78,
                        .fromHz = noteHz(b.melody[static_cast<std::size_t>(half)]), .amplitude = 0.16,
                        .envelope = {.attack = 0.02, .decay = 0.9, .release = 0.12},
                        .vibratoHz = 5.0, .vibratoDepth = 0.1});
    }
    // The last notes end at 6.38 s, and adding notes grows the signal only that far. Padding to
    // the full 6.4 s, 141120 samples, keeps the beat steady when the loop starts over.
    s.resize(static_cast<std::size_t>(samplesFor(bars * stepsPerBar * step)), 0.0);
    normalize(s, 0.6);
    return s;
}

// Two slow swells of soft chords that breathe in and out; the loop's seam falls
// on a breath, where the sound is silent, so it cannot click.
Signal idleLoop() {
    Signal s;
    constexpr double swell = 1.2;
    const std::array<std::array<int, 4>, 2> chords{{{60, 64, 67, 71}, {53, 57, 60, 64}}};
    for (std::size_t c = 0; c < chords.size(); ++c) {
        const double start = static_cast<double>(c) * swell;
        // The attack and release take 1.1 s of the 1.2 s swell, leaving 0.1 s at full level. A new
        // swell begins where the last one has faded out, so the chords do not overlap.
        const Envelope breath{.attack = 0.5, .decay = 0.0, .release = 0.6};
        for (int note : chords[c]) {
            addTone(s, {.start = start, .length = swell, .fromHz = noteHz(note), .amplitude = 0.1,
                        .envelope = breath, .vibratoHz = 3.0, .vibratoDepth = 0.05});
            // A copy tuned 0.4 % higher drifts in and out of step with the first, about once a
            // second at note 60, which makes the chord shimmer.
            addTone(s, {.start = start, .length = swell, .fromHz = noteHz(note) * 1.004, .amplitude = 0.06,
                        .envelope = breath});
        }
        // The chord's third note, two octaves up and very faint.
        addTone(s, {.start = start, .length = swell, .fromHz = noteHz(chords[c][2] + 24), .amplitude = 0.025,
                    .envelope = breath, .vibratoHz = 4.0, .vibratoDepth = 0.2});
    }
    // The second swell already ends at 2.4 s; this fixes the loop's length at 52920 samples
    // whatever the notes above do.
    s.resize(static_cast<std::size_t>(samplesFor(2 * swell)), 0.0);
    normalize(s, 0.35);
    return s;
}

}  // namespace

// The folder must exist already, as opening a file does not create it. Sounds are made one at a
// time, just before each is written.
bool writeSounds(const std::filesystem::path& folder) {
    const std::array<std::pair<const char*, std::function<Signal()>>, 8> sounds{{
        {"theme.wav", theme},
        {"popup.wav", popup},
        {"click.wav", click},
        {"big.wav", [] { return sweep(260.0, 1040.0); }},
        {"small.wav", [] { return sweep(1040.0, 260.0); }},
        {"background.wav", backgroundLoop},
        {"bye.wav", bye},
        {"idle.wav", idleLoop},
    }};
    // A failure is reported and remembered, but the remaining files are still attempted.
    bool ok = true;
    for (const auto& [name, make] : sounds) {
        if (!writeWave(folder / name, make())) {
            std::fprintf(stderr, "make_assets: cannot write %s\n", (folder / name).c_str());
            ok = false;
        }
    }
    return ok;
}

}  // namespace assets
