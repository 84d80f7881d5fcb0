#include "common/forms/wave_file.h"

#include "common/forms/files.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>

namespace forms {

namespace {

constexpr std::uint16_t kPcm = 0x0001;
constexpr std::uint16_t kExtensible = 0xFFFE;
// The sub-format GUID of an extensible header: the format code, then these 14 bytes.
constexpr std::array<unsigned char, 14> kGuidTail{0x00, 0x00, 0x00, 0x00, 0x10, 0x00, 0x80,
                                                  0x00, 0x00, 0xAA, 0x00, 0x38, 0x9B, 0x71};

std::uint16_t u16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }
std::uint32_t u32(const unsigned char* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

struct Format {
    std::uint16_t code = 0;
    std::uint16_t channels = 0;
    std::uint32_t rate = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bits = 0;
};

std::string checkFormat(const unsigned char* fmt, std::uint32_t length, Format& f) {
    if (length < 16) return "the fmt chunk is too short";
    f.code = u16(fmt);
    f.channels = u16(fmt + 2);
    f.rate = u32(fmt + 4);
    f.blockAlign = u16(fmt + 12);
    f.bits = u16(fmt + 14);
    if (f.code == kExtensible) {
        if (length < 40 || u16(fmt + 16) < 22) return "the extensible fmt chunk is too short";
        if (std::memcmp(fmt + 26, kGuidTail.data(), kGuidTail.size()) != 0) return "unknown sub-format";
        f.code = u16(fmt + 24);
    }
    if (f.code != kPcm) return "not uncompressed PCM";
    if (f.bits != 8 && f.bits != 16 && f.bits != 24 && f.bits != 32) return "unsupported PCM sample size";
    if (f.channels < 1 || f.channels > 8) return "unsupported number of channels";
    if (f.rate == 0 || f.rate > 0x7FFFFFFFu) return "invalid sample rate";
    // A frame is a whole number of blocks.
    if (f.blockAlign == 0 || (f.channels * static_cast<unsigned>(f.bits)) % (f.blockAlign * 8u) != 0) {
        return "unsupported block alignment";
    }
    return "";
}

}  // namespace

std::string waveDataProblem(std::string_view bytes) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::uintmax_t size = bytes.size();
    if (size < 12) return "too short for a wave file";
    if (std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0) return "not a RIFF/WAVE file";

    // Chunks follow one another, each padded to an even length, within the RIFF chunk, which
    // must not promise more than the file holds (what follows it is ignored).
    const std::uintmax_t end = 8 + std::uintmax_t{u32(data + 4)};
    if (end > size) return "the file is shorter than its RIFF chunk";
    bool haveFormat = false;
    Format format;
    std::optional<std::uint32_t> factFrames;
    std::optional<std::uint32_t> dataLength;
    std::uintmax_t at = 12;
    while (at + 8 <= end) {
        const unsigned char* chunk = data + at;
        const std::uint32_t length = u32(chunk + 4);
        const std::uintmax_t body = at + 8;
        if (body + length > end) return "a chunk runs past the end of the RIFF chunk";
        if (std::memcmp(chunk, "fmt ", 4) == 0 && !haveFormat) {
            if (dataLength) return "the fmt chunk follows the data";
            // Bytes past the chunk's length read as zero, as a short extensible header does.
            unsigned char fmt[40] = {};
            std::memcpy(fmt, data + body, length < sizeof fmt ? length : sizeof fmt);
            if (std::string problem = checkFormat(fmt, length, format); !problem.empty()) return problem;
            haveFormat = true;
        } else if (std::memcmp(chunk, "fact", 4) == 0 && !factFrames) {
            // The sample count of a fact chunk is held to: the data must have that many frames.
            if (length < 4) return "invalid fact chunk";
            factFrames = u32(data + body);
        } else if (std::memcmp(chunk, "data", 4) == 0 && !dataLength) {
            dataLength = length;
        }
        at = body + length + (length & 1u);
    }
    if (!haveFormat) return "no fmt chunk";
    if (!dataLength) return "no data chunk";
    if (*dataLength % format.blockAlign != 0) return "the data ends inside a block";
    if (factFrames && *factFrames > *dataLength / format.blockAlign) return "fewer frames than the fact chunk says";
    return "";
}

std::string waveFileProblem(const std::string& path) {
    // Read without blocking: a FIFO or a device of that name is no wave file.
    const std::optional<std::string> bytes = readRegularFile(path, kMaxWaveFileBytes);
    if (!bytes) return "not a regular file of at most 64 MB";
    return waveDataProblem(*bytes);
}

}  // namespace forms
