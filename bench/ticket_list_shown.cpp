// One more set kept to a ticket list that already holds 3000, on the real Qt platform (offscreen
// unless a display is chosen): the keep and the repaints it causes, first as a user meets it (the
// list window opened once and gone back from, so its widgets exist), then with the list window
// standing open beside the main window. Target: under 1 ms. Prints the numbers; not a test.
#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "app/pickory.h"
#include "common/qt/qt_platform.h"
#include "main_window/form1.h"
#include "menus/form4.h"

int main(int argc, char* argv[]) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    char pattern[] = "/tmp/pickory-bench-XXXXXX";
    const std::filesystem::path folder = mkdtemp(pattern);
    QApplication application(argc, argv);
    qt::QtPlatform platform;
    {
        pickory::Pickory program(platform, folder.string());
        platform.attach(program);
        program.dispatch([&] {
            auto& f1 = program.form1();
            f1.Check1.setValue(0);
            f1.Check5.setValue(0);
            f1.Command1_Click();
            for (int n = 0; n < 3000; ++n) f1.Command2_Click();
            program.form4().show();
        });
        application.processEvents();
        auto measure = [&](const char* what) {
            std::vector<double> ms;
            for (int n = 0; n < 200; ++n) {
                const auto start = std::chrono::steady_clock::now();
                program.dispatch([&] { program.form1().Command2_Click(); });
                application.processEvents();
                ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
            }
            std::sort(ms.begin(), ms.end());
            std::printf("one more set kept to a list of 3000, %s: median %.3f ms, 95th %.3f ms (target < 1 ms)\n", what,
                        ms[ms.size() / 2], ms[ms.size() * 95 / 100]);
        };
        program.dispatch([&] { program.form4().Command1.userClick(); });  // "Go Back"
        application.processEvents();
        measure("list window loaded and hidden");
        program.dispatch([&] { program.form4().show(); });
        application.processEvents();
        measure("list window open");
        platform.shutdown();
    }
    std::filesystem::remove_all(folder);
    return 0;
}
