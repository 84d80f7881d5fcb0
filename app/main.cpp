// Pickory on the desktop: Qt for the windows, SDL2 for the sound, the program folder beside the
// executable.
#include <QApplication>
#include <QMessageBox>
#include <cstdio>

#include "app/pickory.h"
#include "common/forms/files.h"
#include "common/qt/qt_platform.h"

int main(int argc, char* argv[]) {
    // The application name stays the executable's: Qt titles a window with an empty caption by
    // it, and the main window alone must be "Pickory" on the desktop.
    QApplication application(argc, argv);

    // The folder comes from the system as bytes: a name that is not valid UTF-8 must not turn
    // into another folder, or into none.
    const std::string folder = forms::executableFolder();
    if (folder.empty()) {
        const char* message = "Pickory cannot find the folder it was started from, where it keeps its files.";
        std::fprintf(stderr, "pickory: %s\n", message);
        QMessageBox::critical(nullptr, "Pickory", message);
        return 1;
    }

    qt::QtPlatform platform;
    int status = 0;
    {
        pickory::Pickory program(platform, folder);
        platform.attach(program);
        program.start();
        if (!program.ended()) status = QApplication::exec();
        // The windows refer to the program's forms: they go first.
        platform.shutdown();
    }
    return status;
}
