// One set added to and one removed from the ticket list on the real Qt platform (offscreen unless
// a display is chosen), at 100 and at 100,000 rows: the add with the list window loaded and
// hidden, the add with it shown (with the repaint it causes), and the removal of a row from the
// middle. Goals: an add under 10 us hidden and under 1 ms shown, a removal under 1 ms, the same
// at both lengths. Prints the numbers; not a test.
#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <vector>

#include "app/pickory.h"
#include "common/qt/qt_platform.h"
#include "main_window/form1.h"
#include "menus/form4.h"

namespace {

struct Figures {
    double median;
    double p95;
};

// Runs `step` `rounds` times, each followed by the events it queued; the times in microseconds.
Figures measure(QApplication& application, int rounds, const std::function<void()>& step) {
    std::vector<double> us;
    for (int n = 0; n < rounds; ++n) {
        const auto start = std::chrono::steady_clock::now();
        step();
        application.processEvents();
        us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(us.begin(), us.end());
    return {us[us.size() / 2], us[us.size() * 95 / 100]};
}

}  // namespace

int main(int argc, char* argv[]) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    char pattern[] = "/tmp/pickory-bench-XXXXXX";
    const std::filesystem::path folder = mkdtemp(pattern);
    QApplication application(argc, argv);
    qt::QtPlatform platform;
    for (const int rows : {100, 100000}) {
        pickory::Pickory program(platform, folder.string());
        platform.attach(program);
        auto& list = program.form4().List1;
        program.dispatch([&] {
            auto& f1 = program.form1();
            f1.Check1.setValue(0);
            f1.Check5.setValue(0);
            f1.Command1_Click();
            f1.Command2_Click();  // loads the list window, as the first keep does
            for (int n = 1; n < rows; ++n) list.addItem(f1.Text1.text());
            program.form4().Command1.userClick();  // "Go Back": loaded and hidden
        });
        application.processEvents();
        const std::string line = program.form1().Text1.text();
        auto add = [&] { program.dispatch([&] { list.addItem(line); }); };
        auto removeMiddle = [&] { program.dispatch([&] { list.removeItem(list.listCount() / 2); }); };
        const Figures hidden = measure(application, 500, add);
        program.dispatch([&] { program.form4().show(); });
        application.processEvents();
        const Figures shown = measure(application, 200, add);
        const Figures removed = measure(application, 200, removeMiddle);
        const Figures kept = measure(application, 200, [&] { program.dispatch([&] { program.form1().Command2_Click(); }); });
        std::printf("list of %6d: add hidden %8.2f us (95th %8.2f, goal < 10 us); add shown %8.2f us (95th %8.2f, goal < 1000 us)\n",
                    rows, hidden.median, hidden.p95, shown.median, shown.p95);
        std::printf("list of %6d: remove %8.2f us (95th %8.2f, goal < 1000 us); keep to list, shown %8.2f us\n", rows,
                    removed.median, removed.p95, kept.median);
        platform.shutdown();
    }
    std::filesystem::remove_all(folder);
    return 0;
}
