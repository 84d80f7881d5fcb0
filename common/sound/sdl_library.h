// SDL2 loaded at run time: the table of the library's entries that the sound service calls.
#pragma once

#include <SDL.h>

namespace sound {

// SDL is loaded when the service starts, on its own thread, not by the dynamic loader at the
// program's start: SDL2 pulls in some thirty libraries (sound servers, Wayland, DRM) that would
// otherwise be mapped and relocated before the first window can show.
#define PICKORY_SDL_CALLS(X)                                                                          \
    X(BuildAudioCVT) X(CloseAudioDevice) X(ConvertAudio) X(FreeWAV) X(GetCurrentAudioDriver)         \
    X(GetError) X(InitSubSystem) X(LoadWAV_RW) X(LockAudioDevice) X(LogSetPriority) X(OpenAudioDevice) \
    X(PauseAudioDevice) X(QuitSubSystem) X(RWFromConstMem) X(ResetHint) X(SetError)                  \
    X(SetHintWithPriority) X(TLSCleanup) X(UnlockAudioDevice)

struct SdlCalls {
#define PICKORY_SDL_MEMBER(name) decltype(&::SDL_##name) name = nullptr;
    PICKORY_SDL_CALLS(PICKORY_SDL_MEMBER)
#undef PICKORY_SDL_MEMBER
    bool loaded = false;
};

// The library's entries, all or none; kept loaded for the life of the process.
const SdlCalls& loadSdl();

// Only called once loadSdl() has succeeded.
const SdlCalls& sdl();

// Keeps ALSA's library from printing its configuration errors on stderr.
void silenceAlsa();

// Whether PICKORY_SOUND_DEBUG asks for the reasons a device or a file was refused.
bool debugEnabled();

// With debug, prints what failed and SDL's last error on stderr.
void logSdlError(bool debug, const char* what);

}  // namespace sound
