// Build-time tool: draws every picture and synthesizes every sound the program
// expects beside its executable. Usage: make_assets <folder>
#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

#include "pictures.h"
#include "sounds.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_assets <folder>\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::fprintf(stderr, "make_assets: cannot create %s: %s\n", folder.c_str(), error.message().c_str());
        return 1;
    }
    // Text needs a font database, hence an application; a build never has a display.
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Qt complains on every build without a private runtime folder; give it one.
    std::filesystem::path runtime;
    if (!std::getenv("XDG_RUNTIME_DIR")) {
        runtime = std::filesystem::temp_directory_path() / ("make_assets-" + std::to_string(getuid()));
        std::filesystem::create_directories(runtime, error);
        std::filesystem::permissions(runtime, std::filesystem::perms::owner_all, error);
        setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
    }
    int qtArgc = 1;
    QGuiApplication app(qtArgc, argv);
    const bool picturesOk = assets::writePictures(folder);
    const bool soundsOk = assets::writeSounds(folder);
    return picturesOk && soundsOk ? 0 : 1;
}
