// Tests of sound::SdlSound against SDL's "disk" audio driver, which writes what the device plays
// (raw S16 native, SdlSound::kChannels channels, SdlSound::kSampleRate Hz) to SDL_DISKAUDIOFILE.
// Waits are measured by how much the driver has written, not by the wall clock, so that a loaded
// machine only makes the tests slower, not wrong.
#include "common/sound/sdl_sound.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

namespace fs = std::filesystem;
using sound::SdlSound;
using Clock = std::chrono::steady_clock;
using Samples = std::vector<std::int16_t>;

constexpr int kRate = SdlSound::kSampleRate;
constexpr int kCh = SdlSound::kChannels;
constexpr std::size_t kFrameBytes = sizeof(std::int16_t) * kCh;
// The device buffer is 1024 frames; allow a few of them for where a request takes effect.
constexpr std::size_t kMarginFrames = 4 * 1024;

std::size_t framesFor(std::chrono::milliseconds ms) {
    return static_cast<std::size_t>(ms.count()) * kRate / 1000;
}

long msSince(Clock::time_point start) {
    return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count());
}

void put16(std::string& s, std::uint16_t v) {
    s.push_back(static_cast<char>(v & 0xff));
    s.push_back(static_cast<char>(v >> 8));
}
void put32(std::string& s, std::uint32_t v) {
    put16(s, static_cast<std::uint16_t>(v & 0xffff));
    put16(s, static_cast<std::uint16_t>(v >> 16));
}

// A tiny PCM WAV writer. declaredDataBytes lets a test write a damaged (truncated) file.
void writeWav(const fs::path& path, int rate, int channels, int bits, const std::string& data,
              std::optional<std::uint32_t> declaredDataBytes = std::nullopt) {
    const std::uint32_t dataBytes = declaredDataBytes.value_or(static_cast<std::uint32_t>(data.size()));
    std::string s = "RIFF";
    put32(s, 4 + 8 + 16 + 8 + dataBytes);
    s += "WAVEfmt ";
    put32(s, 16);
    put16(s, 1);  // PCM
    put16(s, static_cast<std::uint16_t>(channels));
    put32(s, static_cast<std::uint32_t>(rate));
    put32(s, static_cast<std::uint32_t>(rate * channels * bits / 8));
    put16(s, static_cast<std::uint16_t>(channels * bits / 8));
    put16(s, static_cast<std::uint16_t>(bits));
    s += "data";
    put32(s, dataBytes);
    s += data;
    std::ofstream(path, std::ios::binary).write(s.data(), static_cast<std::streamsize>(s.size()));
}

// A WAV in exactly the device format, so the disk output can be compared sample for sample.
void writeDeviceWav(const fs::path& path, const Samples& interleaved,
                    std::optional<std::uint32_t> declaredDataBytes = std::nullopt) {
    std::string data;
    for (std::int16_t v : interleaved) put16(data, static_cast<std::uint16_t>(v));
    writeWav(path, kRate, kCh, 16, data, declaredDataBytes);
}

// Pattern A: a ramp, L = 1000 + i, R = -L. Pattern B: the same ramp negated. Every frame is unique.
Samples ramp(std::size_t frames, int sign) {
    Samples s;
    for (std::size_t i = 0; i < frames; ++i) {
        const int v = sign * (1000 + static_cast<int>(i));
        s.push_back(static_cast<std::int16_t>(v));
        s.push_back(static_cast<std::int16_t>(-v));
    }
    return s;
}

Samples constant(std::size_t frames, std::int16_t value) { return Samples(frames * kCh, value); }

// Frame indices where the whole pattern occurs in the output (non-overlapping).
std::vector<std::size_t> findAll(const Samples& out, const Samples& pattern) {
    std::vector<std::size_t> found;
    auto it = out.begin();
    for (;;) {
        it = std::search(it, out.end(), pattern.begin(), pattern.end());
        if (it == out.end()) break;
        const auto index = static_cast<std::size_t>(it - out.begin());
        if (index % kCh == 0) {
            found.push_back(index / kCh);
            it += static_cast<std::ptrdiff_t>(pattern.size());
        } else {
            ++it;
        }
    }
    return found;
}

struct Active {
    std::size_t first = 0, last = 0;  // frames with |L| above the threshold
    bool any = false;
};
Active activeRegion(const Samples& out, int threshold, std::size_t fromFrame = 0) {
    Active a;
    for (std::size_t f = fromFrame; f * kCh < out.size(); ++f) {
        if (std::abs(int{out[f * kCh]}) > threshold) {
            if (!a.any) a.first = f;
            a.last = f;
            a.any = true;
        }
    }
    return a;
}

