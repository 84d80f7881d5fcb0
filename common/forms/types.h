// Basic values of the forms run time: units, colours, fonts, pictures and the one error type.
#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace forms {

// Positions and sizes are twips: 1440 an inch, 15 a pixel at 96 DPI.
using Twips = int;

// Colours as the design writes them: &H00BBGGRR&. Values with the top bit set name a system colour.
using Color = std::uint32_t;
inline constexpr Color kDefaultColor = 0xFFFFFFFFu;  // "the kind's own colour"
inline constexpr Color kButtonFace = 0x8000000Fu;
inline constexpr Color kButtonText = 0x80000012u;
inline constexpr Color kWindowBackground = 0x80000005u;
inline constexpr Color kWindowText = 0x80000008u;

inline constexpr Color rgb(int r, int g, int b) {
    return static_cast<Color>((b & 0xFF) << 16 | (g & 0xFF) << 8 | (r & 0xFF));
}

struct Font {
    std::string name = "MS Sans Serif";
    double size = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int weight = 0;  // 0: as bold says; otherwise 100..900
};

enum class Align { Left = 0, Right = 1, Center = 2 };

// A picture is shared when one control's picture is given to another: equal handles.
struct PictureData {
    std::string file;  // full path of the image file
};
using Picture = std::shared_ptr<const PictureData>;

// Mouse buttons and pointers as the handlers receive and set them.
inline constexpr int vbLeftButton = 1;
inline constexpr int vbRightButton = 2;
inline constexpr int vbMiddleButton = 4;
inline constexpr int vbDefault = 0;
inline constexpr int vbArrow = 1;
inline constexpr int vbHourglass = 11;

// Message box styles and answers.
inline constexpr int vbOKOnly = 0;
inline constexpr int vbYesNo = 4;
inline constexpr int vbCritical = 16;
inline constexpr int vbQuestion = 32;
inline constexpr int vbExclamation = 48;
inline constexpr int vbInformation = 64;
inline constexpr int vbOK = 1;
inline constexpr int vbYes = 6;
inline constexpr int vbNo = 7;

// Key codes the windows look at.
inline constexpr int vbKeyBack = 8;
inline constexpr int vbKeyReturn = 13;
inline constexpr int vbKeyEscape = 27;
inline constexpr int vbKeySpace = 32;
inline constexpr int vbKeyLeft = 37;
inline constexpr int vbKeyUp = 38;
inline constexpr int vbKeyRight = 39;
inline constexpr int vbKeyDown = 40;
inline constexpr int vbKeyDelete = 46;

// The one run-time error: a file that cannot be written, a clipboard that cannot be opened, a bad index.
class Error : public std::runtime_error {
public:
    Error(int number, const std::string& description) : std::runtime_error(description), number_(number) {}
    int number() const { return number_; }

private:
    int number_;
};

}  // namespace forms
