// Small real wave files for the tests' program folders: what the sound service plays, and a few
// damaged ones that it refuses.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace testing_support {

struct WaveShape {
    int rate = 22050;
    int channels = 1;
    int bits = 16;
    int milliseconds = 20;
    std::int16_t level = 8000;  // a square wave of this height; 0 is silence
};

inline void put16(std::string& s, std::uint16_t v) {
    s.push_back(static_cast<char>(v & 0xff));
    s.push_back(static_cast<char>(v >> 8));
}

inline void put32(std::string& s, std::uint32_t v) {
    put16(s, static_cast<std::uint16_t>(v & 0xffff));
    put16(s, static_cast<std::uint16_t>(v >> 16));
}

// A canonical PCM wave file: RIFF header, "fmt " chunk of 16 bytes, then the "data" chunk.
// `declaredData` states another data length than the bytes written (a truncated file).
inline std::string waveBytes(const WaveShape& w = {}, std::optional<std::uint32_t> declaredData = std::nullopt) {
    const int frameBytes = w.channels * w.bits / 8;
    const int frames = w.rate * w.milliseconds / 1000;
    std::string data;
    for (int f = 0; f < frames; ++f) {
        const int sign = (f / 25) % 2 == 0 ? 1 : -1;  // a square wave of 50 frames a period
        for (int c = 0; c < w.channels; ++c) {
            if (w.bits == 8) {
                data.push_back(static_cast<char>(128 + sign * (w.level >> 8)));
            } else {
                put16(data, static_cast<std::uint16_t>(sign * w.level));
                for (int extra = 2; extra < w.bits / 8; ++extra) data.push_back(0);
            }
        }
    }
    const std::uint32_t dataLength = declaredData.value_or(static_cast<std::uint32_t>(data.size()));
    std::string s = "RIFF";
    put32(s, 4 + 8 + 16 + 8 + dataLength);
    s += "WAVEfmt ";
    put32(s, 16);
    put16(s, 1);
    put16(s, static_cast<std::uint16_t>(w.channels));
    put32(s, static_cast<std::uint32_t>(w.rate));
    put32(s, static_cast<std::uint32_t>(w.rate * frameBytes));
    put16(s, static_cast<std::uint16_t>(frameBytes));
    put16(s, static_cast<std::uint16_t>(w.bits));
    s += "data";
    put32(s, dataLength);
    return s + data;
}

inline void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline void writeWave(const std::filesystem::path& path, const WaveShape& w = {}) { writeBytes(path, waveBytes(w)); }

}  // namespace testing_support
