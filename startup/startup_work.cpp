// The start-up work of the splash window's 21st tick, with its recovery when a file step fails.
#include "app/pickory.h"
#include "main_window/form1.h"
#include "startup/corvlogo.h"
#include "startup/first.h"
#include "startup/frmsplash.h"

namespace pickory {

using namespace forms;

// The work closes the splash halfway; from then on it uses only the other windows and the four
// variables, which outlive the close.
void frmSplash::StartUpWork() {
    Pickory& app = app_;
    try {
        hide();
        ReadUserInformation();
        WriteRunLog();
        unload();
        app.form1().show();
        app.corvLogo().hide();
        // Brings the dialog back in front of the main window. When it was not shown, this test
        // creates it hidden, with no visible effect.
        if (app.first().visible()) app.first().show();
    } catch (const Error&) {
        RecoverStartUp();
    }
}

// Hands over to the main window first, then tries the two file steps once more; a second
// failure ends the work. The user is told nothing.
void frmSplash::RecoverStartUp() {
    Pickory& app = app_;
    try {
        if (isLoaded()) {
            hide();
            unload();
        }
        app.form1().show();
        app.corvLogo().hide();
        ReadUserInformation();
        WriteRunLog();
        app.form1().setMousePointer(vbDefault);
    } catch (const Error&) {
        app.form1().setMousePointer(vbDefault);
    }
}

// Four lines, each up to a CR with or without LF; more lines are not read. A file that cannot be
// read as four lines counts as lost, so the user types the information again and the start goes
// on as any other.
void frmSplash::ReadUserInformation() {
    const std::string path = app_.file("User.inf");
    if (fileExists(path)) {
        try {
            TextFile file(path, TextFile::Mode::Input);
            CPUClass = file.readLine();
            Speed = file.readLine();
            Birthday = file.readLine();
            FullName = file.readLine();
            file.close();
            return;
        } catch (const Error&) {
        }
    }
    app_.form1().setEnabled(false);
    app_.first().show();
}

// One line per start; the file's existence tells whether the program ran before.
void frmSplash::WriteRunLog() {
    const std::string path = app_.file("first.txt");
    const std::string prefix = fileExists(path) ? "Ran " : "First Run ";
    TextFile log(path, TextFile::Mode::Append);
    const std::string date = app_.platform().dateText();
    const std::string time = app_.platform().timeText();
    log.writeLine(prefix + date + " at " + time);
    log.close();
}

}  // namespace pickory
