/*
 * Produces clips in the one format the mixer takes, 16-bit samples at kSampleRate with kChannels,
 * either computed as a short tone or decoded from a wave file. loadFile reads and checks the whole
 * file, lets SDL decode it and converts the result if its format differs. playable makes the same
 * first checks but reads the format and length from the chunks itself, without decoding. Both
 * measure the converted size with tooLarge, before any memory is taken for it.
 */
#include "common/sound/clips.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <limits>
#include <numbers>
#include <optional>

#include "common/forms/files.h"
#include "common/forms/wave_file.h"
#include "common/sound/sdl_library.h"

namespace sound {

namespace {

constexpr int kSampleRate = SdlSound::kSampleRate;
constexpr int kChannels = SdlSound::kChannels;

// The error_code form does not throw: a path that cannot be examined counts as no folder.
bool isFolder(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
}

// Rounds the converted frame count up: 3 frames at twice kSampleRate count as 2. The rate must not
// be 0, and 64-bit arithmetic keeps the product from overflowing for large files.
bool tooLarge(std::uint64_t frames, int rate) {
    const std::uint64_t outFrames = (frames * kSampleRate + static_cast<std::uint64_t>(rate) - 1) /
                                    static_cast<std::uint64_t>(rate);
    return outFrames * kChannels * sizeof(std::int16_t) > kMaxClipBytes;
}

}  // namespace

// Computes 150 ms of an 880 Hz sine, which is 132 full waves, with a peak of about 9830.
// Half-cosine fades of 10 ms bring both ends to zero, since an abrupt edge would be heard as a
// click.
std::shared_ptr<const Clip> makeDefaultSound() {
    constexpr double kSeconds = 0.150;
    constexpr double kFrequency = 880.0;
    constexpr double kFadeSeconds = 0.010;
    constexpr double kAmplitude = 0.3 * 32767.0;
    const auto frames = static_cast<std::size_t>(kSeconds * SdlSound::kSampleRate);
    const auto fade = static_cast<std::size_t>(kFadeSeconds * SdlSound::kSampleRate);
    auto clip = std::make_shared<Clip>();
    clip->samples.resize(frames * SdlSound::kChannels);
    for (std::size_t i = 0; i < frames; ++i) {
        double envelope = 1.0;
        const std::size_t fromEnd = frames - 1 - i;
        // The envelope is 0 at the first frame, 0.5 halfway through the fade and 1 after it; the
        // end mirrors this through fromEnd.
        if (i < fade) envelope = 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / fade);
        else if (fromEnd < fade) envelope = 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(fromEnd) / fade);
        const double phase = 2.0 * std::numbers::pi * kFrequency * static_cast<double>(i) / SdlSound::kSampleRate;
        const auto value = static_cast<std::int16_t>(std::lround(kAmplitude * envelope * std::sin(phase)));
        for (int c = 0; c < SdlSound::kChannels; ++c) clip->samples[i * SdlSound::kChannels + c] = value;
    }
    return clip;
}

