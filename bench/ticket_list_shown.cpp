// One change to a ticket list of a given length, on the real Qt platform (offscreen unless a
// display is chosen): the change and the repaints it causes, as a user meets them.
//
//   ticket_list_shown add hidden N     "Keep to list" with the list window loaded and gone back from
//   ticket_list_shown add shown N      the same with the list window standing open
//   ticket_list_shown remove shown N   "Delete First" with the list window open
//
// The list holds N sets before each change; the change is undone, untimed, after it. Prints the
// median over 200 changes as "program MICROSECONDS", the spread on standard error.
#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/program_start.h"
#include "bench/qt_wait.h"
#include "app/pickory.h"
#include "common/qt/qt_platform.h"
#include "main_window/form1.h"
#include "menus/form4.h"

namespace {
constexpr int kChanges = 200;

// The offscreen platform warns at every raise; the figures are what this prints.
void quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

int usage(const char* self) {
    std::fprintf(stderr, "usage: %s add|remove hidden|shown LENGTH\n", self);
    return 2;
}
}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 4) return usage(argv[0]);
    const bool add = std::strcmp(argv[1], "add") == 0;
    const bool shown = std::strcmp(argv[2], "shown") == 0;
    const int length = std::atoi(argv[3]);
    if ((!add && std::strcmp(argv[1], "remove") != 0) || (!shown && std::strcmp(argv[2], "hidden") != 0) || length < 1)
        return usage(argv[0]);

    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::filesystem::path folder = bench::programFolder();
    qInstallMessageHandler(quiet);
    QApplication application(argc, argv);
    qt::QtPlatform platform;
    std::vector<double> us;
    bool intact = true;
    {
        pickory::Pickory program(platform, folder.string());
        platform.attach(program);
        program.start();
        if (!bench::waitForMainWindow(program, bench::runEventLoopFor)) {
            std::fprintf(stderr, "the main window did not show\n");
            platform.shutdown();
            std::filesystem::remove_all(folder);
            return 1;
        }
        pickory::Form1& f1 = program.form1();
        pickory::Form4& f4 = program.form4();
        forms::ListBox& list = f4.List1;
        const auto fill = std::chrono::steady_clock::now();
        program.dispatch([&] {
            f1.Check1.setValue(0);
            f1.Check5.setValue(0);
            f1.Command1_Click();
            for (int n = 0; n < length; ++n) f1.Command2_Click();
        });
        application.processEvents();
        std::fprintf(stderr, "filling %d sets took %.0f ms\n", length,
                     std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - fill).count());
        // Shown and gone back from, so the list window's widgets exist either way.
        program.dispatch([&] { f4.show(); });
        application.processEvents();
        if (!shown) {
            program.dispatch([&] { f4.Command1.userClick(); });  // "Go Back"
            application.processEvents();
        }
        const std::string spare = list.rowsState().back();
        for (int n = 0; n < kChanges; ++n) {
            const auto start = std::chrono::steady_clock::now();
            if (add)
                program.dispatch([&] { f1.Command2_Click(); });
            else
                program.dispatch([&] { f4.Command3.userClick(); });  // "Delete First"
            application.processEvents();
            us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
            program.dispatch([&] {
                if (add)
                    list.removeItem(list.listCount() - 1);
                else
                    list.addItem(spare);
            });
            application.processEvents();
        }
        intact = list.listCount() == length;
        platform.shutdown();
    }
    std::filesystem::remove_all(folder);
    if (!intact) {
        std::fprintf(stderr, "the list did not keep its %d sets\n", length);
        return 1;
    }
    std::sort(us.begin(), us.end());
    std::fprintf(stderr, "one %s, list of %d, list window %s: median %.1f us, 95th %.1f us, max %.1f us\n",
                 add ? "set added" : "set removed", length, shown ? "open" : "hidden", us[us.size() / 2],
                 us[us.size() * 95 / 100], us.back());
    std::printf("program %.2f\n", us[us.size() / 2]);
    return 0;
}
