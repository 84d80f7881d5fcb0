// The staged program folder holds every picture at the size its control shows and
// every sound as a wave file the strict loader accepts.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QSet>
#include <QString>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

// The folder is fixed by a macro when the test is compiled, so the result does not depend on the
// directory the test runs in. Picture and sound names in the tables are joined to it.
const std::filesystem::path kStage = PICKORY_STAGE_DIR;

// QImage reports a missing or unreadable file by a null image and not by an exception, so callers
// check isNull() before they use its size or pixels.
QImage loadPicture(const std::string& name) {
    return QImage(QString::fromStdString((kStage / name).string()));
}

// The size is in pixels and must match exactly. The part of the name before the dot also becomes
// the name of the test case.
struct PictureCase {
    const char* name;
    int width;
    int height;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// PictureCase; a failing case then prints its file name and not its raw bytes.
void PrintTo(const PictureCase& c, std::ostream* os) { *os << c.name; }

class PictureTest : public testing::TestWithParam<PictureCase> {};

TEST_P(PictureTest, ExistsWithExactSizeAndIsDrawn) {
    const PictureCase& c = GetParam();
    // Tested apart from the load, because a missing file and a damaged one both give a null image
    // and would otherwise read as the same failure.
    ASSERT_TRUE(std::filesystem::exists(kStage / c.name)) << kStage / c.name;
    const QImage image = loadPicture(c.name);
    ASSERT_FALSE(image.isNull()) << c.name << " is not a readable PNG";
    EXPECT_EQ(image.width(), c.width) << c.name;
    EXPECT_EQ(image.height(), c.height) << c.name;
    // A failed drawing leaves a flat fill; every picture here has gradients or shapes.
    QSet<QRgb> colours;
    // The count is looked at once per row, so a started row is finished and a rich picture ends
    // the search early. A flat 32 by 32 fill runs through its 32 rows and ends with one colour.
    for (int y = 0; y < image.height() && colours.size() < 16; ++y)
        for (int x = 0; x < image.width(); ++x) colours.insert(image.pixel(x, y));
    EXPECT_GE(colours.size(), 16) << c.name << " looks blank";
}

INSTANTIATE_TEST_SUITE_P(Stage, PictureTest, testing::Values(
    PictureCase{"form1_background.png", 455, 300},
    PictureCase{"title_panel.png", 313, 21},
    PictureCase{"menu_icon.png", 32, 32},
    PictureCase{"music_on.png", 32, 32},
    PictureCase{"music_off.png", 32, 32},
    PictureCase{"drag777.png", 32, 32},
    PictureCase{"web_panel.png", 143, 21},
    PictureCase{"ticket_list_background.png", 393, 325},
    PictureCase{"restore_icon.png", 106, 106},
    PictureCase{"logo_background.png", 177, 138},
    PictureCase{"logo.png", 106, 106},
    PictureCase{"splash_background.png", 500, 341},
    PictureCase{"splash_picture.png", 200, 200},
    PictureCase{"splash_frame1.png", 32, 32},
    PictureCase{"splash_frame2.png", 32, 32},
    PictureCase{"splash_frame3.png", 32, 32},
    PictureCase{"splash_icon1.png", 32, 32},
    PictureCase{"splash_logo.png", 32, 32},
    PictureCase{"options_picture.png", 256, 106},
    PictureCase{"link_pointer.png", 32, 32},
    PictureCase{"first_background.png", 384, 187},
    PictureCase{"app_icon.png", 64, 64}),
    [](const auto& info) {
        // GoogleTest takes letters, digits and underscores in a case name, so the extension goes:
        // "music_on.png" becomes "music_on". Two files that differ only in their extension would
        // collide.
        std::string name = info.param.name;
        name = name.substr(0, name.find('.'));
        return name;
    });

// Share of pixels that differ visibly (any channel, alpha included, by more than 48).
double visibleDifference(const QImage& a, const QImage& b) {
    // Both pictures are brought to one pixel layout, so a file stored without alpha compares as
    // opaque. The loops follow the size of the first and read the second at the same places, hence
    // the caller must make sure that the sizes are equal and not zero.
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    int differing = 0;
    for (int row = 0; row < x.height(); ++row)
        for (int col = 0; col < x.width(); ++col) {
            const QColor p = QColor::fromRgba(x.pixel(col, row));
            const QColor q = QColor::fromRgba(y.pixel(col, row));
            // The largest gap of a single channel counts, not the sum: opaque grey 10 against grey
            // 58 gives 48 and is not counted, grey 59 gives 49 and is.
            const int delta = std::max({std::abs(p.red() - q.red()), std::abs(p.green() - q.green()),
                                        std::abs(p.blue() - q.blue()), std::abs(p.alpha() - q.alpha())});
            if (delta > 48) ++differing;
        }
    return static_cast<double>(differing) / (x.width() * x.height());
}

// Pictures shown in turn for a state or an animation: a copy of one for the other
// would make the state invisible or the animation stand still.
TEST(PictureTest, StatePicturesAndAnimationFramesDifferVisibly) {
    // The frames are compared in all three pairings, since frame 1 differing from 2 and 2 from 3
    // would still allow 3 to be a copy of 1.
    const std::vector<std::pair<const char*, const char*>> pairs{
        {"music_on.png", "music_off.png"},
        {"splash_frame1.png", "splash_frame2.png"},
        {"splash_frame2.png", "splash_frame3.png"},
        {"splash_frame1.png", "splash_frame3.png"},
    };
    for (const auto& [first, second] : pairs) {
        const QImage a = loadPicture(first);
        const QImage b = loadPicture(second);
        ASSERT_FALSE(a.isNull() || b.isNull()) << first << " / " << second;
        ASSERT_EQ(a.size(), b.size()) << first << " / " << second;
        // In a 32 by 32 picture 5% is 51.2 of 1024 pixels, so at least 52 must differ.
        EXPECT_GE(visibleDifference(a, b), 0.05) << first << " and " << second << " look alike";
    }
}

// ---- Wave files ---------------------------------------------------------------

std::uint32_t le(const std::vector<unsigned char>& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    // Goes from the highest byte down, as the file stores the lowest first: 0x22 0x56 gives
    // 0x5622, which is 22050. Nothing checks the range here; the caller must know that the bytes
    // exist.
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + static_cast<std::size_t>(i)];
    return v;
}

