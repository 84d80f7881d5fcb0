// Every timer of the main window running in the wide layout, on the real Qt platform (offscreen
// unless a display is chosen), for 10 s: how many ticks the 2 ms counting timer delivered against
// its nominal count (target: at least 80 %), the longest gap between two of them, and the
// program's CPU use over the run. Prints the numbers; not a test.
#include <QApplication>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "bench/program_start.h"
#include "bench/qt_wait.h"
#include "app/pickory.h"
#include "common/qt/qt_platform.h"
#include "main_window/form1.h"

namespace {
double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}
}  // namespace

int main(int argc, char* argv[]) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const std::filesystem::path folder = bench::programFolder();
    QApplication application(argc, argv);
    qt::QtPlatform platform;
    using Clock = std::chrono::steady_clock;
    int ticks = 0;
    double longestMs = 0;
    Clock::time_point last{};
    double cpu = 0;
    constexpr int kSeconds = 10;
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
        program.dispatch([&] {
            auto& f = program.form1();
            f.Command5_Click();         // the wide layout
            f.Check2.setValue(1);       // auto-scroll of the lucky number
            f.Option4.setValue(true);   // the counting integer every 2 ms
            f.Check3.setValue(1);       // its auto-scroll
            f.Check4.setValue(1);       // the progress bar
            auto tick = f.Timer4.Tick;  // count the counting timer's ticks around its own handler
            f.Timer4.Tick = [&, tick] {
                const auto now = Clock::now();
                if (ticks++ > 0) longestMs = std::max(longestMs, std::chrono::duration<double, std::milli>(now - last).count());
                last = now;
                tick();
            };
        });
        const double cpu0 = cpuSeconds();
        QTimer::singleShot(kSeconds * 1000, &application, [&] { QApplication::exit(0); });
        QApplication::exec();
        cpu = cpuSeconds() - cpu0;
        platform.shutdown();
    }
    std::filesystem::remove_all(folder);
    const int nominal = kSeconds * 1000 / 2;
    std::printf("2 ms timer: %d ticks of %d nominal (%.0f %%, target >= 80 %%), longest gap %.1f ms\n", ticks, nominal,
                100.0 * ticks / nominal, longestMs);
    std::printf("CPU over %d s with every timer running: %.1f %% of one core (target < 5 %%)\n", kSeconds,
                100.0 * cpu / kSeconds);
    return 0;
}
