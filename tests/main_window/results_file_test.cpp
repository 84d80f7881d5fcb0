// The results file under hostile conditions: a disk that fills in the middle of a line or at the
// first keep, special files in its place, and other copies of the program keeping at the same time.
// A kept line lands whole or not at all, and the file always begins with its one header.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/fixture.h"

namespace {

using headless::click;
using testing_support::PickoryTest;

const std::string& kHeader = testing_support::kResultsHeader;
const std::regex kSetLine("[0-9]+( - [0-9]+){6}");

std::vector<std::string> linesOf(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < bytes.size()) {
        const auto end = bytes.find("\r\n", at);
        if (end == std::string::npos) {
            lines.push_back(bytes.substr(at) + "<no line end>");
            break;
        }
        lines.push_back(bytes.substr(at, end - at));
        at = end + 2;
    }
    return lines;
}

// The header once at the start, then only whole sets; returns how many sets.
std::size_t expectWellFormed(const std::string& bytes) {
    EXPECT_EQ(bytes.substr(0, kHeader.size()), kHeader);
    if (bytes.size() < kHeader.size()) return 0;
    std::size_t sets = 0;
    for (const std::string& line : linesOf(bytes.substr(kHeader.size()))) {
        EXPECT_TRUE(std::regex_match(line, kSetLine)) << "not a set: '" << line << "'";
        ++sets;
    }
    return sets;
}

class ResultsFileTest : public PickoryTest {
protected:
    void SetUp() override {
        PickoryTest::SetUp();
        app->start();
        click(form1().Check1);  // keeps go to the file only
    }
    void keep() { click(form1().Command1); }  // "Generate!" with "Auto-Save Numbers" checked

    // Runs one keep with the files this process writes limited to `bytes` (SIGXFSZ ignored, so
    // the write that crosses the limit comes back short and the next fails).
    void keepWithFileSizeLimit(rlim_t bytes) {
        struct sigaction ignore {}, saved {};
        ignore.sa_handler = SIG_IGN;
        sigaction(SIGXFSZ, &ignore, &saved);
        rlimit before {};
        getrlimit(RLIMIT_FSIZE, &before);
        rlimit limited = before;
        limited.rlim_cur = bytes;
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limited), 0);
        keep();
        setrlimit(RLIMIT_FSIZE, &before);
        sigaction(SIGXFSZ, &saved, nullptr);
    }
    void expectOneDiskFullBox() {
        ASSERT_EQ(platform.boxes.size(), 1u);
        EXPECT_EQ(platform.boxes[0].style, forms::vbCritical);
        EXPECT_NE(platform.boxes[0].text.find("Disk full: " + path("Results.txt")), std::string::npos)
            << platform.boxes[0].text;
        platform.boxes.clear();
    }
    std::vector<std::string> strayFiles() {
        std::vector<std::string> stray;
        for (const auto& e : std::filesystem::directory_iterator(folder)) {
            const std::string name = e.path().filename().string();
            if (name != "Results.txt" && name.find(".wav") == std::string::npos) stray.push_back(name);
        }
        return stray;
    }
};

TEST_F(ResultsFileTest, ALineCutShortByAFullDiskIsTakenBackWhole) {
    keep();
    const std::string before = readFile("Results.txt");
    ASSERT_EQ(expectWellFormed(before), 1u);

    keepWithFileSizeLimit(before.size() + 10);  // room for a part of the next line only
    expectOneDiskFullBox();
    EXPECT_EQ(readFile("Results.txt"), before) << "the part that fitted stayed";

    keep();  // room again: the next line stands on a line of its own
    EXPECT_EQ(expectWellFormed(readFile("Results.txt")), 2u);
    EXPECT_FALSE(platform.ended);
}

TEST_F(ResultsFileTest, ADiskFullAtTheFirstKeepLeavesNoFileWithoutItsHeader) {
    for (rlim_t room : {rlim_t{0}, rlim_t{10}, kHeader.size() + 3}) {
        SCOPED_TRACE(room);
        keepWithFileSizeLimit(room);
        expectOneDiskFullBox();
        EXPECT_FALSE(exists("Results.txt")) << "'" << readFile("Results.txt") << "'";
        EXPECT_EQ(strayFiles(), std::vector<std::string>{});
    }
    keep();
    EXPECT_EQ(expectWellFormed(readFile("Results.txt")), 1u);
}

// Runs `keeps` generations with auto-save in a child process of its own, as another copy of the
// program; `inCreate` runs when that copy has found the file missing and is about to create it.
pid_t keeperProcess(const std::filesystem::path& folder, int keeps, std::function<void()> inCreate = {}) {
    const pid_t pid = fork();
    if (pid != 0) return pid;
    int status = 0;
    {
        headless::HeadlessPlatform platform;
        pickory::Pickory app(platform, folder.string(), pickory::Pickory::StartAt::MainWindow);
        forms::setCreateHookForTests(std::move(inCreate));
        app.start();
        app.dispatch([&] { app.form1().Check1.setValue(0); });
        for (int n = 0; n < keeps; ++n) app.dispatch([&] { app.form1().Command1_Click(); });
        status = platform.boxes.empty() ? 0 : 1;
    }
    _exit(status);
}

