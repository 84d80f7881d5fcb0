// The program's sound service on SDL2 audio: one current sound plus one play-to-end player,
// mixed into a single output device.
#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "common/forms/sound.h"

namespace sound {

// Uses one SDL2 audio device (signed 16-bit, native byte order, kSampleRate Hz, kChannels
// channels) and mixes the current sound and the play-to-end player into it on SDL's audio thread.
// Every wave file is converted to that format when it is loaded.
//
// The device is open only while something plays and for a short silence after it (idleClose), so
// that a program that plays nothing leaves SDL's audio thread asleep; a sound opens it again
// within a few milliseconds. SDL itself is loaded, and a device opened and closed once to choose
// the driver, on the service's own thread when it is made, so that the program's first window
// does not wait for it; a sound asked for meanwhile starts as soon as that is done.
//
// Never fails: when no device can be opened it falls back to SDL's "dummy" driver, and when even
// that fails it stays silent but keeps the timing (a synchronous play still waits the sound's length).
// Prints nothing in normal operation; set PICKORY_SOUND_DEBUG=1 in the environment to see why a
// device or a file was refused.
//
// One instance for the whole program. The public calls are made from the UI thread.
class SdlSound final : public forms::SoundService {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;

    // driverHint: the SDL audio driver to ask for ("disk", "dummy", "pulseaudio", ...);
    // nullptr lets SDL choose (honouring the SDL_AUDIODRIVER environment variable).
    // fallbackToDummy: when the device cannot be opened, try the "dummy" driver before going
    // silent. Only tests have a reason to turn it off.
    // idleClose: how long the device stays open after the last sound ended.
    explicit SdlSound(const char* driverHint = nullptr, bool fallbackToDummy = true,
                      std::chrono::milliseconds idleClose = std::chrono::milliseconds(1500));
    // Ends every sound, closes the device and quits SDL's audio subsystem.
    ~SdlSound() override;

    SdlSound(const SdlSound&) = delete;
    SdlSound& operator=(const SdlSound&) = delete;

    bool sndPlaySound(const std::string& path, unsigned flags) override;
    bool playToEnd(const std::string& path) override;

    // Whether sounds go to an audio device (false: silent, timing only).
    bool hasDevice() const;
    // Whether the device is open right now.
    bool deviceOpen() const;
    // From the last request that started a sound to the audio callback's first samples of it.
    std::optional<std::chrono::microseconds> lastStartLatency() const;
    // The SDL audio driver in use ("" when silent).
    std::string driverName() const;
    // The length of the default sound (the tone played in place of an unplayable file).
    std::chrono::milliseconds defaultSoundLength() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace sound
