#include "common/sound/sdl_sound.h"

#include "common/forms/wave_file.h"

#include <SDL.h>
#include <dlfcn.h>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>
#include <strings.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <climits>
#include <condition_variable>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <mutex>
#include <numbers>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/forms/files.h"

namespace sound {

namespace {

using Clock = std::chrono::steady_clock;

// A sound ready to play: interleaved samples in the device format (S16 native, kChannels, kSampleRate).
struct Clip {
    std::vector<std::int16_t> samples;
    std::size_t frames() const { return samples.size() / SdlSound::kChannels; }
};

std::chrono::microseconds lengthOf(std::size_t frames) {
    return std::chrono::microseconds(static_cast<std::int64_t>(frames) * 1'000'000 / SdlSound::kSampleRate);
}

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

// Only called once loadSdl() has succeeded.
const SdlCalls& sdl() { return loadSdl(); }

// ALSA's library prints its configuration errors on stderr (e.g. "cannot find card '0'" on a machine
// without a sound card) before SDL can fall back. Give it a handler that says nothing. SDL loads the
// same libasound.so.2, so the handler set here is the one it uses.
extern "C" void pickorySilentAlsaError(const char*, int, const char*, int, const char*, ...) {}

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

// The default sound: 150 ms of an 880 Hz sine with a 10 ms raised-cosine fade in and out.
std::shared_ptr<const Clip> makeDefaultSound() {
    constexpr double kSeconds = 0.150;
    constexpr double kFrequency = 880.0;
    constexpr double kFadeSeconds = 0.010;
    constexpr double kAmplitude = 0.3 * 32767.0;
    const auto frames = static_cast<std::size_t>(kSeconds * SdlSound::kSampleRate);
    const auto fade = static_cast<std::size_t>(kFadeSeconds * SdlSound::kSampleRate);
    auto clip = std::make_shared<Clip>();
    clip->samples.resize(frames * SdlSound::kChannels);
    for (std::size_t i = 0; i < frames; ++i) {
        double envelope = 1.0;
        const std::size_t fromEnd = frames - 1 - i;
        if (i < fade) envelope = 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / fade);
        else if (fromEnd < fade) envelope = 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(fromEnd) / fade);
        const double phase = 2.0 * std::numbers::pi * kFrequency * static_cast<double>(i) / SdlSound::kSampleRate;
        const auto value = static_cast<std::int16_t>(std::lround(kAmplitude * envelope * std::sin(phase)));
        for (int c = 0; c < SdlSound::kChannels; ++c) clip->samples[i * SdlSound::kChannels + c] = value;
    }
    return clip;
}

