#include "common/sound/sdl_sound.h"

#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <thread>
#include <utility>

#include <dlfcn.h>

#include "common/sound/clip_cache.h"
#include "common/sound/clips.h"
#include "common/sound/sdl_library.h"

namespace sound {

namespace {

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

// Adds the voice's next samples into out (saturating), advancing and, at the end, looping or stopping it.
void mixVoice(Voice& v, std::int16_t* out, std::size_t count) {
    if (!v.active || !v.clip) return;
    const std::vector<std::int16_t>& src = v.clip->samples;
    if (src.empty()) {
        v.active = false;
        return;
    }
    std::size_t i = 0;
    while (i < count) {
        if (v.pos >= src.size()) {
            if (!v.loop) {
                v.active = false;
                return;
            }
            v.pos = 0;
        }
        const std::size_t n = std::min(count - i, src.size() - v.pos);
        for (std::size_t k = 0; k < n; ++k) {
            const int sum = int{out[i + k]} + int{src[v.pos + k]};
            out[i + k] = static_cast<std::int16_t>(std::clamp(sum, -32768, 32767));
        }
        i += n;
        v.pos += n;
    }
    if (v.pos >= src.size() && !v.loop) v.active = false;
}

}  // namespace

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
    void start(std::optional<std::string> driverHint, bool fallbackToDummy) {
        if (!loadSdl().loaded) {
            if (debug) std::fprintf(stderr, "pickory sound: cannot load SDL: %s\n", dlerror());
        } else {
            if (!debug) {
                silenceAlsa();
                // SDL's own audio messages (e.g. the disk driver's warning) stay quiet too.
                sdl().LogSetPriority(SDL_LOG_CATEGORY_AUDIO, SDL_NUM_LOG_PRIORITIES);
            }
            // SDL must not take SIGINT/SIGTERM from the program.
            sdl().SetHintWithPriority(SDL_HINT_NO_SIGNAL_HANDLERS, "1", SDL_HINT_OVERRIDE);
            // Damaged wave files are refused (and the default sound plays), never half-played.
            sdl().SetHintWithPriority(SDL_HINT_WAVE_TRUNCATION, "verystrict", SDL_HINT_OVERRIDE);
            sdl().SetHintWithPriority(SDL_HINT_WAVE_FACT_CHUNK, "strict", SDL_HINT_OVERRIDE);
            sdl().SetHintWithPriority(SDL_HINT_WAVE_RIFF_CHUNK_SIZE, "force", SDL_HINT_OVERRIDE);
            if (!tryOpen(driverHint ? driverHint->c_str() : nullptr, false) && fallbackToDummy) {
                tryOpen("dummy", true);
            }
            // Otherwise silent: sounds are still loaded and timed, nothing is heard.
        }
        for (;;) {
            std::optional<Pending> p;
            {
                std::lock_guard<std::mutex> guard(startMutex);
                if (!pending) {
                    started = true;
                    break;
                }
                p = std::move(pending);
                pending.reset();
            }
            play(p->path, p->flags, p->requested);
        }
        startedWake.notify_all();
        if (usable) closeWhenSilent();
        // SDL keeps data of its own (the error text) for each thread that calls it, and frees it
        // by itself only for the threads that it made.
        if (loadSdl().loaded) sdl().TLSCleanup();
    }

    // Waits until the start has ended.
    void waitStarted() {
        std::unique_lock<std::mutex> lock(startMutex);
        startedWake.wait(lock, [this] { return started; });
    }

    // Keeps an asynchronous request for the end of the start; false once the start has ended.
    bool deferred(const std::string& path, unsigned flags) {
        std::unique_lock<std::mutex> lock(startMutex);
        if (started) return false;
        if ((flags & (forms::SND_ASYNC | forms::SND_LOOP)) == 0) {
            startedWake.wait(lock, [this] { return started; });
            return false;
        }
        pending = Pending{path, flags, Clock::now()};
        return true;
    }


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

    static void SDLCALL callback(void* userdata, Uint8* stream, int len) {
        auto* self = static_cast<Impl*>(userdata);
        std::memset(stream, 0, static_cast<std::size_t>(len));
        auto* out = reinterpret_cast<std::int16_t*>(stream);
        const std::size_t count = static_cast<std::size_t>(len) / sizeof(std::int16_t);
        const Clock::time_point now = Clock::now();
        for (Voice* v : {&self->current, &self->player}) {
            if (!v->active) continue;
            if (v->pos == 0 && v->id != self->measuredId) {
                self->measuredId = v->id;
                self->startLatency.store(
                    std::chrono::duration_cast<std::chrono::microseconds>(now - v->requested).count());
            }
            self->lastAudible.store(ticks(now));
        }
        mixVoice(self->current, out, count);
        mixVoice(self->player, out, count);
    }

    SDL_AudioSpec wanted() {
        SDL_AudioSpec want;
        std::memset(&want, 0, sizeof want);
        want.freq = kSampleRate;
        want.format = AUDIO_S16SYS;
        want.channels = kChannels;
        want.samples = 1024;
        want.callback = &Impl::callback;
        want.userdata = this;
        return want;
    }

