// The clips of the files played before, each kept while its file stays as it was read.
#pragma once

#include <sys/stat.h>

#include <ctime>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

#include "common/sound/clips.h"

namespace sound {

class ClipCache {
public:
    // debug: whether the loading function says on stderr why a file was refused.
    explicit ClipCache(bool debug) : debug_(debug) {}
    ~ClipCache();

    ClipCache(const ClipCache&) = delete;
    ClipCache& operator=(const ClipCache&) = delete;

    // The clip kept for path when its watches say nothing has happened to it, else nullptr.
    std::shared_ptr<const Clip> watchedClip(const std::string& path) const;
    // The clip kept for path when the file is still the one it was read from, else nullptr.
    std::shared_ptr<const Clip> kept(const std::string& path, const struct stat& st) const;
    // The kept clip when the file is unchanged, else the file loaded anew (nullptr: unplayable).
    // st: the path's status when the caller has taken it already (one look at the file per request).
    std::shared_ptr<const Clip> load(const std::string& path, const struct stat* known = nullptr) const;

private:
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

    static bool sameFile(const Loaded& l, const struct stat& st);
    void forgetWatches() const;
    bool watchedChanged() const;
    static bool watchable(const std::string& path);
    void watch(const std::string& path, Loaded& entry) const;

    bool debug_;
    mutable std::mutex loadedMutex;
    mutable std::unordered_map<std::string, Loaded> loaded;
    // Kernel watches on each kept file, its folder and the folders above it. While their queue is
    // empty no kept file can have changed, been replaced or moved, so a request for one costs a
    // read of an empty queue instead of a look at the file. Any event at all ends every watch;
    // the next request looks at its file again and watches it anew.
    mutable int watchFd = -1;
};

}  // namespace sound