// One entry per sample of the single channel, so the count divided by 22050 is the length in
// seconds. It can be empty, because a data chunk of size 0 is accepted.
struct Wave {
    std::vector<std::int16_t> samples;
};

// Parses strictly: any deviation from mono 16-bit 22050 Hz PCM with exact sizes fails.
std::optional<Wave> readWave(const std::filesystem::path& path, std::string& why) {
    std::ifstream f(path, std::ios::binary);
    if (!f) { why = "cannot open"; return std::nullopt; }
    const std::vector<unsigned char> b{std::istreambuf_iterator<char>(f), {}};
    auto tag = [&](std::size_t at) { return std::string(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at) + 4); };
    // The length test comes first because tag() reads four bytes without a check of its own.
    if (b.size() < 12 || tag(0) != "RIFF" || tag(8) != "WAVE") { why = "not RIFF/WAVE"; return std::nullopt; }
    // The RIFF size leaves out the first eight bytes: a file of 144 bytes must state 136.
    if (le(b, 4, 4) != b.size() - 8) { why = "RIFF size does not match the file"; return std::nullopt; }
    bool formatSeen = false;
    std::size_t at = 12;
    while (at + 8 <= b.size()) {
        const std::string id = tag(at);
        const std::uint32_t size = le(b, at + 4, 4);
        const std::size_t body = at + 8;
        // Checked before the body is touched, so the reads below stay inside the file.
        if (body + size > b.size()) { why = id + " chunk runs past the end"; return std::nullopt; }
        if (id == "fmt ") {
            // The size test guards the 16 bytes of fields read after it. The byte rate must agree
            // with the rest: 22050 samples of 2 bytes make 44100. A longer chunk passes and its
            // extra bytes are ignored.
            if (size < 16 || le(b, body, 2) != 1 || le(b, body + 2, 2) != 1 || le(b, body + 4, 4) != 22050 ||
                le(b, body + 8, 4) != 44100 || le(b, body + 12, 2) != 2 || le(b, body + 14, 2) != 16) {
                why = "format is not PCM 16-bit mono 22050 Hz"; return std::nullopt;
            }
            formatSeen = true;
        } else if (id == "data") {
            if (!formatSeen) { why = "data before fmt"; return std::nullopt; }
            // The data must be the last chunk and hold whole 16-bit samples; a chunk that follows
            // it fails the file.
            if (size % 2 != 0 || body + size != b.size()) { why = "data size does not match the file"; return std::nullopt; }
            Wave w;
            for (std::size_t i = body; i < body + size; i += 2)
                w.samples.push_back(static_cast<std::int16_t>(le(b, i, 2)));
            return w;
        }
        // An odd body is followed by a pad byte that its size does not count, so a body of 5 moves
        // on by 6. Chunks of other kinds are skipped this way too.
        at = body + size + (size % 2);
    }
    why = "no data chunk";
    return std::nullopt;
}

