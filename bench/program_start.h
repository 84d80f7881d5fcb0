// What the benchmarks that start the program in their own process share: a program folder that
// skips the first-run dialog, and a wait for the main window, so that whatever start-up screens
// come before it have done their work before anything is measured.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/pickory.h"
#include "main_window/form1.h"

namespace bench {

// A fresh temporary folder holding a four-line "User.inf"; the caller removes it.
inline std::filesystem::path programFolder() {
    char pattern[] = "/tmp/pickory-bench-XXXXXX";
    const std::filesystem::path folder = mkdtemp(pattern);
    std::ofstream(folder / "User.inf", std::ios::binary) << "Pentium\r\n200\r\n01/01/1970\r\nTest User\r\n";
    return folder;
}

// Runs `step(ms)` (which lets that much time pass on the platform) until the main window shows;
// false when it has not within `limitMs`. Reads the window's state only, which loads nothing.
template <typename Step>
bool waitForMainWindow(pickory::Pickory& program, Step step, int limitMs = 30000) {
    constexpr int kStepMs = 5;
    for (int waited = 0; !program.form1().state().visible; waited += kStepMs) {
        if (waited >= limitMs) return false;
        step(kStepMs);
    }
    return true;
}

}  // namespace bench
