// Sequential text files as the windows use them: lines end in CR LF; reading takes a line up to
// CR, with or without LF. Every failure is an Error that names the file.
#pragma once

#include <cstdio>
#include <string>

namespace forms {

bool fileExists(const std::string& path);  // a file, not a folder
void deleteFile(const std::string& path);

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
