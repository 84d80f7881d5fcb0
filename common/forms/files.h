// Sequential text files as the windows use them: lines end in CR LF; reading takes a line up to
// CR, with or without LF. Every failure is an Error that names the file.
//
// Every file the program opens in its folder must be a regular file or a missing one: a FIFO or a
// device is opened without blocking and refused, so a special file never holds up the program.
#pragma once

#include <cstddef>
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace forms {

// The folder of the running executable, without a trailing separator, as the system's bytes (a
// folder name need not be valid UTF-8); "" when the system cannot tell.
std::string executableFolder();

bool fileExists(const std::string& path);  // a file, not a folder
void deleteFile(const std::string& path);

// The whole content of a regular file, read without ever blocking on a special one; nullopt when
// the path is missing, names anything but a regular file, or holds more than maxBytes.
std::optional<std::string> readRegularFile(const std::string& path, std::size_t maxBytes);

// Appends `line` and CR LF to the file in one write: the line lands whole or not at all (on a
// short write the file is cut back to its length before). A missing file is created with the
// `header` lines first, in one step that makes the whole new file or none, also when another
// process creates it at the same moment: then that one's header stands and this line follows it.
void appendLine(const std::string& path, const std::string& line, const std::vector<std::string>& header);

// Test seam: runs after appendLine found the file missing and before it creates it, so a test can
// hold two processes inside that window at once. Empty in the program.
void setCreateHookForTests(std::function<void()> hook);

class TextFile {
public:
    enum class Mode { Input, Output, Append };
    TextFile(const std::string& path, Mode mode);
    ~TextFile();
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    void writeLine(const std::string& text);  // the text, then CR LF
    std::string readLine();                   // Error at the end of the file
    bool eof();
    void close();

private:
    std::string path_;
    std::FILE* file_ = nullptr;
};

}  // namespace forms