bool isFolder(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
}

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

    // Whether a file would play, by the rules of load() but without SDL: the answer of a request
    // kept for the end of the start.
    static bool playable(const std::string& path) {
        if (path.empty() || isFolder(path)) return false;
        const std::optional<std::string> bytes = forms::readRegularFile(path, forms::kMaxWaveFileBytes);
        if (!bytes || !forms::waveDataProblem(*bytes).empty()) return false;
        // The run time has checked the chunks: the first "fmt " and "data" are there and in bounds.
        const auto* data = reinterpret_cast<const unsigned char*>(bytes->data());
        const auto u16 = [](const unsigned char* p) { return std::uint32_t{p[0]} | std::uint32_t{p[1]} << 8; };
        const auto u32 = [&](const unsigned char* p) { return u16(p) | u16(p + 2) << 16; };
        std::uint32_t frameBytes = 0, rate = 0;
        std::optional<std::uint32_t> dataLength;
        const std::size_t end = 8 + std::size_t{u32(data + 4)};
        for (std::size_t at = 12; at + 8 <= end && !dataLength;) {
            const std::uint32_t length = u32(data + at + 4);
            if (std::memcmp(data + at, "fmt ", 4) == 0 && rate == 0 && length >= 16) {
                frameBytes = u16(data + at + 8 + 14) / 8 * u16(data + at + 8 + 2);
                rate = u32(data + at + 8 + 4);
            } else if (std::memcmp(data + at, "data", 4) == 0) {
                dataLength = length;
            }
            at += 8 + std::size_t{length} + (length & 1u);
        }
        if (frameBytes == 0 || rate == 0 || !dataLength) return false;
        return !tooLarge(*dataLength / frameBytes, static_cast<int>(rate));
    }

    ~Impl() {
        if (watchFd >= 0) ::close(watchFd);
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

    void log(const char* what) const {
        if (debug) std::fprintf(stderr, "pickory sound: %s: %s\n", what, sdl().GetError());
    }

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

    // A file loaded before, known by where it lies, its size and its time of change: a wave that
    // is asked for again unchanged (one click per generation, thousands in a row) is not read anew.
    struct Loaded {
        dev_t device;
        ino_t inode;
        off_t size;
        timespec changed;
        std::shared_ptr<const Clip> clip;
        bool watched = false;  // the watches below tell when the file may have changed
    };
    mutable std::mutex loadedMutex;
    mutable std::unordered_map<std::string, Loaded> loaded;

    static bool sameFile(const Loaded& l, const struct stat& st) {
        return l.device == st.st_dev && l.inode == st.st_ino && l.size == st.st_size &&
               l.changed.tv_sec == st.st_mtim.tv_sec && l.changed.tv_nsec == st.st_mtim.tv_nsec;
    }

    // Kernel watches on each kept file, its folder and the folders above it. While their queue is
    // empty no kept file can have changed, been replaced or moved, so a request for one costs a
    // read of an empty queue instead of a look at the file. Any event at all ends every watch;
    // the next request looks at its file again and watches it anew.
    mutable int watchFd = -1;

    void forgetWatches() const {
        if (watchFd >= 0) ::close(watchFd);
        watchFd = -1;
        for (auto& [path, entry] : loaded) entry.watched = false;
    }

    // Under loadedMutex: whether something happened to a watched file or folder since the last look.
    bool watchedChanged() const {
        alignas(inotify_event) char events[4096];
        const ssize_t n = ::read(watchFd, events, sizeof events);
        return !(n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK));
    }

    // Whether the kernel hears of every change to files there: on a network or user-space file
    // system another machine or process may change them unseen, so a look at the file stays.
    static bool watchable(const std::string& path) {
        struct statfs fs {};
        if (::statfs(path.c_str(), &fs) != 0) return false;
        constexpr long kUnseen[] = {
            0x6969,              // NFS
            0x517B,              // SMB
            0xFE534D42,          // SMB2
            0xFF534D42,          // CIFS
            0x65735546,          // FUSE
            0x01021997,          // 9P
            0x00C36400,          // Ceph
            0x47504653,          // GPFS
            0x0BD00BD0,          // Lustre
            0x6B414653,          // AFS
            0x73757245,          // Coda
        };
        for (const long type : kUnseen) {
            if (static_cast<long>(fs.f_type) == type) return false;
        }
        return true;
    }

    // Under loadedMutex: starts watching a kept file. Only a path without links, "." or ".." is
    // watched: its folders are then exactly the ones its name passes through. The name can come to
    // mean another file only by a change the file's own watch reports (removed, moved, or replaced:
    // each changes its link count) or by the move of a folder on its way, which that folder's
    // watch reports. The folders are not watched for their entries: that would tax every write of
    // another file beside it, such as the results file.
    void watch(const std::string& path, Loaded& entry) const {
        char resolved[PATH_MAX];
        if (entry.watched || path.empty() || path[0] != '/' || ::realpath(path.c_str(), resolved) == nullptr ||
            path != resolved) {
            return;
        }
        if (!watchable(path)) return;
        if (watchFd < 0) watchFd = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        if (watchFd < 0) return;
        constexpr std::uint32_t kFile = IN_MODIFY | IN_ATTRIB | IN_CLOSE_WRITE | IN_DELETE_SELF | IN_MOVE_SELF;
        constexpr std::uint32_t kFolder = IN_DELETE_SELF | IN_MOVE_SELF | IN_ONLYDIR;
        if (::inotify_add_watch(watchFd, path.c_str(), kFile | IN_DONT_FOLLOW) < 0) return;
        std::string folder = path;
        do {
            folder.resize(folder.rfind('/'));
            if (::inotify_add_watch(watchFd, folder.empty() ? "/" : folder.c_str(), kFolder) < 0) return;
        } while (!folder.empty());
        // A change made before the watches stood would tell nothing: look once more, now that they do.
        struct stat st {};
        if (::stat(path.c_str(), &st) != 0 || !sameFile(entry, st)) return;
        entry.watched = true;
    }

    // The clip kept for path when its watches say nothing has happened to it, else nullptr.
    std::shared_ptr<const Clip> watchedClip(const std::string& path) const {
        std::lock_guard<std::mutex> guard(loadedMutex);
        if (watchFd < 0) return nullptr;
        if (watchedChanged()) {
            forgetWatches();
            return nullptr;
        }
        auto it = loaded.find(path);
        return it != loaded.end() && it->second.watched ? it->second.clip : nullptr;
    }

    // The clip kept for path when the file is still the one it was read from, else nullptr.
    std::shared_ptr<const Clip> kept(const std::string& path, const struct stat& st) const {
        if (!S_ISREG(st.st_mode)) return nullptr;
        std::lock_guard<std::mutex> guard(loadedMutex);
        auto it = loaded.find(path);
        if (it == loaded.end()) return nullptr;
        Loaded& l = it->second;
        if (!sameFile(l, st)) return nullptr;
        watch(path, l);
        return l.clip;
    }

    // st: the path's status when the caller has taken it already (one look at the file per request).
    std::shared_ptr<const Clip> load(const std::string& path, const struct stat* known = nullptr) const {
        struct stat own {};
        const struct stat* st = known;
        if (st == nullptr && !path.empty() && ::stat(path.c_str(), &own) == 0) st = &own;
        // Only regular files are ever kept; anything else goes to the loading function every time.
        if (path.empty() || st == nullptr || !S_ISREG(st->st_mode)) return loadFile(path);
        if (std::shared_ptr<const Clip> clip = kept(path, *st)) return clip;
        std::shared_ptr<const Clip> clip = loadFile(path);
        std::lock_guard<std::mutex> guard(loadedMutex);
        if (clip == nullptr) {
            loaded.erase(path);
        } else {
            if (loaded.size() >= 32) {  // the program plays a handful of files
                forgetWatches();
                loaded.clear();
            }
            // Watched only from the next request on, once the file has been seen unchanged since.
            loaded[path] = Loaded{st->st_dev, st->st_ino, st->st_size, st->st_mtim, clip};
        }
        return clip;
    }

    // The loading function: reads a wave file strictly and converts it to the device format;
    // nullptr when it cannot be played. Special files are refused without blocking, and a file
    // whose converted sound would exceed kMaxClipBytes is refused before any conversion, so a
    // load costs time and memory in proportion to the file.
    static constexpr std::size_t kMaxClipBytes = 16u << 20;  // about 95 s in the device format

    static bool tooLarge(std::uint64_t frames, int rate) {
        const std::uint64_t outFrames = (frames * kSampleRate + static_cast<std::uint64_t>(rate) - 1) /
                                        static_cast<std::uint64_t>(rate);
        return outFrames * kChannels * sizeof(std::int16_t) > kMaxClipBytes;
    }

    std::shared_ptr<const Clip> loadFile(const std::string& path) const {
        if (path.empty() || isFolder(path)) return nullptr;
        const std::optional<std::string> bytes = forms::readRegularFile(path, forms::kMaxWaveFileBytes);
        const std::string problem = bytes ? forms::waveDataProblem(*bytes) : "not a regular file of at most 64 MB";
        if (!problem.empty()) {
            sdl().SetError("%s", problem.c_str());
            log("cannot load the wave file");
            return nullptr;
        }
        SDL_RWops* rw = sdl().RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
        SDL_AudioSpec wave;
        std::memset(&wave, 0, sizeof wave);
        Uint8* buffer = nullptr;
        Uint32 length = 0;
        if (rw == nullptr || sdl().LoadWAV_RW(rw, 1, &wave, &buffer, &length) == nullptr) {
            log("cannot load the wave file");
            return nullptr;
        }
        std::unique_ptr<Uint8, void (*)(Uint8*)> owned(buffer, sdl().FreeWAV);
        const Uint32 frameBytes = SDL_AUDIO_BITSIZE(wave.format) / 8 * wave.channels;
        if (frameBytes == 0 || wave.freq <= 0) return nullptr;
        length -= length % frameBytes;
        if (tooLarge(length / frameBytes, wave.freq)) {
            sdl().SetError("the converted sound would take more than %u bytes", static_cast<unsigned>(kMaxClipBytes));
            log("cannot load the wave file");
            return nullptr;
        }

        auto clip = std::make_shared<Clip>();
        if (wave.format == AUDIO_S16SYS && wave.channels == kChannels && wave.freq == kSampleRate) {
            clip->samples.resize(length / sizeof(std::int16_t));
            std::memcpy(clip->samples.data(), buffer, length);
            return clip;
        }
        // SDL_AudioCVT, not SDL_AudioStream: the stream of SDL 2.26 drops the last 1024 frames
        // when it resamples, even after a flush.
        SDL_AudioCVT cvt;
        if (sdl().BuildAudioCVT(&cvt, wave.format, wave.channels, wave.freq, AUDIO_S16SYS, kChannels, kSampleRate) < 0) {
            log("cannot convert the wave file");
            return nullptr;
        }
        if (cvt.len_mult <= 0 || length > static_cast<Uint32>(std::numeric_limits<int>::max() / cvt.len_mult)) {
            sdl().SetError("wave file too long");
            log("cannot convert the wave file");
            return nullptr;
        }
        std::vector<Uint8> work(static_cast<std::size_t>(length) * static_cast<std::size_t>(cvt.len_mult));
        if (length > 0) std::memcpy(work.data(), buffer, length);
        cvt.buf = work.data();
        cvt.len = static_cast<int>(length);
        if (length > 0 && sdl().ConvertAudio(&cvt) != 0) {
            log("cannot convert the wave file");
            return nullptr;
        }
        std::size_t samples = length > 0 ? static_cast<std::size_t>(cvt.len_cvt) / sizeof(std::int16_t) : 0;
        samples -= samples % kChannels;
        clip->samples.resize(samples);
        if (samples > 0) std::memcpy(clip->samples.data(), work.data(), samples * sizeof(std::int16_t));
        return clip;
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
        if (std::shared_ptr<const Clip> clip = watchedClip(path)) {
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
        std::shared_ptr<const Clip> clip = found ? kept(path, st) : nullptr;
        if (clip == nullptr) {
            replace(current, nullptr, false, nullptr);
            clip = load(path, found ? &st : nullptr);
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
        std::shared_ptr<const Clip> clip = load(path);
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
    if (impl_->deferred(path, flags)) return Impl::playable(path);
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
