// Whether a file is a wave file that the sound service can play. The real sound service and the
// headless stand-in of the tests both ask this one question, so a test cannot pass on a file
// that the program would refuse.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace forms {

// Why the file cannot be played, or an empty text when it can. Playable is a regular file holding
// a RIFF/WAVE whose RIFF chunk fits in the file and holds only whole chunks, with a "fmt " chunk
// before its "data": uncompressed PCM of 8, 16, 24 or 32 bits, 1 to 8 channels, a rate above 0,
// a block alignment that divides the frame, data of whole blocks, and at least as many frames as
// a "fact" chunk names. These are the rules of the strict wave loader under the sound service;
// compressed and float formats, which it would take only with more checks, are refused here.
std::string waveFileProblem(const std::string& path);
// The same question of a file's bytes, for a caller that has read it already.
std::string waveDataProblem(std::string_view bytes);

// Larger files are not read at all: no sound of the program comes near it.
inline constexpr std::size_t kMaxWaveFileBytes = 64u << 20;

inline bool isPlayableWave(const std::string& path) { return waveFileProblem(path).empty(); }

}  // namespace forms
