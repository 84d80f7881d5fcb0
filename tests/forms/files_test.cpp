// Files the program opens in its folder: special files are refused without blocking, whole-file
// reads are bounded, and the program's own folder comes from the system as bytes.
#include "common/forms/files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <string>

#include "common/forms/program.h"
#include "common/forms/types.h"
#include "common/headless/headless.h"

namespace {

namespace fs = std::filesystem;
using forms::Error;
using forms::TextFile;

struct Folder {
    Folder() {
        char pattern[] = "/tmp/pickory-files-XXXXXX";
        path = mkdtemp(pattern);
    }
    ~Folder() {
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    std::string file(const std::string& name) const { return (path / name).string(); }
    fs::path path;
};

// A call that would block on a special file ends the test process instead of hanging the suite.
void withinSeconds(int seconds, const std::function<void()>& call) {
    std::signal(SIGALRM, [](int) {
        static const char text[] = "blocked on a special file\n";
        (void)!write(2, text, sizeof text - 1);
        std::_Exit(3);
    });
    alarm(static_cast<unsigned>(seconds));
    call();
    alarm(0);
}

struct SpecialCase {
    const char* name;
    // Makes the special file at the path; returns a descriptor to keep open meanwhile, or -1.
    int (*make)(const std::string& path);
};
void PrintTo(const SpecialCase& c, std::ostream* os) { *os << c.name; }

int fifoAlone(const std::string& path) {
    if (mkfifo(path.c_str(), 0644) != 0) throw std::runtime_error("mkfifo " + path);
    return -1;
}
// Both ends held open by the test: every open of the program succeeds, and must still be refused.
int fifoWithPeer(const std::string& path) {
    fifoAlone(path);
    return open(path.c_str(), O_RDWR | O_NONBLOCK);
}
int deviceLink(const std::string& path) {
    fs::create_symlink("/dev/full", path);
    return -1;
}
int folderNamed(const std::string& path) {
    fs::create_directory(path);
    return -1;
}

class SpecialFileTest : public ::testing::TestWithParam<SpecialCase> {
protected:
    void SetUp() override { peer_ = GetParam().make(target); }
    void TearDown() override {
        if (peer_ >= 0) close(peer_);
    }
    Folder folder;
    const std::string target = folder.file("Results.txt");
    int peer_ = -1;
};

TEST_P(SpecialFileTest, EveryOpenIsRefusedAtOnce) {
    withinSeconds(5, [&] {
        for (auto mode : {TextFile::Mode::Input, TextFile::Mode::Output, TextFile::Mode::Append}) {
            SCOPED_TRACE(static_cast<int>(mode));
            try {
                TextFile f(target, mode);
                ADD_FAILURE() << "a special file was opened";
            } catch (const Error& e) {
                EXPECT_EQ(e.number(), 75) << e.what();
                EXPECT_NE(std::string(e.what()).find("Path/File access error: " + target), std::string::npos) << e.what();
            }
        }
        try {
            forms::appendLine(target, "1 - 2 - 3 - 4 - 5 - 6 - 7", {"header"});
            ADD_FAILURE() << "a line was appended to a special file";
        } catch (const Error& e) {
            EXPECT_EQ(e.number(), 75) << e.what();
        }
        EXPECT_EQ(forms::readRegularFile(target, 1 << 20), std::nullopt);
        EXPECT_FALSE(forms::fileExists(target));
    });
    EXPECT_FALSE(fs::is_regular_file(target)) << "the special file was replaced";
    for (const auto& entry : fs::directory_iterator(folder.path)) {
        EXPECT_EQ(entry.path().filename(), "Results.txt") << "left behind: " << entry.path();
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, SpecialFileTest,
                         ::testing::Values(SpecialCase{"FifoAlone", fifoAlone}, SpecialCase{"FifoWithPeer", fifoWithPeer},
                                           SpecialCase{"LinkToDevFull", deviceLink}, SpecialCase{"Folder", folderNamed}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReadRegularFile, ReadsWholeFilesUpToTheBound) {
    Folder folder;
    const std::string path = folder.file("a.bin");
    std::string bytes(10000, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7);
    std::ofstream(path, std::ios::binary) << bytes;
    EXPECT_EQ(forms::readRegularFile(path, 10000), bytes);
    EXPECT_EQ(forms::readRegularFile(path, 9999), std::nullopt) << "larger than the bound";
    std::ofstream(folder.file("empty"), std::ios::binary).flush();
    EXPECT_EQ(forms::readRegularFile(folder.file("empty"), 10), std::string());
    EXPECT_EQ(forms::readRegularFile(folder.file("missing"), 10), std::nullopt);
    EXPECT_EQ(forms::readRegularFile("", 10), std::nullopt);
}

// The folder of a copy of a small probe program that lives in a folder whose name is not valid
// UTF-8 (and holds blanks and shell syntax): the bytes come back unchanged.
TEST(ExecutableFolder, IsTheSystemsBytesEvenWhenNotUtf8) {
    Folder folder;
    const std::string odd = folder.file(std::string("caf\xe9 $(touch pwned) 'x'"));
    fs::create_directory(odd);
    const std::string copy = odd + "/probe";
    fs::copy_file(PICKORY_FOLDER_PROBE, copy);
    fs::permissions(copy, fs::perms::owner_all);
    const std::string out = folder.file("out");
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        const int fd = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        dup2(fd, 1);
        execl(copy.c_str(), copy.c_str(), nullptr);
        _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    std::ifstream in(out, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, odd);
    EXPECT_FALSE(fs::exists(folder.file("pwned")));
}

// A folder that could not be found must not turn every file into one at the root.
TEST(ExecutableFolder, NoFolderIsNoProgram) {
    headless::HeadlessPlatform platform;
    EXPECT_THROW(forms::Program(platform, ""), Error);
    EXPECT_EQ(forms::Program(platform, "/tmp/x/").file("Results.txt"), "/tmp/x/Results.txt");
}

}  // namespace
