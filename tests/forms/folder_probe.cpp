// Prints the folder that the run time finds for this executable, byte for byte.
#include <cstdio>

#include "common/forms/files.h"

int main() {
    const std::string folder = forms::executableFolder();
    std::fwrite(folder.data(), 1, folder.size(), stdout);
    return folder.empty() ? 1 : 0;
}
