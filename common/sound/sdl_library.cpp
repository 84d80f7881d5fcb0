#include "common/sound/sdl_library.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace sound {

const SdlCalls& loadSdl() {
    static const SdlCalls calls = [] {
        SdlCalls c;
        void* const handle = dlopen("libSDL2-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
        if (handle == nullptr) return c;
        bool all = true;
#define PICKORY_SDL_RESOLVE(name)                                                  \
    c.name = reinterpret_cast<decltype(c.name)>(dlsym(handle, "SDL_" #name));      \
    all = all && c.name != nullptr;
        PICKORY_SDL_CALLS(PICKORY_SDL_RESOLVE)
#undef PICKORY_SDL_RESOLVE
        c.loaded = all;
        return c;
    }();
    return calls;
}

const SdlCalls& sdl() { return loadSdl(); }

// ALSA's library prints its configuration errors on stderr (e.g. "cannot find card '0'" on a machine
// without a sound card) before SDL can fall back. Give it a handler that says nothing. SDL loads the
// same libasound.so.2, so the handler set here is the one it uses.
namespace {
extern "C" void pickorySilentAlsaError(const char*, int, const char*, int, const char*, ...) {}
}  // namespace

void silenceAlsa() {
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    using SetHandler = int (*)(Handler);
    // Kept open for the life of the process, so the library (and its handler) stays as set.
    static void* const handle = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (handle == nullptr) return;
    if (auto set = reinterpret_cast<SetHandler>(dlsym(handle, "snd_lib_error_set_handler"))) {
        set(&pickorySilentAlsaError);
    }
}

bool debugEnabled() {
    const char* v = std::getenv("PICKORY_SOUND_DEBUG");
    return v != nullptr && *v != '\0' && std::strcmp(v, "0") != 0;
}

void logSdlError(bool debug, const char* what) {
    if (debug) std::fprintf(stderr, "pickory sound: %s: %s\n", what, sdl().GetError());
}

}  // namespace sound
