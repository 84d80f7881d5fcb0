// The inside of the sound service, shared by its files: the service's state, the device with
// its mixing callback (audio_device.cpp), and the start and the requests (sdl_sound.cpp).
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "common/sound/clip_cache.h"
#include "common/sound/clips.h"
#include "common/sound/sdl_library.h"
#include "common/sound/sdl_sound.h"

namespace sound {

using Clock = std::chrono::steady_clock;

// One voice of the mixer. Written by the UI thread and read/advanced by the audio callback, always
// under the device lock. The callback never frees a clip: it only clears `active`; the UI thread
// drops the reference the next time it replaces the voice.
struct Voice {
    std::shared_ptr<const Clip> clip;
    std::size_t pos = 0;  // next sample (not frame) to play
    bool loop = false;
    bool active = false;
    std::uint64_t id = 0;
    Clock::time_point requested{};  // when the request that started it was made
};

struct SdlSound::Impl {
    bool debug = debugEnabled();
    bool audioInitialized = false;
    // Whether a device can be opened with the driver that was found at start; the device itself
    // is open only while sounds play and for a short silence after them, so that a program that
    // plays nothing leaves SDL's audio thread asleep.
    bool usable = false;
    std::chrono::milliseconds idleClose{1500};
    SDL_AudioDeviceID device = 0;  // under stateMutex
    bool devicePaused = false;     // under stateMutex: opened at the start, not yet unpaused
    std::string driver;
    std::chrono::microseconds deviceLatency{0};  // one device buffer

    std::shared_ptr<const Clip> defaultSound = makeDefaultSound();
    ClipCache cache{debug};

    // Shared with the audio callback, under the device lock while a device is open, and under
    // stateMutex always.
    Voice current;
    Voice player;
    std::uint64_t lastId = 0;

    // Written by the audio callback.
    std::atomic<std::int64_t> lastAudible{0};   // steady-clock ticks of the last buffer with a sound
    std::atomic<std::int64_t> startLatency{-1};  // microseconds from a request to its first samples
    std::uint64_t measuredId = 0;                // only the callback touches it

    std::mutex stateMutex;
    std::condition_variable closerWake;
    bool quitting = false;
    std::thread closer;

    std::mutex playToEndMutex;  // one play-to-end at a time

    // The start: SDL is loaded and a driver chosen on the closer's thread, so that the program's
    // first window does not wait for it. An asynchronous request made meanwhile waits in
    // `pending` (each request replaces the one before, as it would replace the sound) and is
    // played as soon as the device can be opened; any other call waits for the start to end.
    struct Pending {
        std::string path;
        unsigned flags = 0;
        Clock::time_point requested;
    };
    std::mutex startMutex;
    std::condition_variable startedWake;
    bool started = false;
    std::optional<Pending> pending;

    // On the closer's thread: loads SDL, chooses the driver, plays what was asked for meanwhile,
    // then closes the device whenever it falls silent.
    void start(std::optional<std::string> driverHint, bool fallbackToDummy);

    // Waits until the start has ended.
    void waitStarted();

    // Keeps an asynchronous request for the end of the start; false once the start has ended.
    bool deferred(const std::string& path, unsigned flags);

    // Holds stateMutex, and the device lock when a device is open, for a scope.
    class Lock {
    public:
        explicit Lock(Impl& impl) : guard_(impl.stateMutex), d_(impl.device) {
            if (d_ != 0) sdl().LockAudioDevice(d_);
        }
        ~Lock() {
            if (d_ != 0) sdl().UnlockAudioDevice(d_);
        }
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;

    private:
        std::unique_lock<std::mutex> guard_;
        SDL_AudioDeviceID d_;
    };

    void log(const char* what) const { logSdlError(debug, what); }

    static std::int64_t ticks(Clock::time_point t) { return t.time_since_epoch().count(); }

    static void SDLCALL callback(void* userdata, Uint8* stream, int len);

    SDL_AudioSpec wanted();

    // Opens the device, paused. No changes allowed: SDL converts to whatever the hardware wants,
    // the callback always sees the wanted format.
    SDL_AudioDeviceID openDevice();

    // Initializes the audio subsystem with the given driver (nullptr: SDL's choice) and checks
    // that a device opens; the device is closed again until a sound needs it.
    bool tryOpen(const char* driverHint, bool mustBeThatDriver);

    // Under stateMutex: opens the device when a sound is about to start. Returns the id of a device
    // that was opened now, or at the start for this sound, and still waits to be unpaused, or 0.
    SDL_AudioDeviceID openForSound();

    // Closes the device once it has been silent for idleClose; asleep while no device is open.
    void closeWhenSilent();

    // Replaces a voice, opening the device first when the new voice has a sound to play; returns
    // the previous clip so that it is freed outside the lock.
    std::shared_ptr<const Clip> replace(Voice& v, std::shared_ptr<const Clip> clip, bool loop, std::uint64_t* id,
                                        Clock::time_point requested = Clock::now());

    // Waits until the voice that was started with `id` has played to its end (or was replaced).
    void waitFor(const Voice& v, std::uint64_t id, const Clip& clip);

    bool play(const std::string& path, unsigned flags, Clock::time_point requested = Clock::now());

    bool playToEnd(const std::string& path);
};

}  // namespace sound
