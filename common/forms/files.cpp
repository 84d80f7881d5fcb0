#include "common/forms/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>

#include "common/forms/types.h"

namespace forms {

namespace {

Error fileError(int number, const std::string& what, const std::string& path, int err) {
    std::string text = what + ": " + path;
    if (err != 0) text += " (" + std::string(std::strerror(err)) + ")";
    return Error(number, text);
}

Error accessError(const std::string& path, int err) { return fileError(75, "Path/File access error", path, err); }

Error writeError(const std::string& path, int err) {
    if (err == ENOSPC || err == EDQUOT || err == EFBIG) return fileError(61, "Disk full", path, err);
    return accessError(path, err);
}

std::function<void()>& createHook() {
    static std::function<void()> hook;
    return hook;
}

// Closes a descriptor when it goes out of scope, unless it was released.
struct Fd {
    int fd = -1;
    explicit Fd(int f) : fd(f) {}
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int release() {
        const int f = fd;
        fd = -1;
        return f;
    }
};

// Opens without blocking (a FIFO without a writer or reader would wait for one forever) and
// refuses anything but a regular file. Returns -1 with errno set.
int openRegular(const std::string& path, int flags, mode_t mode = 0666) {
    const int fd = ::open(path.c_str(), flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, mode);
    if (fd < 0) return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const int err = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        ::close(fd);
        errno = err;
        return -1;
    }
    // The flag may stay: reads and writes of a regular file do not heed it.
    return fd;
}

// Writes all of `bytes` to an append-mode descriptor, or nothing: after a short write the file is
// cut back to where this write began. Returns 0, or the errno of the failure.
int writeWhole(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        const int err = n < 0 ? errno : ENOSPC;
        if (done > 0) {
            // In append mode the offset is the end of what this write put there.
            const off_t end = ::lseek(fd, 0, SEEK_CUR);
            if (end >= static_cast<off_t>(done)) (void)::ftruncate(fd, end - static_cast<off_t>(done));
        }
        return err;
    }
    return 0;
}

std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Appends to an existing file. Returns false when the file does not exist.
bool appendExisting(const std::string& path, const std::string& bytes) {
    Fd fd(openRegular(path, O_WRONLY | O_APPEND));
    if (fd.fd < 0) {
        if (errno == ENOENT) return false;
        throw accessError(path, errno);
    }
    if (const int err = writeWhole(fd.fd, bytes)) throw writeError(path, err);
    if (::close(fd.release()) != 0) throw writeError(path, errno);
    return true;
}

// Makes the whole new file beside its place and links it there in one step, so that no other
// process ever sees it without its header. Returns false when another process made it first.
bool createWhole(const std::string& path, const std::string& bytes) {
    static std::atomic<unsigned> counter{0};
    const std::string folder = folderOf(path);
    const std::string name = path.substr(path.rfind('/') + 1);
    std::string temp;
    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        temp = folder + "/." + name + "." + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".tmp";
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0 && errno != EEXIST) throw accessError(path, errno);
    }
    if (fd < 0) throw accessError(path, EEXIST);
    Fd file(fd);
    int err = writeWhole(file.fd, bytes);
    if (::close(file.release()) != 0 && err == 0) err = errno;
    if (err != 0) {
        ::unlink(temp.c_str());
        throw writeError(path, err);
    }
    if (::link(temp.c_str(), path.c_str()) == 0) {
        ::unlink(temp.c_str());
        return true;
    }
    err = errno;
    ::unlink(temp.c_str());
    if (err == EEXIST) return false;
    if (err != EPERM && err != EOPNOTSUPP && err != ENOSYS && err != EMLINK) throw accessError(path, err);

    // A file system without hard links: create in place, exclusively, and remove what this keep
    // made when its first write does not land whole.
    Fd direct(::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (direct.fd < 0) {
        if (errno == EEXIST) return false;
        throw accessError(path, errno);
    }
    err = writeWhole(direct.fd, bytes);
    if (::close(direct.release()) != 0 && err == 0) err = errno;
    if (err != 0) {
        ::unlink(path.c_str());
        throw writeError(path, err);
    }
    return true;
}

}  // namespace

std::string executableFolder() {
    std::string target(256, '\0');
    for (;;) {
        const ssize_t n = ::readlink("/proc/self/exe", target.data(), target.size());
        if (n < 0) return "";
        if (static_cast<std::size_t>(n) < target.size()) {
            target.resize(static_cast<std::size_t>(n));
            break;
        }
        target.resize(target.size() * 2);
    }
    const auto slash = target.rfind('/');
    if (target.empty() || target[0] != '/' || slash == std::string::npos) return "";
    return slash == 0 ? "/" : target.substr(0, slash);
}

