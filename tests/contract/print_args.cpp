// A program for the tests to start: writes the arguments it was given after the first, each
// ended by a NUL byte, to the file that the first names. Written beside it first and then
// renamed, so a reader never sees half of it.
#include <cstdio>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const std::string target = argv[1];
    const std::string partial = target + ".partial";
    {
        std::ofstream out(partial, std::ios::binary);
        for (int i = 2; i < argc; ++i) out << argv[i] << '\0';
        if (!out) return 1;
    }
    return std::rename(partial.c_str(), target.c_str()) == 0 ? 0 : 1;
}