// Both bounds are inclusive. The loops flag adds the check of the two ends.
struct SoundCase {
    const char* name;
    double minSeconds;
    double maxSeconds;
    bool loops;
};

void PrintTo(const SoundCase& c, std::ostream* os) { *os << c.name; }

class SoundTest : public testing::TestWithParam<SoundCase> {};

TEST_P(SoundTest, IsStrictPcmWaveOfItsLength) {
    const SoundCase& c = GetParam();
    std::string why;
    const std::optional<Wave> wave = readWave(kStage / c.name, why);
    ASSERT_TRUE(wave.has_value()) << c.name << ": " << why;
    // readWave lets an empty data chunk through, and front() below needs a sample.
    ASSERT_FALSE(wave->samples.empty()) << c.name;
    const double seconds = static_cast<double>(wave->samples.size()) / 22050.0;
    EXPECT_GE(seconds, c.minSeconds) << c.name;
    EXPECT_LE(seconds, c.maxSeconds) << c.name;
    int peak = 0;
    for (std::int16_t s : wave->samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_GE(peak, 3000) << c.name << " is (nearly) silent";
    if (c.loops) {
        // Played over and over, the end runs into the start. A note cut off at the end
        // (or one begun mid-wave at the start) clicks; a faded tail and a rise from
        // zero do not. The tail is judged over a window, since one sample of a cut
        // note can happen to sit on a zero crossing.
        constexpr int nearZero = 328;             // 1% of full scale
        // Integer division gives 44 samples, slightly under 2 ms.
        constexpr std::size_t tail = 22050 / 500;  // 2 ms
        // Without this the unsigned subtraction below could wrap round for a very short sound.
        ASSERT_GT(wave->samples.size(), tail);
        int tailPeak = 0;
        for (std::size_t i = wave->samples.size() - tail; i < wave->samples.size(); ++i)
            tailPeak = std::max(tailPeak, std::abs(static_cast<int>(wave->samples[i])));
        EXPECT_LE(tailPeak, nearZero) << c.name << " still sounds at its end";
        EXPECT_LE(std::abs(static_cast<int>(wave->samples.front())), nearZero) << c.name << " starts mid-wave";
    }
}

INSTANTIATE_TEST_SUITE_P(Stage, SoundTest, testing::Values(
    SoundCase{"theme.wav", 1.5, 2.5, false},
    SoundCase{"popup.wav", 0.05, 0.12, false},
    SoundCase{"click.wav", 0.02, 0.06, false},
    SoundCase{"big.wav", 0.2, 0.4, false},
    SoundCase{"small.wav", 0.2, 0.4, false},
    SoundCase{"background.wav", 4.0, 8.0, true},
    SoundCase{"bye.wav", 0.7, 1.3, false},
    SoundCase{"idle.wav", 2.0, 3.0, true}),
    [](const auto& info) {
        std::string name = info.param.name;
        return name.substr(0, name.find('.'));
    });

}  // namespace