bool fileExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

void deleteFile(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) throw fileError(53, "File not found", path, 0);
    if (!std::filesystem::remove(path, ec)) throw fileError(75, "Path/File access error", path, ec.value());
}

std::optional<std::string> readRegularFile(const std::string& path, std::size_t maxBytes) {
    if (path.empty()) return std::nullopt;
    Fd fd(openRegular(path, O_RDONLY));
    if (fd.fd < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(fd.fd, &st) != 0 || static_cast<std::size_t>(st.st_size) > maxBytes) return std::nullopt;
    std::string bytes;
    bytes.resize(static_cast<std::size_t>(st.st_size));
    std::size_t done = 0;
    for (;;) {
        if (done == bytes.size()) {
            // The file may have grown since the size was taken; read on up to the bound.
            if (bytes.size() >= maxBytes) {
                char probe;
                const ssize_t more = ::read(fd.fd, &probe, 1);
                if (more > 0) return std::nullopt;
                break;
            }
            bytes.resize(std::min(maxBytes, bytes.size() + 4096));
        }
        const ssize_t n = ::read(fd.fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return std::nullopt;
        if (n == 0) break;
        done += static_cast<std::size_t>(n);
    }
    bytes.resize(done);
    return bytes;
}

void appendLine(const std::string& path, const std::string& line, const std::vector<std::string>& header) {
    const std::string bytes = line + "\r\n";
    if (appendExisting(path, bytes)) return;
    if (const auto& hook = createHook()) hook();
    std::string whole;
    for (const std::string& h : header) whole += h + "\r\n";
    whole += bytes;
    if (createWhole(path, whole)) return;
    // Another process created it meanwhile, with its header: this line follows.
    if (!appendExisting(path, bytes)) throw accessError(path, ENOENT);
}

void setCreateHookForTests(std::function<void()> hook) { createHook() = std::move(hook); }

TextFile::TextFile(const std::string& path, Mode mode) : path_(path) {
    const int flags = mode == Mode::Input    ? O_RDONLY
                      : mode == Mode::Output ? O_WRONLY | O_CREAT | O_TRUNC
                                             : O_WRONLY | O_CREAT | O_APPEND;
    const int fd = openRegular(path, flags);
    if (fd < 0) {
        const int err = errno;
        if (mode == Mode::Input && err == ENOENT) throw fileError(53, "File not found", path, 0);
        throw accessError(path, err);
    }
    file_ = ::fdopen(fd, mode == Mode::Input ? "rb" : mode == Mode::Output ? "wb" : "ab");
    if (file_ == nullptr) {
        const int err = errno;
        ::close(fd);
        throw accessError(path, err);
    }
}

TextFile::~TextFile() {
    if (file_ != nullptr) std::fclose(file_);
}

void TextFile::writeLine(const std::string& text) {
    if (file_ == nullptr) throw fileError(52, "Bad file name or number", path_, 0);
    const std::string line = text + "\r\n";
    if (std::fwrite(line.data(), 1, line.size(), file_) != line.size() || std::fflush(file_) != 0) {
        throw writeError(path_, errno);
    }
}

std::string TextFile::readLine() {
    if (file_ == nullptr) throw fileError(52, "Bad file name or number", path_, 0);
    std::string line;
    int c = std::fgetc(file_);
    if (c == EOF) throw fileError(62, "Input past end of file", path_, 0);
    // Only CR ends a line; a line feed alone is part of it.
    while (c != EOF && c != '\r') {
        line.push_back(static_cast<char>(c));
        c = std::fgetc(file_);
    }
    if (c == '\r') {
        const int next = std::fgetc(file_);
        if (next != '\n' && next != EOF) std::ungetc(next, file_);
    }
    return line;
}

bool TextFile::eof() {
    if (file_ == nullptr) return true;
    const int c = std::fgetc(file_);
    if (c == EOF) return true;
    std::ungetc(c, file_);
    return false;
}

void TextFile::close() {
    if (file_ == nullptr) return;
    std::FILE* f = file_;
    file_ = nullptr;
    if (std::fclose(f) != 0) throw fileError(75, "Path/File access error", path_, errno);
}

}  // namespace forms