    // Opens the device, paused. No changes allowed: SDL converts to whatever the hardware wants,
    // the callback always sees the wanted format.
    SDL_AudioDeviceID openDevice() {
        const SDL_AudioSpec want = wanted();
        SDL_AudioSpec have;
        std::memset(&have, 0, sizeof have);
        const SDL_AudioDeviceID id = sdl().OpenAudioDevice(nullptr, 0, &want, &have, 0);
        if (id == 0) {
            log("cannot open an audio device");
            return 0;
        }
        deviceLatency = lengthOf(have.samples != 0 ? have.samples : want.samples);
        return id;
    }

    // Initializes the audio subsystem with the given driver (nullptr: SDL's choice) and checks
    // that a device opens; the device is closed again until a sound needs it.
    bool tryOpen(const char* driverHint, bool mustBeThatDriver) {
        if (driverHint != nullptr) sdl().SetHintWithPriority(SDL_HINT_AUDIODRIVER, driverHint, SDL_HINT_OVERRIDE);
        const int rc = sdl().InitSubSystem(SDL_INIT_AUDIO);
        if (driverHint != nullptr) sdl().ResetHint(SDL_HINT_AUDIODRIVER);
        if (rc != 0) {
            log("cannot initialize the audio subsystem");
            return false;
        }
        const char* name = sdl().GetCurrentAudioDriver();
        if (mustBeThatDriver && (name == nullptr || strcasecmp(name, driverHint) != 0)) {
            // The subsystem was kept alive elsewhere with another driver.
            sdl().SetError("audio driver is '%s', not '%s'", name ? name : "", driverHint);
            log("cannot switch the audio driver");
            sdl().QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        const SDL_AudioDeviceID id = openDevice();
        if (id == 0) {
            sdl().QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        bool wanted = false;
        {
            std::lock_guard<std::mutex> guard(startMutex);
            wanted = pending.has_value();
        }
        if (wanted) {
            // A sound waits for it: this device plays it. Closing and opening again would cost
            // the first sound some tens of milliseconds, as closing waits for SDL's audio thread.
            std::lock_guard<std::mutex> guard(stateMutex);
            device = id;
            devicePaused = true;
            lastAudible.store(ticks(Clock::now()));
        } else {
            sdl().CloseAudioDevice(id);
        }
        audioInitialized = true;
        usable = true;
        driver = name ? name : "";
        return true;
    }

    // Under stateMutex: opens the device when a sound is about to start. Returns the id of a device
    // that was opened now, or at the start for this sound, and still waits to be unpaused, or 0.
    SDL_AudioDeviceID openForSound() {
        if (device != 0 && devicePaused) {
            devicePaused = false;
            return device;
        }
        if (!usable || device != 0) return 0;
        const SDL_AudioDeviceID id = openDevice();
        if (id == 0) return 0;
        device = id;
        lastAudible.store(ticks(Clock::now()));
        closerWake.notify_all();
        return id;
    }

    // Closes the device once it has been silent for idleClose; asleep while no device is open.
    void closeWhenSilent() {
        std::unique_lock<std::mutex> lock(stateMutex);
        while (!quitting) {
            if (device == 0) {
                closerWake.wait(lock);
                continue;
            }
            const Clock::time_point due = Clock::time_point(Clock::duration(lastAudible.load())) + idleClose;
            if (Clock::now() < due) {
                closerWake.wait_until(lock, due);
                continue;
            }
            sdl().LockAudioDevice(device);
            const bool playing = current.active || player.active;
            sdl().UnlockAudioDevice(device);
            if (playing) {
                lastAudible.store(ticks(Clock::now()));
                continue;
            }
            sdl().CloseAudioDevice(device);  // joins SDL's audio thread; the callback takes no lock of ours
            device = 0;
            devicePaused = false;
        }
    }

    // Replaces a voice, opening the device first when the new voice has a sound to play; returns
    // the previous clip so that it is freed outside the lock.
    std::shared_ptr<const Clip> replace(Voice& v, std::shared_ptr<const Clip> clip, bool loop, std::uint64_t* id,
                                        Clock::time_point requested = Clock::now()) {
        std::shared_ptr<const Clip> old;
        SDL_AudioDeviceID opened = 0;
        {
            std::unique_lock<std::mutex> guard(stateMutex);
            if (clip != nullptr) opened = openForSound();
            if (device != 0) sdl().LockAudioDevice(device);
            old = std::move(v.clip);
            v.clip = std::move(clip);
            v.pos = 0;
            v.loop = loop;
            v.active = v.clip != nullptr;
            v.id = ++lastId;
            v.requested = requested;
            if (id != nullptr) *id = v.id;
            if (device != 0) sdl().UnlockAudioDevice(device);
            // Unpaused only now that the voice is set, so the device's first buffer carries it.
            if (opened != 0) sdl().PauseAudioDevice(opened, 0);
        }
        return old;
    }

    // Waits until the voice that was started with `id` has played to its end (or was replaced).
    void waitFor(const Voice& v, std::uint64_t id, const Clip& clip) {
        const auto length = lengthOf(clip.frames());
        if (!usable) {  // silent: keep the timing
            std::this_thread::sleep_for(length);
            return;
        }
        // Safety net should the audio thread stall: never hang the UI.
        const auto deadline = Clock::now() + 2 * length + std::chrono::seconds(2);
        bool playedOut = false;
        for (;;) {
            {
                Lock lock(*this);
                if (v.id != id) break;  // a new request ended it
                if (!v.active) {
                    playedOut = true;
                    break;
                }
            }
            if (Clock::now() >= deadline) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // The callback has handed out the last samples; the device still has to play them.
        if (playedOut) std::this_thread::sleep_for(deviceLatency);
    }

    bool play(const std::string& path, unsigned flags, Clock::time_point requested = Clock::now()) {
        if (std::shared_ptr<const Clip> clip = cache.watchedClip(path)) {
            std::uint64_t id = 0;
            const bool loop = (flags & forms::SND_LOOP) != 0;
            replace(current, clip, loop, &id, requested);
            if ((flags & forms::SND_ASYNC) == 0 && !loop) waitFor(current, id, *clip);
            return true;
        }
        // One look at the path serves both the folder test and the check of the kept clip.
        struct stat st {};
        const bool found = !path.empty() && ::stat(path.c_str(), &st) == 0;
        if (path.empty() || (found && S_ISDIR(st.st_mode))) {
            // Every request first ends the current sound, a looping one included.
            replace(current, nullptr, false, nullptr);
            return false;
        }
        // A clip kept from before replaces the current sound in one step; a file read anew may
        // take a while, so the current sound ends before it is read.
        std::shared_ptr<const Clip> clip = found ? cache.kept(path, st) : nullptr;
        if (clip == nullptr) {
            replace(current, nullptr, false, nullptr);
            clip = cache.load(path, found ? &st : nullptr);
        }
        const bool played = clip != nullptr;
        bool loop = (flags & forms::SND_LOOP) != 0;
        if (!played) {
            if ((flags & forms::SND_NODEFAULT) != 0) return false;
            clip = defaultSound;
            loop = false;  // the default sound is heard once, never repeated
        }
        // A looping sound never ends by itself, so it is always asynchronous.
        const bool async = (flags & forms::SND_ASYNC) != 0 || loop;
        std::uint64_t id = 0;
        replace(current, clip, loop, &id, requested);
        if (!async) waitFor(current, id, *clip);
        return played;
    }

    bool playToEnd(const std::string& path) {
        std::lock_guard<std::mutex> guard(playToEndMutex);
        std::shared_ptr<const Clip> clip = cache.load(path);
        if (!clip) return false;
        std::uint64_t id = 0;
        replace(player, clip, false, &id);
        waitFor(player, id, *clip);
        replace(player, nullptr, false, nullptr);
        return true;
    }
};

SdlSound::SdlSound(const char* driverHint, bool fallbackToDummy, std::chrono::milliseconds idleClose)
    : impl_(std::make_unique<Impl>()) {
    impl_->idleClose = idleClose;
    std::optional<std::string> hint;
    if (driverHint != nullptr) hint = driverHint;
    impl_->closer = std::thread([this, hint = std::move(hint), fallbackToDummy] { impl_->start(hint, fallbackToDummy); });
}

SdlSound::~SdlSound() {
    {
        std::lock_guard<std::mutex> guard(impl_->stateMutex);
        impl_->quitting = true;
    }
    impl_->closerWake.notify_all();
    if (impl_->closer.joinable()) impl_->closer.join();
    if (impl_->device != 0) sdl().CloseAudioDevice(impl_->device);  // stops the callback
    impl_->device = 0;
    if (impl_->audioInitialized) sdl().QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlSound::sndPlaySound(const std::string& path, unsigned flags) {
    if (impl_->deferred(path, flags)) return playable(path);
    return impl_->play(path, flags);
}

bool SdlSound::playToEnd(const std::string& path) {
    impl_->waitStarted();
    return impl_->playToEnd(path);
}

bool SdlSound::hasDevice() const {
    impl_->waitStarted();
    return impl_->usable;
}

bool SdlSound::deviceOpen() const {
    impl_->waitStarted();
    std::lock_guard<std::mutex> guard(impl_->stateMutex);
    return impl_->device != 0;
}

std::optional<std::chrono::microseconds> SdlSound::lastStartLatency() const {
    const std::int64_t us = impl_->startLatency.load();
    if (us < 0) return std::nullopt;
    return std::chrono::microseconds(us);
}

std::string SdlSound::driverName() const {
    impl_->waitStarted();
    return impl_->driver;
}

std::chrono::milliseconds SdlSound::defaultSoundLength() const {
    return std::chrono::duration_cast<std::chrono::milliseconds>(lengthOf(impl_->defaultSound->frames()));
}

}  // namespace sound