// The frequency of the left channel over [first, last], from its sign changes.
double frequency(const Samples& out, std::size_t first, std::size_t last) {
    int crossings = 0;
    for (std::size_t f = first + 1; f <= last; ++f) {
        const bool a = out[(f - 1) * kCh] >= 0, b = out[f * kCh] >= 0;
        if (a != b) ++crossings;
    }
    return crossings / 2.0 / (static_cast<double>(last - first + 1) / kRate);
}

class TempDir {
public:
    TempDir() {
        std::string tmpl = (fs::temp_directory_path() / "pickory-sound-XXXXXX").string();
        if (mkdtemp(tmpl.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
        path_ = tmpl;
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const fs::path& path() const { return path_; }

private:
    fs::path path_;
};

class SdlSoundTest : public ::testing::Test {
protected:
    void SetUp() override {
        out_ = dir_.path() / "out.raw";
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", out_.c_str(), 1);
        unsetenv("SDL_DISKAUDIODELAY");  // the driver's own pace: about real time
        sound_ = std::make_unique<SdlSound>("disk");
        ASSERT_TRUE(sound_->hasDevice());
        ASSERT_EQ(sound_->driverName(), "disk");
    }
    void TearDown() override { sound_.reset(); }

    fs::path wav(const std::string& name, const Samples& s) {
        fs::path p = dir_.path() / name;
        writeDeviceWav(p, s);
        return p;
    }

    // Frames the driver has written so far (up to its stdio buffer).
    std::size_t writtenFrames() const {
        struct stat st {};
        if (::stat(out_.c_str(), &st) != 0) return 0;
        return static_cast<std::size_t>(st.st_size) / kFrameBytes;
    }

    // Waits until the driver has written `frames` more frames than at `since`.
    void waitForOutput(std::size_t since, std::size_t frames) {
        const auto deadline = Clock::now() + std::chrono::seconds(8);
        while (writtenFrames() < since + frames) {
            // A closed device writes nothing: the time the output would take is all there is to wait.
            if (!sound_->deviceOpen()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(frames * 1000 / kRate));
                return;
            }
            ASSERT_LT(Clock::now(), deadline) << "the disk driver stopped writing";
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    // Closes the device (flushing the driver's file) and returns everything it wrote.
    Samples finish() {
        sound_.reset();
        std::ifstream in(out_, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        Samples s(bytes.size() / sizeof(std::int16_t));
        if (!s.empty()) std::memcpy(s.data(), bytes.data(), s.size() * sizeof(std::int16_t));
        s.resize(s.size() - s.size() % kCh);
        return s;
    }

    TempDir dir_;
    fs::path out_;
    std::unique_ptr<SdlSound> sound_;
};

TEST_F(SdlSoundTest, PlaysTheFilesSamplesOnce) {
    const Samples a = ramp(framesFor(std::chrono::milliseconds(100)), +1);
    const auto path = wav("a.wav", a);
    const std::size_t start = writtenFrames();
    EXPECT_TRUE(sound_->sndPlaySound(path.string(), forms::SND_ASYNC));
    waitForOutput(start, a.size() / kCh + kMarginFrames);
    const Samples out = finish();
    EXPECT_EQ(findAll(out, a).size(), 1u);
}

TEST_F(SdlSoundTest, ConvertsOtherFormatsToTheDevice) {
    // Mono, 8-bit unsigned, 22050 Hz: a 441 Hz square wave for 200 ms.
    std::string data;
    const int frames = 22050 / 5;
    for (int i = 0; i < frames; ++i) data.push_back(static_cast<char>((i / 25) % 2 == 0 ? 228 : 28));
    const auto path = dir_.path() / "square.wav";
    writeWav(path, 22050, 1, 8, data);
    const std::size_t start = writtenFrames();
    EXPECT_TRUE(sound_->sndPlaySound(path.string(), forms::SND_ASYNC));
    waitForOutput(start, framesFor(std::chrono::milliseconds(200)) + kMarginFrames);
    const Samples out = finish();
    const Active a = activeRegion(out, 8000);
    ASSERT_TRUE(a.any);
    const double ms = (a.last - a.first + 1) * 1000.0 / kRate;
    EXPECT_NEAR(ms, 200.0, 15.0);
    EXPECT_NEAR(frequency(out, a.first, a.last), 441.0, 25.0);
    for (std::size_t f = a.first; f <= a.last; ++f) ASSERT_EQ(out[f * kCh], out[f * kCh + 1]) << "mono to both";
}

TEST_F(SdlSoundTest, LoopRepeatsTheFileSeamlessly) {
    const Samples a = ramp(framesFor(std::chrono::milliseconds(50)), +1);
    const std::size_t frames = a.size() / kCh;
    const auto path = wav("a.wav", a);
    const std::size_t start = writtenFrames();
    EXPECT_TRUE(sound_->sndPlaySound(path.string(), forms::SND_ASYNC | forms::SND_LOOP));
    waitForOutput(start, 5 * frames + kMarginFrames);
    const Samples out = finish();
    const auto found = findAll(out, a);
    ASSERT_GE(found.size(), 3u);
    for (std::size_t i = 1; i < found.size(); ++i) EXPECT_EQ(found[i] - found[i - 1], frames) << "gap in loop";
}

TEST_F(SdlSoundTest, ANewRequestEndsTheCurrentSound) {
    const Samples a = ramp(framesFor(std::chrono::milliseconds(50)), +1);
    const Samples b = ramp(framesFor(std::chrono::milliseconds(50)), -1);
    const auto pathA = wav("a.wav", a), pathB = wav("b.wav", b);
    EXPECT_TRUE(sound_->sndPlaySound(pathA.string(), forms::SND_ASYNC | forms::SND_LOOP));
    waitForOutput(writtenFrames(), 3 * a.size() / kCh);
    EXPECT_TRUE(sound_->sndPlaySound(pathB.string(), forms::SND_ASYNC | forms::SND_LOOP));
    waitForOutput(writtenFrames(), 3 * b.size() / kCh + kMarginFrames);
    const Samples out = finish();
    ASSERT_GE(findAll(out, a).size(), 1u);
    ASSERT_GE(findAll(out, b).size(), 2u);
    // From B's first frame on, no frame of A (A's left channel is 1000.., B's is ..-1000).
    std::size_t f = 0;
    while (f * kCh < out.size() && out[f * kCh] > -1000) ++f;
    for (; f * kCh < out.size(); ++f) ASSERT_LT(out[f * kCh], 1000) << "A still heard at frame " << f;
}

// The file kept from before goes through the same request: asked again while it loops, it is
// heard once more from its start and then the loop is over.
TEST_F(SdlSoundTest, TheSameFileAskedAgainStartsAnewAndEndsItsLoop) {
    const Samples a = ramp(framesFor(std::chrono::milliseconds(50)), +1);
    const std::size_t frames = a.size() / kCh;
    const auto path = wav("a.wav", a);
    EXPECT_TRUE(sound_->sndPlaySound(path.string(), forms::SND_ASYNC | forms::SND_LOOP));
    waitForOutput(writtenFrames(), 3 * frames);
    EXPECT_TRUE(sound_->sndPlaySound(path.string(), forms::SND_ASYNC | forms::SND_NODEFAULT));
    waitForOutput(writtenFrames(), frames + kMarginFrames + framesFor(std::chrono::milliseconds(200)));
    const Samples out = finish();
    const auto found = findAll(out, a);
    ASSERT_GE(found.size(), 2u);
    const Active after = activeRegion(out, 0, found.back() + frames);
    EXPECT_FALSE(after.any) << "the loop still heard at frame " << after.first;
}

// Requests made at once after the service is made, while SDL may still be starting on its own
// thread, keep their order: each replaces the one before, a stop included, and a synchronous one
// waits for the start and then plays whole. The start's length decides nothing here.
struct EarlyCase {
    const char* name;
    std::vector<std::pair<char, unsigned>> requests;  // 'a', 'b', or '-' for a stop
    std::size_t wholeA, wholeB;
};

class EarlyRequestTest : public SdlSoundTest, public ::testing::WithParamInterface<EarlyCase> {};

TEST_P(EarlyRequestTest, KeepTheirOrderWhileTheServiceStarts) {
    const Samples a = ramp(framesFor(std::chrono::milliseconds(100)), +1);
    const Samples b = ramp(framesFor(std::chrono::milliseconds(100)), -1);
    const auto pathA = wav("a.wav", a), pathB = wav("b.wav", b);
    sound_.reset();
    fs::remove(out_);
    sound_ = std::make_unique<SdlSound>("disk");
    for (const auto& [which, flags] : GetParam().requests) {
        const std::string path = which == 'a' ? pathA.string() : which == 'b' ? pathB.string() : "";
        EXPECT_EQ(sound_->sndPlaySound(path, flags), which != '-') << "the answer to '" << which << "'";
    }
    waitForOutput(0, a.size() / kCh + b.size() / kCh + kMarginFrames);
    const Samples out = finish();
    EXPECT_EQ(findAll(out, a).size(), GetParam().wholeA);
    EXPECT_EQ(findAll(out, b).size(), GetParam().wholeB);
}

INSTANTIATE_TEST_SUITE_P(
    Requests, EarlyRequestTest,
    ::testing::Values(EarlyCase{"OneSoundPlaysWhole", {{'a', forms::SND_ASYNC}}, 1, 0},
                      EarlyCase{"TheLaterReplacesTheEarlier", {{'a', forms::SND_ASYNC}, {'b', forms::SND_ASYNC}}, 0, 1},
                      EarlyCase{"AStopEndsIt", {{'a', forms::SND_ASYNC | forms::SND_LOOP}, {'-', forms::SND_ASYNC}}, 0, 0},
                      EarlyCase{"ASynchronousOneWaitsItsTurn", {{'a', forms::SND_ASYNC}, {'b', forms::SND_SYNC}}, 0, 1}),
    [](const ::testing::TestParamInfo<EarlyCase>& info) { return std::string(info.param.name); });

TEST_F(SdlSoundTest, SynchronousPlayReturnsAfterTheSound) {
    const Samples a = ramp(framesFor(std::chrono::milliseconds(300)), +1);
    const auto path = wav("a.wav", a);
    const auto t0 = Clock::now();
    EXPECT_TRUE(sound_->sndPlaySound(path.string(), forms::SND_SYNC));
    const long ms = msSince(t0);
    EXPECT_GE(ms, 270);
    EXPECT_LT(ms, 3000);
    // The whole sound has gone to the device by the time the call returned.
    EXPECT_EQ(findAll(finish(), a).size(), 1u);
}

TEST_F(SdlSoundTest, MissingFileUnderLoopFlagsGivesTheDefaultSoundOnce) {
    const std::size_t start = writtenFrames();
    EXPECT_FALSE(sound_->sndPlaySound((dir_.path() / "missing.wav").string(), 9));
    const auto length = sound_->defaultSoundLength();
    EXPECT_GE(length.count(), 50);
    EXPECT_LE(length.count(), 500);
    waitForOutput(start, 3 * framesFor(length) + kMarginFrames);
    const Samples out = finish();
    const Active a = activeRegion(out, 1000);
    ASSERT_TRUE(a.any) << "no default sound";
    const double ms = (a.last - a.first + 1) * 1000.0 / kRate;
    EXPECT_NEAR(ms, static_cast<double>(length.count()), 30.0) << "heard once, not looped";
    EXPECT_NEAR(frequency(out, a.first, a.last), 880.0, 90.0);
}

TEST_F(SdlSoundTest, MissingFileWithNoDefaultIsSilent) {
    const std::size_t start = writtenFrames();
    EXPECT_FALSE(sound_->sndPlaySound((dir_.path() / "missing.wav").string(), 3));
    waitForOutput(start, framesFor(std::chrono::milliseconds(300)));
    const Samples out = finish();
    EXPECT_FALSE(activeRegion(out, 0).any);
}

TEST_F(SdlSoundTest, SynchronousDefaultSoundWaitsItsLength) {
    const auto t0 = Clock::now();
    EXPECT_FALSE(sound_->sndPlaySound((dir_.path() / "missing.wav").string(), forms::SND_SYNC));
    const long ms = msSince(t0);
    EXPECT_GE(ms, sound_->defaultSoundLength().count() - 30);
    EXPECT_LT(ms, 3000);
    // Without a default, a synchronous request for a missing file returns at once.
    const auto t1 = Clock::now();
    EXPECT_FALSE(sound_->sndPlaySound((dir_.path() / "missing.wav").string(), forms::SND_NODEFAULT));
    EXPECT_LT(msSince(t1), 200);
}

TEST_F(SdlSoundTest, DamagedOrForeignFilesGiveTheDefaultSound) {
    const Samples a = ramp(framesFor(std::chrono::milliseconds(100)), +1);
    // The data chunk claims twice the samples that are there.
    const auto truncated = dir_.path() / "truncated.wav";
    writeDeviceWav(truncated, a, static_cast<std::uint32_t>(a.size() * sizeof(std::int16_t) * 2));
    const auto text = dir_.path() / "text.wav";
    std::ofstream(text) << "this is not a wave file\n";

    for (const auto& path : {truncated, text}) {
        SCOPED_TRACE(path.filename().string());
        const auto t0 = Clock::now();
        EXPECT_FALSE(sound_->sndPlaySound(path.string(), forms::SND_SYNC));
        EXPECT_GE(msSince(t0), sound_->defaultSoundLength().count() - 30) << "default sound played";
    }
    const Samples out = finish();
    const Samples head(a.begin(), a.begin() + 200 * kCh);
    EXPECT_TRUE(findAll(out, head).empty()) << "a damaged file was half-played";
    const Active act = activeRegion(out, 1000);
    ASSERT_TRUE(act.any);
    EXPECT_NEAR(frequency(out, act.first, act.first + framesFor(std::chrono::milliseconds(100))), 880.0, 90.0);
}

// A file asked for again is not read anew while it is unchanged; once it changes, even to the same
// size, its new content plays, and once it is damaged or gone, the default sound or nothing.
TEST_F(SdlSoundTest, AChangedFileIsHeardAsItIsNow) {
    const Samples a = ramp(framesFor(std::chrono::milliseconds(60)), +1);
    const Samples b = ramp(framesFor(std::chrono::milliseconds(60)), -1);
    const auto path = wav("click.wav", a);
    EXPECT_TRUE(sound_->sndPlaySound(path.string(), forms::SND_SYNC));
    EXPECT_TRUE(sound_->sndPlaySound(path.string(), forms::SND_SYNC));
    writeDeviceWav(path, b);  // same size, new samples
    EXPECT_TRUE(sound_->sndPlaySound(path.string(), forms::SND_SYNC));
    writeDeviceWav(path, a, static_cast<std::uint32_t>(a.size() * sizeof(std::int16_t) * 2));
    EXPECT_FALSE(sound_->sndPlaySound(path.string(), forms::SND_SYNC)) << "damaged now";
    fs::remove(path);
    EXPECT_FALSE(sound_->sndPlaySound(path.string(), forms::SND_ASYNC | forms::SND_NODEFAULT)) << "gone now";
    const Samples out = finish();
    EXPECT_EQ(findAll(out, a).size(), 2u);
    EXPECT_EQ(findAll(out, b).size(), 1u);
}

// A file asked for again and again is kept; whatever happens to it, its folder or a folder
// above it afterwards, the next request plays what the path names now.
struct Replacement {
    const char* name;
    void (*change)(const fs::path& root, const fs::path& file, const Samples& now);
};

void PrintTo(const Replacement& r, std::ostream* os) { *os << r.name; }

class ReplacedFileTest : public SdlSoundTest, public ::testing::WithParamInterface<Replacement> {};

TEST_P(ReplacedFileTest, IsHeardAsItIsNow) {
    const Samples a = ramp(framesFor(std::chrono::milliseconds(60)), +1);
    const Samples b = ramp(framesFor(std::chrono::milliseconds(60)), -1);
    const fs::path file = dir_.path() / "top" / "sub" / "click.wav";
    fs::create_directories(file.parent_path());
    writeDeviceWav(file, a);
    for (int n = 0; n < 3; ++n) EXPECT_TRUE(sound_->sndPlaySound(file.string(), forms::SND_SYNC));
    GetParam().change(dir_.path(), file, b);
    EXPECT_TRUE(sound_->sndPlaySound(file.string(), forms::SND_SYNC));
    const Samples out = finish();
    EXPECT_EQ(findAll(out, a).size(), 3u);
    EXPECT_EQ(findAll(out, b).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, ReplacedFileTest,
    ::testing::Values(
        Replacement{"RewrittenInPlace", [](const fs::path&, const fs::path& file, const Samples& now) {
                        writeDeviceWav(file, now);
                    }},
        Replacement{"RenamedOver", [](const fs::path& root, const fs::path& file, const Samples& now) {
                        writeDeviceWav(root / "new.wav", now);
                        fs::rename(root / "new.wav", file);
                    }},
        Replacement{"RemovedAndWrittenAgain", [](const fs::path&, const fs::path& file, const Samples& now) {
                        fs::remove(file);
                        writeDeviceWav(file, now);
                    }},
        Replacement{"ItsFolderMovedAway", [](const fs::path&, const fs::path& file, const Samples& now) {
                        fs::rename(file.parent_path(), file.parent_path().parent_path() / "old");
                        fs::create_directories(file.parent_path());
                        writeDeviceWav(file, now);
                    }},
        Replacement{"AFolderAboveMovedAway", [](const fs::path& root, const fs::path& file, const Samples& now) {
                        fs::rename(root / "top", root / "old");
                        fs::create_directories(file.parent_path());
                        writeDeviceWav(file, now);
                    }}),
    [](const auto& info) { return std::string(info.param.name); });

class StopTest : public SdlSoundTest, public ::testing::WithParamInterface<bool> {};

TEST_P(StopTest, EmptyPathOrFolderStopsALoop) {
    const Samples a = ramp(framesFor(std::chrono::milliseconds(50)), +1);
    const auto path = wav("a.wav", a);
    EXPECT_TRUE(sound_->sndPlaySound(path.string(), forms::SND_ASYNC | forms::SND_LOOP));
    waitForOutput(writtenFrames(), 3 * a.size() / kCh);
    const std::size_t atStop = writtenFrames();
    const std::string stopPath = GetParam() ? std::string() : dir_.path().string();
    EXPECT_FALSE(sound_->sndPlaySound(stopPath, forms::SND_ASYNC | forms::SND_NODEFAULT));
    waitForOutput(atStop, kMarginFrames + framesFor(std::chrono::milliseconds(200)));
    const Samples out = finish();
    ASSERT_GE(findAll(out, a).size(), 1u);
    // The stdio buffer of the driver and one device buffer may still hold A after `atStop`.
    const Active after = activeRegion(out, 0, atStop + kMarginFrames);
    EXPECT_FALSE(after.any) << "loop still heard at frame " << after.first;
}

INSTANTIATE_TEST_SUITE_P(EmptyAndFolder, StopTest, ::testing::Values(true, false),
                         [](const auto& info) { return info.param ? "EmptyPath" : "Folder"; });

TEST_F(SdlSoundTest, PlayToEndOfAMissingFileReturnsFalseAtOnce) {
    const auto t0 = Clock::now();
    EXPECT_FALSE(sound_->playToEnd((dir_.path() / "missing.wav").string()));
    EXPECT_FALSE(sound_->playToEnd(dir_.path().string()));
    EXPECT_FALSE(sound_->playToEnd(""));
    EXPECT_LT(msSince(t0), 200);
}

TEST_F(SdlSoundTest, PlayToEndIsMixedAndLeavesTheLoopAlone) {
    const Samples a = ramp(framesFor(std::chrono::milliseconds(50)), +1);
    const std::size_t period = a.size() / kCh;
    const std::size_t cFrames = framesFor(std::chrono::milliseconds(100));
    const Samples c = constant(cFrames, 10000);
    const auto pathA = wav("a.wav", a), pathC = wav("c.wav", c);

    EXPECT_TRUE(sound_->sndPlaySound(pathA.string(), forms::SND_ASYNC | forms::SND_LOOP));
    waitForOutput(writtenFrames(), 2 * period);
    const auto t0 = Clock::now();
    EXPECT_TRUE(sound_->playToEnd(pathC.string()));
    EXPECT_GE(msSince(t0), 90);
    waitForOutput(writtenFrames(), 3 * period + kMarginFrames);
    const Samples out = finish();

    // From A's first frame to the end: one unbroken loop of A, with C added on exactly cFrames frames.
    std::size_t f0 = 0;
    while (f0 * kCh < out.size() && out[f0 * kCh] != 1000) ++f0;
    ASSERT_LT(f0 * kCh, out.size()) << "loop never heard";
    std::size_t mixed = 0, lastMixed = 0;
    for (std::size_t f = f0; f * kCh < out.size(); ++f) {
        int l = out[f * kCh], r = out[f * kCh + 1];
        if (l >= 11000) {
            l -= 10000;
            r -= 10000;
            ++mixed;
            lastMixed = f;
        }
        const int expected = 1000 + static_cast<int>((f - f0) % period);
        ASSERT_EQ(l, expected) << "loop disturbed at frame " << f;
        ASSERT_EQ(r, -expected) << "loop disturbed at frame " << f;
    }
    EXPECT_EQ(mixed, cFrames);
    // And the loop goes on after the play-to-end finished.
    EXPECT_GE(out.size() / kCh - lastMixed, 2 * period);
}

// ---- the device is open only while sounds play

// A device of its own with a short silence before it closes, writing to its own file.
class IdleDeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        out_ = dir_.path() / "idle.raw";
        setenv("SDL_DISKAUDIOFILE", out_.c_str(), 1);
        unsetenv("SDL_DISKAUDIODELAY");
        sound_ = std::make_unique<SdlSound>("disk", true, std::chrono::milliseconds(300));
        ASSERT_TRUE(sound_->hasDevice());
    }
    bool waitClosed(std::chrono::seconds limit) {
        const auto deadline = Clock::now() + limit;
        while (sound_->deviceOpen()) {
            if (Clock::now() > deadline) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        return true;
    }
    TempDir dir_;
    fs::path out_;
    std::unique_ptr<SdlSound> sound_;
};

TEST_F(IdleDeviceTest, OpensForASoundAndClosesAfterAShortSilence) {
    EXPECT_FALSE(sound_->deviceOpen()) << "nothing played yet";
    EXPECT_FALSE(sound_->sndPlaySound("", forms::SND_ASYNC)) << "a stop";
    EXPECT_FALSE(sound_->sndPlaySound((dir_.path() / "missing.wav").string(), forms::SND_ASYNC | forms::SND_NODEFAULT));
    EXPECT_FALSE(sound_->deviceOpen()) << "requests that play nothing open nothing";

    const Samples a = ramp(framesFor(std::chrono::milliseconds(100)), +1);
    const auto path = dir_.path() / "a.wav";
    writeDeviceWav(path, a);
    const auto t0 = Clock::now();
    EXPECT_TRUE(sound_->sndPlaySound(path.string(), forms::SND_ASYNC));
    EXPECT_TRUE(sound_->deviceOpen());
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    EXPECT_TRUE(sound_->deviceOpen()) << "closed while the sound or its short silence lasted";
    ASSERT_TRUE(waitClosed(std::chrono::seconds(5))) << "the device stayed open after the silence";
    EXPECT_GE(msSince(t0), 100 + 300 - 30);

    // A looping sound keeps it open well past the silence.
    EXPECT_TRUE(sound_->sndPlaySound(path.string(), forms::SND_ASYNC | forms::SND_LOOP));
    std::this_thread::sleep_for(std::chrono::milliseconds(800));
    EXPECT_TRUE(sound_->deviceOpen());
    EXPECT_FALSE(sound_->sndPlaySound("", forms::SND_ASYNC));
    EXPECT_TRUE(waitClosed(std::chrono::seconds(5)));
}

// The first sound after a silence is heard whole, and its first samples go out within 30 ms of
// the request (the best of three reopenings, so that a busy machine does not decide it).
TEST_F(IdleDeviceTest, TheFirstSoundAfterASilenceStartsAtOnceAndWhole) {
    const Samples b = ramp(framesFor(std::chrono::milliseconds(60)), -1);
    const auto path = dir_.path() / "b.wav";
    writeDeviceWav(path, b);
    std::chrono::microseconds best = std::chrono::seconds(10);
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(waitClosed(std::chrono::seconds(5)));
        EXPECT_TRUE(sound_->sndPlaySound(path.string(), forms::SND_SYNC));
        const auto latency = sound_->lastStartLatency();
        ASSERT_TRUE(latency.has_value());
        best = std::min(best, *latency);
    }
    EXPECT_LT(best.count(), 30'000) << "microseconds from the request to the first samples";
    std::printf("first samples %lld us after the request (best of three reopenings)\n",
                static_cast<long long>(best.count()));
    // The disk driver starts its file anew at each opening: what is left is the last one's.
    sound_.reset();
    std::ifstream in(out_, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Samples out(bytes.size() / sizeof(std::int16_t));
    if (!out.empty()) std::memcpy(out.data(), bytes.data(), out.size() * sizeof(std::int16_t));
    EXPECT_EQ(findAll(out, b).size(), 1u) << "the first sound after the silence was cut";
}

// ---- files that must not hold up the program

// An 8 KB file that declares 4 Hz would become half an hour of 44.1 kHz stereo. Loading it is
// refused at the cost of reading the file: in a child process, so that its peak memory is its own.
TEST(SdlSoundHostileFiles, AWaveDeclaringAFewHertzCostsTimeAndMemoryInProportionToTheFile) {
    TempDir dir;
    const auto path = dir.path() / "hostile.wav";
    writeWav(path, 4, 1, 8, std::string(8192, '\x90'));
    const auto rssKb = [] {
        std::ifstream status("/proc/self/status");
        std::string line;
        while (std::getline(status, line)) {
            if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
        }
        return 0L;
    };
    const long before = rssKb();
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        long ms = 0;
        {
            SdlSound sound("no-such-driver", false);
            const auto t0 = Clock::now();
            const bool played = sound.sndPlaySound(path.string(), forms::SND_ASYNC | forms::SND_NODEFAULT);
            ms = played ? -1 : msSince(t0);
        }
        (void)!write(pipeFds[1], &ms, sizeof ms);
        _exit(0);
    }
    close(pipeFds[1]);
    long ms = -2;
    ASSERT_EQ(read(pipeFds[0], &ms, sizeof ms), static_cast<ssize_t>(sizeof ms));
    close(pipeFds[0]);
    int status = 0;
    rusage usage {};
    ASSERT_EQ(wait4(pid, &status, 0, &usage), pid);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_GE(ms, 0) << "the hostile file was played";
    EXPECT_LT(ms, 500) << "the load took " << ms << " ms";
    EXPECT_LT(usage.ru_maxrss - before, 64 * 1024) << "peak memory grew by " << (usage.ru_maxrss - before) << " KB";
}

// A FIFO named as a wave file, with or without a peer on its other end: refused at once.
TEST(SdlSoundHostileFiles, AFifoIsNoPlayableFile) {
    TempDir dir;
    const auto fifo = dir.path() / "click.wav";
    ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
    SdlSound sound("no-such-driver", false);
    for (bool peer : {false, true}) {
        SCOPED_TRACE(peer ? "with a peer" : "alone");
        const int held = peer ? open(fifo.c_str(), O_RDWR | O_NONBLOCK) : -1;
        const auto t0 = Clock::now();
        EXPECT_FALSE(sound.sndPlaySound(fifo.string(), forms::SND_ASYNC | forms::SND_NODEFAULT));
        EXPECT_FALSE(sound.playToEnd(fifo.string()));
        EXPECT_LT(msSince(t0), 500);
        if (held >= 0) close(held);
    }
}

TEST(SdlSoundFallback, UnknownDriverFallsBackToDummyAndKeepsTiming) {
    TempDir dir;
    const auto path = dir.path() / "a.wav";
    writeDeviceWav(path, ramp(framesFor(std::chrono::milliseconds(200)), +1));
    SdlSound sound("no-such-driver");
    EXPECT_TRUE(sound.hasDevice());
    EXPECT_EQ(sound.driverName(), "dummy");
    const auto t0 = Clock::now();
    EXPECT_TRUE(sound.sndPlaySound(path.string(), forms::SND_SYNC));
    EXPECT_GE(msSince(t0), 170);
    EXPECT_LT(msSince(t0), 3000);
}

TEST(SdlSoundFallback, SilentWithoutAnyDeviceStillKeepsTiming) {
    TempDir dir;
    const auto path = dir.path() / "a.wav";
    writeDeviceWav(path, ramp(framesFor(std::chrono::milliseconds(200)), +1));
    SdlSound sound("no-such-driver", false);
    EXPECT_FALSE(sound.hasDevice());
    EXPECT_EQ(sound.driverName(), "");

    auto t0 = Clock::now();
    EXPECT_TRUE(sound.sndPlaySound(path.string(), forms::SND_SYNC));
    EXPECT_GE(msSince(t0), 195);
    t0 = Clock::now();
    EXPECT_TRUE(sound.playToEnd(path.string()));
    EXPECT_GE(msSince(t0), 195);
    t0 = Clock::now();
    EXPECT_FALSE(sound.sndPlaySound((dir.path() / "missing.wav").string(), forms::SND_SYNC));
    EXPECT_GE(msSince(t0), sound.defaultSoundLength().count() - 5);
    t0 = Clock::now();
    EXPECT_TRUE(sound.sndPlaySound(path.string(), forms::SND_ASYNC | forms::SND_LOOP));
    EXPECT_FALSE(sound.playToEnd((dir.path() / "missing.wav").string()));
    EXPECT_LT(msSince(t0), 150);
}

// With SDL's own choice of driver (on CI: none works, so the dummy), nothing reaches stderr.
TEST(SdlSoundFallback, SaysNothingOnStderr) {
    TempDir dir;
    const auto log = dir.path() / "stderr.txt";
    std::fflush(stderr);
    const int saved = dup(STDERR_FILENO);
    ASSERT_GE(saved, 0);
    FILE* f = std::fopen(log.c_str(), "w");
    ASSERT_NE(f, nullptr);
    dup2(fileno(f), STDERR_FILENO);
    unsetenv("SDL_AUDIODRIVER");
    unsetenv("PICKORY_SOUND_DEBUG");
    {
        SdlSound sound;
        sound.sndPlaySound((dir.path() / "missing.wav").string(), forms::SND_ASYNC | forms::SND_NODEFAULT);
        sound.playToEnd((dir.path() / "missing.wav").string());
        sound.sndPlaySound("", forms::SND_ASYNC);
    }
    std::fflush(stderr);
    dup2(saved, STDERR_FILENO);
    close(saved);
    std::fclose(f);
    std::ifstream in(log);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "");
}

}  // namespace

int main(int argc, char** argv) {
    // PulseAudio/PipeWire clients want a private runtime folder.
    std::optional<fs::path> runtimeDir;
    if (std::getenv("XDG_RUNTIME_DIR") == nullptr) {
        std::string tmpl = (fs::temp_directory_path() / "pickory-xdg-XXXXXX").string();
        if (mkdtemp(tmpl.data()) != nullptr) {
            chmod(tmpl.c_str(), 0700);
            setenv("XDG_RUNTIME_DIR", tmpl.c_str(), 1);
            runtimeDir = tmpl;
        }
    }
    ::testing::InitGoogleTest(&argc, argv);
    const int rc = RUN_ALL_TESTS();
    if (runtimeDir) {
        std::error_code ec;
        fs::remove_all(*runtimeDir, ec);
    }
    return rc;
}
