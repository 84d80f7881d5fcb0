#include "startup/frmsplash.h"

#include "common/OnTop1.h"
#include "app/pickory.h"
#include "main_window/form1.h"
#include "menus/form5.h"

namespace pickory {

using namespace forms;

frmSplash::frmSplash(Pickory& app)
    : Form(app, {.name = "frmSplash", .width = 7380, .height = 4215, .borderStyle = 3, .titleBar = false,
                 .showInTaskbar = false, .backColor = rgb(64, 64, 64), .picture = "splash_background.png",
                 .startUpPosition = StartUp::CenterScreen, .insideSize = true}),
      app_(app) {
    wire();
}

Design frmSplash::text(const char* name, const char* caption, Twips left, Twips top, Twips width, Twips height,
                       Font font, Color colour, Align alignment, bool autoSize) {
    return {.name = name, .caption = caption, .left = left, .top = top, .width = width, .height = height,
            .font = std::move(font), .foreColor = colour, .alignment = alignment, .transparent = true,
            .autoSize = autoSize};
}

void frmSplash::wire() {
    Load = [this] {
        CPUClass.clear();
        Speed.clear();
        Birthday.clear();
        FullName.clear();
        StartupCounter = 0;
        FrameCounter = 0;
        Form_Load();
    };
    Activate = [this] { Form_Activate(); };
    // The window offers no way to close it; closing it would leave the start-up half done.
    CloseRequest = [] {};
    lblPlatform.Click = [this] { lblPlatform_Click(); };
    lblLicenseTo.Click = [this] { lblLicenseTo_Click(); };
    lblWarning.Click = [this] { lblWarning_Click(); };
    lblCompany.Click = [this] { lblCompany_Click(); };
    lblCopyright.Click = [this] { lblCopyright_Click(); };
    lblLogo.Click = [this] { lblLogo_Click(); };
    Image1.Click = [this] { Image1_Click(); };
    lblVersion.Click = [this] { lblVersion_Click(); };
    Timer2.Tick = [this] { Timer2_Timer(); };
    Timer1.Tick = [this] { Timer1_Timer(); };
}

void frmSplash::Form_Load() {
    SetOnTop(*this);
    setMousePointer(vbHourglass);
}

// The first activation creates the restore icon, hidden; later ones change nothing.
void frmSplash::Form_Activate() { app_.form5().hide(); }

// These items hide the splash and nothing else: its timers go on ticking on the hidden window,
// so the start-up work comes on the same tick as without the click.
void frmSplash::lblPlatform_Click() { hide(); }
void frmSplash::lblLicenseTo_Click() { hide(); }
void frmSplash::lblWarning_Click() { hide(); }
void frmSplash::lblCompany_Click() { hide(); }
void frmSplash::lblCopyright_Click() { hide(); }
void frmSplash::lblLogo_Click() { hide(); }
void frmSplash::Image1_Click() { hide(); }
void frmSplash::lblVersion_Click() { hide(); }

// Frame 1 for ticks 1 to 8, frame 2 from the 9th, frame 3 from the 17th; the 25th stops it.
void frmSplash::Timer2_Timer() {
    if (FrameCounter == 8) Image2.setPicture(Image4.picture());
    if (FrameCounter == 16) Image2.setPicture(Image5.picture());
    if (FrameCounter == 24) Timer2.setEnabled(false);
    FrameCounter = static_cast<std::int16_t>(FrameCounter + 1);
}

// Twenty waiting ticks; the first of them is the first use of the main window, which creates it
// hidden. The 21st runs the start-up work.
void frmSplash::Timer1_Timer() {
    if (StartupCounter < 20) {
        app_.form1().setMousePointer(vbDefault);
        StartupCounter = static_cast<std::int16_t>(StartupCounter + 1);
        return;
    }
    StartUpWork();
}

}  // namespace pickory
