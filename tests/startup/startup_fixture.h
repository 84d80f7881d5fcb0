// A program that starts as a user's does: the logo window first.
#pragma once

#include <string>

#include "tests/support/fixture.h"

namespace testing_support {

// The four lines a registered user's "User.inf" holds.
inline const std::string kUserInf = "Pentium II\r\n450\r\n07/04/76\r\nPat Sample\r\n";

// Times on the virtual clock: the logo's 26th tick hands over; the splash's 21st tick, 630 ms
// later, runs the start-up work.
inline constexpr long long kHandOver = 26 * 25;
inline constexpr long long kStartUpWork = kHandOver + 21 * 30;

class StartUpTest : public PickoryTest {
protected:
    pickory::Pickory::StartAt startAt() const override { return pickory::Pickory::StartAt::LogoWindow; }

    // Starts and lets the clock run to the given time.
    void startUntil(long long ms) {
        app->start();
        platform.advance(ms - platform.now());
    }
    void runUntil(long long ms) { platform.advance(ms - platform.now()); }

    // A forms window is visible only when loaded and shown; reading state() never loads it.
    static bool shown(const forms::Form& f) { return f.isLoaded() && f.state().visible; }
};

}  // namespace testing_support
