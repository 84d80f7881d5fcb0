// Keeping sets at volume: 3000 generations in a row with both auto boxes checked, against a plain
// loop that appends the same 3000 lines by open, append and close; and one more set kept to a list
// that already holds 3000. The first must stay within twice the plain loop, the second under 1 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/program_start.h"
#include "common/headless/headless.h"
#include "app/pickory.h"
#include "main_window/form1.h"
#include "menus/form4.h"

namespace {

constexpr int kSets = 3000;

struct Folder {
    Folder() : path(bench::programFolder()) {}
    ~Folder() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::string file(const std::string& name) const { return (path / name).string(); }
    std::filesystem::path path;
};

// The sound requests cost nothing here, so the figures are those of the program, not of the
// test platform's recorder, which looks at the wave file on every request.
class Silence : public forms::SoundService {
public:
    bool sndPlaySound(const std::string&, unsigned) override { return true; }
    bool playToEnd(const std::string&) override { return true; }
};

class BenchPlatform : public headless::HeadlessPlatform {
public:
    forms::SoundService& sound() override { return silence_; }

private:
    Silence silence_;
};

struct Run {
    explicit Run(const Folder& folder)
        : platform(std::make_unique<BenchPlatform>()),
          app(std::make_unique<pickory::Pickory>(*platform, folder.path.string())) {
        app->start();
        if (!bench::waitForMainWindow(*app, [this](int ms) { platform->advance(ms); }))
            throw std::runtime_error("the main window did not show");
    }
    std::unique_ptr<BenchPlatform> platform;
    std::unique_ptr<pickory::Pickory> app;
};

double seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

// The lines that 3000 generations write, read back from a first run.
std::vector<std::string> lines(const Folder& folder) {
    Run run(folder);
    run.app->dispatch([&] {
        for (int n = 0; n < kSets; ++n) run.app->form1().Command1_Click();
    });
    return run.app->form4().List1.itemsCopy();
}

void PlainAppend(const std::string& path, const std::vector<std::string>& sets) {
    for (const std::string& line : sets) {
        std::FILE* f = std::fopen(path.c_str(), "ab");
        std::fputs(line.c_str(), f);
        std::fputs("\r\n", f);
        std::fclose(f);
    }
}

// Each iteration times both, so the ratio compares runs made under the same conditions.
void BM_Generations3000AgainstPlainAppend(benchmark::State& state) {
    Folder folder;
    const std::vector<std::string> sets = lines(folder);
    const std::string results = folder.file("Results.txt");
    double generations = 0, plain = 0;
    for (auto _ : state) {
        std::filesystem::remove(results);
        Run run(folder);
        const auto start = std::chrono::steady_clock::now();
        run.app->dispatch([&] {
            for (int n = 0; n < kSets; ++n) run.app->form1().Command1_Click();
        });
        const auto middle = std::chrono::steady_clock::now();
        std::filesystem::remove(results);
        PlainAppend(results, sets);
        const auto end = std::chrono::steady_clock::now();
        state.SetIterationTime(seconds(middle - start));
        generations += seconds(middle - start);
        plain += seconds(end - middle);
        if (!run.platform->boxes.empty()) state.SkipWithError("a generation reported an error");
    }
    state.counters["generations_ms"] = benchmark::Counter(generations * 1000, benchmark::Counter::kAvgIterations);
    state.counters["plain_ms"] = benchmark::Counter(plain * 1000, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = plain > 0 ? generations / plain : 0;
}
BENCHMARK(BM_Generations3000AgainstPlainAppend)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_KeepToListOf3000(benchmark::State& state) {
    Folder folder;
    Run run(folder);
    pickory::Form1& f = run.app->form1();
    run.app->dispatch([&] {
        f.Check5.setValue(0);
        for (int n = 0; n < kSets; ++n) f.Command1_Click();
    });
    forms::ListBox& list = run.app->form4().List1;
    for (auto _ : state) {
        run.app->dispatch([&] { f.Command2_Click(); });
        state.PauseTiming();
        list.removeItem(list.listCount() - 1);
        state.ResumeTiming();
    }
    if (list.listCount() != kSets) state.SkipWithError("the list did not hold 3000 sets");
}
BENCHMARK(BM_KeepToListOf3000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
