// "Generate xx Numbers" with 3000 on the real Qt platform, both auto boxes checked and the ticket
// list window loaded (as after the first kept set), timed from the answer of the input box to the
// result box; beside it a plain C++ loop that appends the same 3000 lines by open, append and
// close. The program runs in a copy of the staged folder (build/app, or PICKORY_STAGE_DIR), so its
// wave files are there. Target: at most 1.5 times the plain loop. Offscreen unless a display is
// chosen; prints "program MS" and "floor MS", the medians of its runs; not a test. For a breakdown, PICKORY_BENCH_NO_SAVE and
// PICKORY_BENCH_NO_GATHER clear an auto box and PICKORY_BENCH_MUSIC silences the click (Music true).
#include <QApplication>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/pickory.h"
#include "common/qt/qt_platform.h"
#include "main_window/form1.h"
#include "menus/form2.h"
#include "menus/form4.h"

namespace {

using Clock = std::chrono::steady_clock;

// The real platform, but the input box is answered at once and the result box only notes the time,
// so the figure is the program's, not a person's.
class AnsweringPlatform : public qt::QtPlatform {
public:
    std::string inputBox(const std::string&, const std::string&) override {
        answered = Clock::now();
        return "3000";
    }
    int messageBox(const std::string& text, int, const std::string&) override {
        shown = Clock::now();
        lastBox = text;
        return forms::vbOK;
    }
    // The menu that opens while "Generate!" is held: "Generate xx Numbers" is chosen.
    forms::MenuItem* popupMenu(forms::Form&, forms::MenuItem& menu, std::optional<forms::Point>,
                               forms::MenuItem*) override {
        for (forms::MenuItem* item : menu.items()) {
            if (item->name() == "GenerateX") return item;
        }
        return nullptr;
    }
    Clock::time_point answered, shown;
    std::string lastBox;
};

double ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void plainAppend(const std::string& path, const std::vector<std::string>& lines) {
    for (const std::string& line : lines) {
        std::FILE* f = std::fopen(path.c_str(), "ab");
        std::fputs(line.c_str(), f);
        std::fputs("\r\n", f);
        std::fclose(f);
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    QApplication application(argc, argv);
    const char* staged = std::getenv("PICKORY_STAGE_DIR");
    const std::filesystem::path stage =
        staged != nullptr ? std::filesystem::path(staged)
                          : std::filesystem::canonical("/proc/self/exe").parent_path().parent_path() / "app";
    constexpr int kRuns = 7;
    std::vector<double> program, plain;
    for (int run = 0; run < kRuns; ++run) {
        char pattern[] = "/tmp/pickory-bench-XXXXXX";
        const std::filesystem::path folder = mkdtemp(pattern);
        // The program's own folder as it is staged: its wave files and pictures are there.
        for (const auto& entry : std::filesystem::directory_iterator(stage)) {
            if (entry.is_regular_file()) std::filesystem::copy_file(entry.path(), folder / entry.path().filename());
        }
        std::filesystem::remove(folder / "Results.txt");
        const std::string results = (folder / "Results.txt").string();
        AnsweringPlatform platform;
        std::vector<std::string> lines;
        {
            pickory::Pickory app(platform, folder.string());
            platform.attach(app);
            app.start();
            // The first kept set loads the ticket list, as a user's first generation does.
            app.dispatch([&] { app.form1().Command1_Click(); });
            application.processEvents();
            std::filesystem::remove(results);
            app.dispatch([&] { app.form4().List1.clear(); });
            if (std::getenv("PICKORY_BENCH_NO_SAVE")) app.dispatch([&] { app.form1().Check5.setValue(0); });
            if (std::getenv("PICKORY_BENCH_NO_GATHER")) app.dispatch([&] { app.form1().Check1.setValue(0); });
            if (std::getenv("PICKORY_BENCH_MUSIC")) app.dispatch([&] { app.form1().Music = true; });
            application.processEvents();
            app.dispatch([&] { app.form1().popupMenu(app.form2().Hidden2); });
            application.processEvents();
            if (platform.lastBox != "Successfully generated 3000 tickets") {
                std::fprintf(stderr, "unexpected box: %s\n", platform.lastBox.c_str());
                return 1;
            }
            program.push_back(ms(platform.shown - platform.answered));
            lines = app.form4().List1.itemsCopy();
            platform.shutdown();
        }
        // Without the list, the plain loop appends lines of the same length.
        if (std::getenv("PICKORY_BENCH_NO_GATHER")) lines.assign(3000, "11 - 22 - 33 - 44 - 11 - 22 - 33");
        if (lines.size() != 3000) {
            std::fprintf(stderr, "the list holds %zu sets, expected 3000\n", lines.size());
            return 1;
        }
        std::filesystem::remove(results);
        const auto start = Clock::now();
        plainAppend(results, lines);
        plain.push_back(ms(Clock::now() - start));
        std::filesystem::remove_all(folder);
    }
    std::sort(program.begin(), program.end());
    std::sort(plain.begin(), plain.end());
    // Medians of the runs, in milliseconds, as scripts/bench reads them.
    std::printf("program %.2f\nfloor %.2f\n", program[kRuns / 2], plain[kRuns / 2]);
    return 0;
}