std::shared_ptr<const Clip> loadFile(const std::string& path, bool debug) {
    if (path.empty() || isFolder(path)) return nullptr;
    // The size limit also keeps the cast to int further down within range.
    const std::optional<std::string> bytes = forms::readRegularFile(path, forms::kMaxWaveFileBytes);
    const std::string problem = bytes ? forms::waveDataProblem(*bytes) : "not a regular file of at most 64 MB";
    if (!problem.empty()) {
        sdl().SetError("%s", problem.c_str());
        logSdlError(debug, "cannot load the wave file");
        return nullptr;
    }
    // SDL reads straight from bytes without copying, so bytes must live until LoadWAV_RW is done.
    // The 1 passed there makes SDL close rw, also on failure.
    SDL_RWops* rw = sdl().RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    SDL_AudioSpec wave;
    std::memset(&wave, 0, sizeof wave);
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (rw == nullptr || sdl().LoadWAV_RW(rw, 1, &wave, &buffer, &length) == nullptr) {
        logSdlError(debug, "cannot load the wave file");
        return nullptr;
    }
    // Frees SDL's buffer on every return from here on.
    std::unique_ptr<Uint8, void (*)(Uint8*)> owned(buffer, sdl().FreeWAV);
    // Bytes of one sample for all channels: 16-bit stereo gives 16 / 8 * 2 = 4. A trailing part of
    // a frame is then cut off, so 1003 bytes become 1000.
    const Uint32 frameBytes = SDL_AUDIO_BITSIZE(wave.format) / 8 * wave.channels;
    if (frameBytes == 0 || wave.freq <= 0) return nullptr;
    length -= length % frameBytes;
    if (tooLarge(length / frameBytes, wave.freq)) {
        sdl().SetError("the converted sound would take more than %u bytes", static_cast<unsigned>(kMaxClipBytes));
        logSdlError(debug, "cannot load the wave file");
        return nullptr;
    }

    auto clip = std::make_shared<Clip>();
    // Data already in the mixer's format is copied as it is.
    if (wave.format == AUDIO_S16SYS && wave.channels == kChannels && wave.freq == kSampleRate) {
        clip->samples.resize(length / sizeof(std::int16_t));
        std::memcpy(clip->samples.data(), buffer, length);
        return clip;
    }
    // SDL_AudioCVT, not SDL_AudioStream: the stream of SDL 2.26 drops the last 1024 frames
    // when it resamples, even after a flush.
    SDL_AudioCVT cvt;
    if (sdl().BuildAudioCVT(&cvt, wave.format, wave.channels, wave.freq, AUDIO_S16SYS, kChannels, kSampleRate) < 0) {
        logSdlError(debug, "cannot convert the wave file");
        return nullptr;
    }
    // The work buffer's size must fit SDL's int lengths: with a len_mult of 8, at most 268435455
    // bytes can go in.
    if (cvt.len_mult <= 0 || length > static_cast<Uint32>(std::numeric_limits<int>::max() / cvt.len_mult)) {
        sdl().SetError("wave file too long");
        logSdlError(debug, "cannot convert the wave file");
        return nullptr;
    }
    // SDL converts in place and may need len_mult times the input on the way, even if the result
    // is shorter.
    std::vector<Uint8> work(static_cast<std::size_t>(length) * static_cast<std::size_t>(cvt.len_mult));
    if (length > 0) std::memcpy(work.data(), buffer, length);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(length);
    if (length > 0 && sdl().ConvertAudio(&cvt) != 0) {
        logSdlError(debug, "cannot convert the wave file");
        return nullptr;
    }
    // The result's length is len_cvt, not the size of work. Without input the conversion is
    // skipped and the clip stays empty, which mixVoice stops at once.
    std::size_t samples = length > 0 ? static_cast<std::size_t>(cvt.len_cvt) / sizeof(std::int16_t) : 0;
    // Keeps whole frames only, so that a looping clip does not swap its channels.
    samples -= samples % kChannels;
    clip->samples.resize(samples);
    if (samples > 0) std::memcpy(clip->samples.data(), work.data(), samples * sizeof(std::int16_t));
    return clip;
}

bool playable(const std::string& path) {
    if (path.empty() || isFolder(path)) return false;
    const std::optional<std::string> bytes = forms::readRegularFile(path, forms::kMaxWaveFileBytes);
    if (!bytes || !forms::waveDataProblem(*bytes).empty()) return false;
    // The run time has checked the chunks: the first "fmt " and "data" are there and in bounds.
    const auto* data = reinterpret_cast<const unsigned char*>(bytes->data());
    // Wave files store the low byte first, so the bytes 44 AC (hex) read as AC44, or 44100, on any
    // machine.
    const auto u16 = [](const unsigned char* p) { return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8; };
    const auto u32 = [&](const unsigned char* p) { return u16(p) | u16(p + 2) << 16; };
    std::uint32_t frameBytes = 0, rate = 0;
    std::optional<std::uint32_t> dataLength;
    // The size field leaves out the 8 bytes before its own end, and the first chunk starts at 12,
    // after the "WAVE" mark.
    const std::size_t end = 8 + std::size_t{u32(data + 4)};
    for (std::size_t at = 12; at + 8 <= end && !dataLength;) {
        const std::uint32_t length = u32(data + at + 4);
        if (std::memcmp(data + at, "fmt ", 4) == 0 && rate == 0 && length >= 16) {
            // From the chunk's body, past its 8-byte header, come the bits per sample at 14, the
            // channels at 2 and the rate at 4.
            frameBytes = u16(data + at + 8 + 14) / 8 * u16(data + at + 8 + 2);
            rate = u32(data + at + 8 + 4);
        } else if (std::memcmp(data + at, "data", 4) == 0) {
            dataLength = length;
        }
        // Chunks are padded to an even length: one of 7 bytes moves on by 8 + 7 + 1 = 16.
        at += 8 + std::size_t{length} + (length & 1u);
    }
    // The walk stops at the data chunk, so a file whose format has not come before it is refused
    // here.
    if (frameBytes == 0 || rate == 0 || !dataLength) return false;
    return !tooLarge(*dataLength / frameBytes, static_cast<int>(rate));
}

}  // namespace sound
