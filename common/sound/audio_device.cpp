/*
 * Mixes two voices into the 16-bit stream that SDL's audio thread asks for, and decides when the
 * device behind it is open. tryOpen proves a driver by opening a device, which it keeps only if a
 * sound is waiting; openForSound hands out that device or a new one, and closeWhenSilent closes it
 * after a silence of idleClose. The callback and the closing loop meet in lastAudible, while
 * stateMutex guards the device itself.
 */
#include "common/sound/sdl_sound_impl.h"

#include <strings.h>

#include <algorithm>
#include <cstring>

namespace sound {

namespace {

// Adds the voice's next samples into out (saturating), advancing and, at the end, looping or stopping it.
void mixVoice(Voice& v, std::int16_t* out, std::size_t count) {
    if (!v.active || !v.clip) return;
    const std::vector<std::int16_t>& src = v.clip->samples;
    // A looping clip without samples would keep the loop below turning forever, since n would stay
    // 0.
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
        // Copies up to the end of the buffer or of the clip, whichever is nearer: a looping clip
        // of 1500 samples fills a buffer of 2048 with 1500 and then 548 from its start.
        const std::size_t n = std::min(count - i, src.size() - v.pos);
        for (std::size_t k = 0; k < n; ++k) {
            // Summed as int so that loud voices clip instead of wrapping round: 30000 + 10000
            // gives 32767.
            const int sum = int{out[i + k]} + int{src[v.pos + k]};
            out[i + k] = static_cast<std::int16_t>(std::clamp(sum, -32768, 32767));
        }
        i += n;
        v.pos += n;
    }
    // A clip that ends exactly with the buffer is stopped now, not one callback later.
    if (v.pos >= src.size() && !v.loop) v.active = false;
}

}  // namespace

void SDLCALL SdlSound::Impl::callback(void* userdata, Uint8* stream, int len) {
    auto* self = static_cast<Impl*>(userdata);
    std::memset(stream, 0, static_cast<std::size_t>(len));
    auto* out = reinterpret_cast<std::int16_t*>(stream);
    const std::size_t count = static_cast<std::size_t>(len) / sizeof(std::int16_t);
    const Clock::time_point now = Clock::now();
    for (Voice* v : {&self->current, &self->player}) {
        if (!v->active) continue;
        // The delay from request to first callback is measured once per voice id. This must come
        // before the mixing, which moves pos off 0 and may clear active.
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

SDL_AudioSpec SdlSound::Impl::wanted() {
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

SDL_AudioDeviceID SdlSound::Impl::openDevice() {
    const SDL_AudioSpec want = wanted();
    SDL_AudioSpec have;
    std::memset(&have, 0, sizeof have);
    // With no changes allowed (the last 0), SDL converts for the hardware itself, so the callback
    // can rely on the wanted format.
    const SDL_AudioDeviceID id = sdl().OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (id == 0) {
        log("cannot open an audio device");
        return 0;
    }
    deviceLatency = lengthOf(have.samples != 0 ? have.samples : want.samples);
    return id;
}

bool SdlSound::Impl::tryOpen(const char* driverHint, bool mustBeThatDriver) {
    // The hint stands only while the subsystem starts, and its priority outranks the environment
    // variable. A caller that sets mustBeThatDriver must pass a hint, as the name is compared with
    // it.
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

// Returns a device that has yet to be started, or 0 when none can be opened or one is already in
// use. It takes no lock itself, so the caller must hold stateMutex.
SDL_AudioDeviceID SdlSound::Impl::openForSound() {
    if (device != 0 && devicePaused) {
        devicePaused = false;
        return device;
    }
    if (!usable || device != 0) return 0;
    const SDL_AudioDeviceID id = openDevice();
    if (id == 0) return 0;
    device = id;
    // Set before the closing loop wakes, as an old time could make the new device look long
    // silent.
    lastAudible.store(ticks(Clock::now()));
    closerWake.notify_all();
    return id;
}

void SdlSound::Impl::closeWhenSilent() {
    std::unique_lock<std::mutex> lock(stateMutex);
    while (!quitting) {
        if (device == 0) {
            closerWake.wait(lock);
            continue;
        }
        // Worked out anew each round because the callback moves lastAudible meanwhile: with an
        // idleClose of 5 s, a wait until 17 s that finds sound heard at 15 s goes on until 20 s.
        const Clock::time_point due = Clock::time_point(Clock::duration(lastAudible.load())) + idleClose;
        if (Clock::now() < due) {
            closerWake.wait_until(lock, due);
            continue;
        }
        // Keeps the callback from running while the two flags are read.
        sdl().LockAudioDevice(device);
        const bool playing = current.active || player.active;
        sdl().UnlockAudioDevice(device);
        if (playing) {
            // Without a fresh time, due would stay in the past and the loop would spin.
            lastAudible.store(ticks(Clock::now()));
            continue;
        }
        sdl().CloseAudioDevice(device);  // joins SDL's audio thread; the callback takes no lock of ours
        device = 0;
        devicePaused = false;
    }
}

}  // namespace sound
