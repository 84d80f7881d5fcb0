// A headless platform whose sound service lets a test look at the program just before each
// sound starts: the order of a sound and a change of the window is seen that way.
#pragma once

#include <functional>
#include <string>

#include "common/headless/headless.h"

namespace testing_support {

class WatchedPlatform : public headless::HeadlessPlatform {
public:
    std::function<void(const std::string& path)> beforeSound;
    forms::SoundService& sound() override { return watch_; }

private:
    struct Watch : forms::SoundService {
        explicit Watch(WatchedPlatform& p) : p(p) {}
        bool sndPlaySound(const std::string& path, unsigned flags) override {
            if (p.beforeSound) p.beforeSound(path);
            return p.soundService.sndPlaySound(path, flags);
        }
        bool playToEnd(const std::string& path) override {
            if (p.beforeSound) p.beforeSound(path);
            return p.soundService.playToEnd(path);
        }
        WatchedPlatform& p;
    } watch_{*this};
};

}  // namespace testing_support
