#include "startup/first.h"

#include "common/OnTop1.h"
#include "common/PLYWAV32.h"
#include "app/pickory.h"
#include "main_window/form1.h"

namespace pickory {

using namespace forms;

namespace {
constexpr const char* kIncomplete = "You have not completely filled out this form";
}  // namespace

First::First(Pickory& app)
    : Form(app, {.name = "First", .caption = "Pickory - User Information", .width = 5760, .height = 2805,
                 .borderStyle = 1, .controlBox = false, .showInTaskbar = false, .picture = "first_background.png",
                 .startUpPosition = StartUp::CenterScreen, .insideSize = true}),
      app_(app) {
    wire();
}

Design First::label(const char* name, const char* caption, Twips left, Twips top, Twips width, Twips height,
                    Font font, Align alignment, Color colour) {
    return {.name = name, .caption = caption, .left = left, .top = top, .width = width, .height = height,
            .font = std::move(font), .foreColor = colour, .alignment = alignment, .transparent = true};
}

Design First::box(const char* name, const char* text, Twips left, Twips top, Twips width, int maxLength,
                  Align alignment) {
    return {.name = name, .caption = text, .left = left, .top = top, .width = width, .height = 285,
            .alignment = alignment, .borderStyle = 1, .maxLength = maxLength};
}

void First::wire() {
    Load = [this] {
        CPUClass.clear();
        Speed.clear();
        Birthday.clear();
        FullName.clear();
        Form_Load();
    };
    // The dialog offers no way to cancel; closing it would leave the main window disabled.
    CloseRequest = [] {};
    Combo1.Click = [this] { Combo1_Click(); };
    Text1.Change = [this] { Text1_Change(); };
    Text2.Change = [this] { Text2_Change(); };
    Text3.Change = [this] { Text3_Change(); };
    Text4.Change = [this] { Text4_Change(); };
    Text1.GotFocus = [this] { Text1_GotFocus(); };
    Text2.GotFocus = [this] { Text2_GotFocus(); };
    Text3.GotFocus = [this] { Text3_GotFocus(); };
    Text4.GotFocus = [this] { Text4_GotFocus(); };
    Text5.GotFocus = [this] { Text5_GotFocus(); };
    SSCommand1.Click = [this] { SSCommand1_Click(); };
    SSCommand1.MouseEnter = [this] { SSCommand1_MouseEnter(); };
}

// The run log exists once the program has started before: the information was lost since.
void First::Form_Load() {
    SetOnTop(*this);
    if (fileExists(app_.file("first.txt"))) {
        SSCommand1.setCaption("Re-Register with Pickory");
        Label7.setCaption(
            "Pickory seems to have lost your personal information.  Please re-type your information above.  "
            "Sorry for the inconvenience");
    }
    // The first box of the focus order holds the focus when the dialog shows.
    Combo1.setFocus();
}

void First::Combo1_Click() {
    if (!Combo1.text().empty()) Text1.setFocus();
}

// A full box hands the focus on; the name box has no limit and never does.
void First::Text1_Change() {
    if (Text1.text().size() == 3) Text2.setFocus();
}
void First::Text2_Change() {
    if (Text2.text().size() == 2) Text3.setFocus();
}
void First::Text3_Change() {
    if (Text3.text().size() == 2) Text4.setFocus();
}
void First::Text4_Change() {
    if (Text4.text().size() == 2) Text5.setFocus();
}

// Selected from the start, so that typing replaces what is there.
void First::Text1_GotFocus() { Text1.setSelection(0, static_cast<int>(Text1.text().size())); }
void First::Text2_GotFocus() { Text2.setSelection(0, static_cast<int>(Text2.text().size())); }
void First::Text3_GotFocus() { Text3.setSelection(0, static_cast<int>(Text3.text().size())); }
void First::Text4_GotFocus() { Text4.setSelection(0, static_cast<int>(Text4.text().size())); }
void First::Text5_GotFocus() { Text5.setSelection(0, 333); }

// The birthday boxes are not checked; the speed may be any text but empty or "000".
void First::SSCommand1_Click() {
    if (Combo1.text().empty()) {
        app_.msgBox(kIncomplete, vbExclamation);
        Combo1.setFocus();
        return;
    }
    if (Text1.text().empty() || Text1.text() == "000") {
        app_.msgBox(kIncomplete, vbExclamation);
        Text1.setFocus();
        return;
    }
    if (Text5.text().empty()) {
        app_.msgBox(kIncomplete, vbExclamation);
        Text5.setFocus();
        return;
    }
    const std::string question =
        Text5.text() +
        ", Thank you for choosing Corvane Pickory as your Lottery Number Picker.  Please make sure the following "
        "information is correct.  You have a " +
        Combo1.text() + " Processor with a speed of " + Text1.text() + " Mhz.  You were born on " + Text2.text() +
        "/" + Text3.text() + "/" + Text4.text() + ". ";
    if (app_.msgBox(question, vbQuestion | vbYesNo, "Confirm Settings") != vbYes) {
        show();
        return;
    }
    CPUClass = Combo1.text();
    Speed = Text1.text();
    Birthday = Text2.text() + "/" + Text3.text() + "/" + Text4.text();
    FullName = Text5.text();
    SaveUserInformation();
    unload();
    Form1& main = app_.form1();
    main.setEnabled(true);
    main.refresh();
    SetOnTop(main);
}

// The design ends the program when the file cannot be written. Here the user is told where and
// why, the values stay for this run, and a half-written file is removed so the next start asks
// again.
void First::SaveUserInformation() {
    const std::string path = app_.file("User.inf");
    try {
        TextFile file(path, TextFile::Mode::Output);
        file.writeLine(CPUClass);
        file.writeLine(Speed);
        file.writeLine(Birthday);
        file.writeLine(FullName);
        file.close();
    } catch (const Error& e) {
        try {
            if (fileExists(path)) deleteFile(path);
        } catch (const Error&) {
        }
        app_.msgBox(std::string("Your information could not be saved.\n\n") + e.what() +
                        "\n\nPickory keeps it for this run and asks for it again at the next start.",
                    vbExclamation);
    }
}

void First::SSCommand1_MouseEnter() {
    if (app_.form1().MusicIconOff()) PlayWave(app_, app_.file("popup.wav"));
}

}  // namespace pickory
