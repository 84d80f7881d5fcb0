#include "common/forms/files.h"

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
}  // namespace

bool fileExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(path, ec);
}

void deleteFile(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) throw fileError(53, "File not found", path, 0);
    if (!std::filesystem::remove(path, ec)) throw fileError(75, "Path/File access error", path, ec.value());
}

TextFile::TextFile(const std::string& path, Mode mode) : path_(path) {
    // Writing to a folder fails in fopen itself; reading one would open it, so that is refused here.
    std::error_code ec;
    if (mode == Mode::Input && std::filesystem::is_directory(path, ec)) {
        throw fileError(75, "Path/File access error", path, EISDIR);
    }
    const char* how = mode == Mode::Input ? "rb" : mode == Mode::Output ? "wb" : "ab";
    file_ = std::fopen(path.c_str(), how);
    if (file_ == nullptr) {
        const int err = errno;
        if (mode == Mode::Input && err == ENOENT) throw fileError(53, "File not found", path, 0);
        throw fileError(75, "Path/File access error", path, err);
    }
}

TextFile::~TextFile() {
    if (file_ != nullptr) std::fclose(file_);
}

void TextFile::writeLine(const std::string& text) {
    if (file_ == nullptr) throw fileError(52, "Bad file name or number", path_, 0);
    const std::string line = text + "\r\n";
    if (std::fwrite(line.data(), 1, line.size(), file_) != line.size() || std::fflush(file_) != 0) {
        const int err = errno;
        throw fileError(err == ENOSPC ? 61 : 75, err == ENOSPC ? "Disk full" : "Path/File access error", path_, err);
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
