#include "startup/corvlogo.h"

#include "common/OnTop1.h"
#include "common/PLYWAV32.h"
#include "app/pickory.h"
#include "startup/frmsplash.h"

namespace pickory {

using namespace forms;

namespace {
// Fewer colours than this ask whether to go on; exactly this many pass.
constexpr long long kEnoughColours = 65535;
}  // namespace

CorvLogo::CorvLogo(Pickory& app)
    : Form(app, {.name = "CorvLogo", .width = 2655, .height = 2070, .borderStyle = 3, .titleBar = false,
                 .showInTaskbar = false, .backColor = 0x00FFFFFF, .picture = "logo_background.png",
                 .startUpPosition = StartUp::CenterScreen, .insideSize = true}),
      app_(app) {
    wire();
}

void CorvLogo::wire() {
    Load = [this] {
        LogoCounter = 0;
        Form_Load();
    };
    // The window offers no way to close it; closing it would leave the start-up half done.
    CloseRequest = [] {};
    Timer1.Tick = [this] { Timer1_Timer(); };
}

// Runs before the window first shows, so the colour question stands alone on the screen. Its
// timer is stopped while the question is open: the hand-over never comes under the box.
void CorvLogo::Form_Load() {
    SetOnTop(*this);
    setMousePointer(vbHourglass);
    // Counted in 64 bits: a count too large for the design's 32 bits is plenty of colours.
    const long long colours = SysFact1.colourCount();
    if (colours < kEnoughColours) {
        Timer1.setEnabled(false);
        const int answer = app_.msgBox(
            "Pickory requires at least 16-bit High Color to run normally, you are no running under 16-bit High "
            "Color +, do you wish to continue under these conditions?",
            vbCritical | vbYesNo, "Display Conflict");
        if (answer != vbYes) app_.end();
        Timer1.setEnabled(true);
    }
    PlayWave(app_, app_.file("theme.wav"));
}

void CorvLogo::Timer1_Timer() {
    if (LogoCounter >= 50) {
        Timer1.setEnabled(false);
        hide();
        frmSplash& splash = app_.splash();
        splash.show();
        setMousePointer(vbDefault);
        splash.Timer1.setEnabled(true);
        splash.Timer2.setEnabled(true);
    }
    LogoCounter = static_cast<std::int16_t>(LogoCounter + 2);
}

}  // namespace pickory
