// A sound in the device format: the strict loading and conversion of a wave file, and the
// default tone played in place of a file that cannot be played.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/sound/sdl_sound.h"

namespace sound {

// A sound ready to play: interleaved samples in the device format (S16 native, kChannels, kSampleRate).
struct Clip {
    std::vector<std::int16_t> samples;
    std::size_t frames() const { return samples.size() / SdlSound::kChannels; }
};

inline std::chrono::microseconds lengthOf(std::size_t frames) {
    return std::chrono::microseconds(static_cast<std::int64_t>(frames) * 1'000'000 / SdlSound::kSampleRate);
}

// The default sound: 150 ms of an 880 Hz sine with a 10 ms raised-cosine fade in and out.
std::shared_ptr<const Clip> makeDefaultSound();

// The loading function: reads a wave file strictly and converts it to the device format;
// nullptr when it cannot be played. Special files are refused without blocking, and a file
// whose converted sound would exceed kMaxClipBytes is refused before any conversion, so a
// load costs time and memory in proportion to the file. Loaded SDL is required.
inline constexpr std::size_t kMaxClipBytes = 16u << 20;  // about 95 s in the device format
std::shared_ptr<const Clip> loadFile(const std::string& path, bool debug);

// Whether a file would play, by the rules of loadFile() but without SDL: the answer of a request
// kept for the end of the start.
bool playable(const std::string& path);

}  // namespace sound
