// Pickory on the desktop: Qt for the windows, SDL2 for the sound, the program folder beside the
// executable.
#include <QApplication>

#include "app/pickory.h"
#include "common/qt/qt_platform.h"

int main(int argc, char* argv[]) {
    // The application name stays the executable's: Qt titles a window with an empty caption by
    // it, and the main window alone must be "Pickory" on the desktop.
    QApplication application(argc, argv);

    qt::QtPlatform platform;
    int status = 0;
    {
        pickory::Pickory program(platform, QCoreApplication::applicationDirPath().toStdString());
        platform.attach(program);
        program.start();
        if (!program.ended()) status = QApplication::exec();
        // The windows refer to the program's forms: they go first.
        platform.shutdown();
    }
    return status;
}