void expectExitedCleanly(pid_t pid) {
    int status = -1;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "keeper " << pid << " status " << status;
}

// Both copies find the file missing and wait inside the creation window until the other has
// found it missing too; the file still gets one header and both lines.
TEST_F(ResultsFileTest, TwoCopiesCreatingTheFileAtOnceGiveOneHeaderAndBothLines) {
    const std::string marks = path(".inside");
    std::filesystem::create_directory(marks);
    auto meetInside = [marks] {
        std::ofstream(marks + "/" + std::to_string(getpid())).flush();
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (std::distance(std::filesystem::directory_iterator(marks), std::filesystem::directory_iterator()) < 2 &&
               std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    };
    const pid_t a = keeperProcess(folder, 1, meetInside);
    const pid_t b = keeperProcess(folder, 1, meetInside);
    expectExitedCleanly(a);
    expectExitedCleanly(b);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(marks), std::filesystem::directory_iterator()), 2)
        << "the two copies were not inside the window together";
    std::filesystem::remove_all(marks);
    EXPECT_EQ(expectWellFormed(readFile("Results.txt")), 2u) << readFile("Results.txt");
    EXPECT_EQ(strayFiles(), std::vector<std::string>{});
}

TEST_F(ResultsFileTest, FourCopiesOfFiveThousandKeepsGiveEveryLineWholeAndOneHeader) {
    std::vector<pid_t> keepers;
    for (int n = 0; n < 4; ++n) keepers.push_back(keeperProcess(folder, 5000));
    for (pid_t pid : keepers) expectExitedCleanly(pid);
    EXPECT_EQ(expectWellFormed(readFile("Results.txt")), 20000u);
}

// A read-only folder and file, for a keeper that may not write there: as root, the keeps run in a
// child process that has become the unprivileged user "nobody" (elsewhere the keeping tests
// cover it as the user the tests run as).
TEST_F(ResultsFileTest, AReadOnlyFolderIsReportedAndTheFileStaysIntactEvenForRoot) {
    if (geteuid() != 0) GTEST_SKIP() << "the keeping tests cover this for the user the tests run as";
    keep();
    const std::string before = readFile("Results.txt");
    chmod(path("Results.txt").c_str(), 0444);
    chmod(folder.c_str(), 0555);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
        int status = 2;
        if (setgid(65534) == 0 && setuid(65534) == 0) {
            headless::HeadlessPlatform other;
            pickory::Pickory app(other, folder.string(), pickory::Pickory::StartAt::MainWindow);
            app.start();
            app.dispatch([&] { app.form1().Check1.setValue(0); });
            app.dispatch([&] { app.form1().Command1_Click(); });
            app.dispatch([&] { app.form1().Command12_Click(); });
            // Two keeps, two boxes, each naming the file; the program goes on.
            status = other.boxes.size() == 2 && !other.ended &&
                             other.boxes[1].text.find("Path/File access error: " + path("Results.txt")) != std::string::npos
                         ? 0
                         : 1;
        }
        _exit(status);
    }
    int status = -1;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    chmod(folder.c_str(), 0755);
    chmod(path("Results.txt").c_str(), 0644);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_NE(WEXITSTATUS(status), 2) << "could not become another user";
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the keeps were not both reported";
    EXPECT_EQ(readFile("Results.txt"), before);
}

// A special file in the results file's place is refused at once with the run time's error; the
// program goes on, and nothing is written beside it.
TEST_F(ResultsFileTest, AFifoNamedResultsIsRefusedWithoutBlocking) {
    ASSERT_EQ(mkfifo(path("Results.txt").c_str(), 0644), 0);
    const auto start = std::chrono::steady_clock::now();
    keep();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_NE(platform.boxes[0].text.find("Path/File access error: " + path("Results.txt")), std::string::npos)
        << platform.boxes[0].text;
    EXPECT_FALSE(platform.ended);
    EXPECT_EQ(strayFiles(), std::vector<std::string>{});
}

TEST_F(ResultsFileTest, ALinkToDevFullIsReportedAndTheProgramGoesOn) {
    std::filesystem::create_symlink("/dev/full", path("Results.txt"));
    keep();
    ASSERT_EQ(platform.boxes.size(), 1u);
    EXPECT_EQ(platform.boxes[0].style, forms::vbCritical);
    EXPECT_NE(platform.boxes[0].text.find(path("Results.txt")), std::string::npos);
    EXPECT_FALSE(platform.ended);
    EXPECT_TRUE(std::filesystem::is_symlink(path("Results.txt")));
}

}  // namespace
