#include "common/sound/clip_cache.h"

#include <sys/inotify.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>

namespace sound {

ClipCache::~ClipCache() {
    if (watchFd >= 0) ::close(watchFd);
}

bool ClipCache::sameFile(const Loaded& l, const struct stat& st) {
    return l.device == st.st_dev && l.inode == st.st_ino && l.size == st.st_size &&
           l.changed.tv_sec == st.st_mtim.tv_sec && l.changed.tv_nsec == st.st_mtim.tv_nsec;
}

void ClipCache::forgetWatches() const {
    if (watchFd >= 0) ::close(watchFd);
    watchFd = -1;
    for (auto& [path, entry] : loaded) entry.watched = false;
}

// Under loadedMutex: whether something happened to a watched file or folder since the last look.
bool ClipCache::watchedChanged() const {
    alignas(inotify_event) char events[4096];
    const ssize_t n = ::read(watchFd, events, sizeof events);
    return !(n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK));
}

// Whether the kernel hears of every change to files there: on a network or user-space file
// system another machine or process may change them unseen, so a look at the file stays.
bool ClipCache::watchable(const std::string& path) {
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
void ClipCache::watch(const std::string& path, Loaded& entry) const {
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

std::shared_ptr<const Clip> ClipCache::watchedClip(const std::string& path) const {
    std::lock_guard<std::mutex> guard(loadedMutex);
    if (watchFd < 0) return nullptr;
    if (watchedChanged()) {
        forgetWatches();
        return nullptr;
    }
    auto it = loaded.find(path);
    return it != loaded.end() && it->second.watched ? it->second.clip : nullptr;
}

std::shared_ptr<const Clip> ClipCache::kept(const std::string& path, const struct stat& st) const {
    if (!S_ISREG(st.st_mode)) return nullptr;
    std::lock_guard<std::mutex> guard(loadedMutex);
    auto it = loaded.find(path);
    if (it == loaded.end()) return nullptr;
    Loaded& l = it->second;
    if (!sameFile(l, st)) return nullptr;
    watch(path, l);
    return l.clip;
}

std::shared_ptr<const Clip> ClipCache::load(const std::string& path, const struct stat* known) const {
    struct stat own {};
    const struct stat* st = known;
    if (st == nullptr && !path.empty() && ::stat(path.c_str(), &own) == 0) st = &own;
    // Only regular files are ever kept; anything else goes to the loading function every time.
    if (path.empty() || st == nullptr || !S_ISREG(st->st_mode)) return loadFile(path, debug_);
    if (std::shared_ptr<const Clip> clip = kept(path, *st)) return clip;
    std::shared_ptr<const Clip> clip = loadFile(path, debug_);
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

}  // namespace sound
