#include "common/sound/sdl_sound_impl.h"

#include <dlfcn.h>
#include <sys/stat.h>

#include <cstdio>
#include <utility>

namespace sound {

void SdlSound::Impl::start(std::optional<std::string> driverHint, bool fallbackToDummy) {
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

void SdlSound::Impl::waitStarted() {
    std::unique_lock<std::mutex> lock(startMutex);
    startedWake.wait(lock, [this] { return started; });
}

bool SdlSound::Impl::deferred(const std::string& path, unsigned flags) {
    std::unique_lock<std::mutex> lock(startMutex);
    if (started) return false;
    if ((flags & (forms::SND_ASYNC | forms::SND_LOOP)) == 0) {
        startedWake.wait(lock, [this] { return started; });
        return false;
    }
    pending = Pending{path, flags, Clock::now()};
    return true;
}

std::shared_ptr<const Clip> SdlSound::Impl::replace(Voice& v, std::shared_ptr<const Clip> clip, bool loop, std::uint64_t* id,
                                                    Clock::time_point requested) {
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

void SdlSound::Impl::waitFor(const Voice& v, std::uint64_t id, const Clip& clip) {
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

bool SdlSound::Impl::play(const std::string& path, unsigned flags, Clock::time_point requested) {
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

bool SdlSound::Impl::playToEnd(const std::string& path) {
    std::lock_guard<std::mutex> guard(playToEndMutex);
    std::shared_ptr<const Clip> clip = cache.load(path);
    if (!clip) return false;
    std::uint64_t id = 0;
    replace(player, clip, false, &id);
    waitFor(player, id, *clip);
    replace(player, nullptr, false, nullptr);
    return true;
}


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
