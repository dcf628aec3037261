// Start-up cost of the programmer against a bare Qt window: time until the main window is shown
// and peak resident memory, each the median of several runs in a fresh folder.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace
{

constexpr int Runs = 21;
constexpr const char* Option = "--exit-when-shown";

struct Sample {
    double shownMs = 0;
    double peakMiB = 0;
};

[[noreturn]] void die(const char* what)
{
    std::perror(what);
    std::exit(2);
}

// Starts the program in a fresh folder (its settings file lands there), waits for its "shown"
// line, then for its exit, whose resource usage gives the peak resident memory.
Sample runOnce(const char* program)
{
    char folder[] = "/tmp/startup_bench.XXXXXX";
    if (!mkdtemp(folder)) die("mkdtemp");
    int out[2];
    if (pipe(out) != 0) die("pipe");
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid < 0) die("fork");
    if (pid == 0) {
        if (chdir(folder) != 0) _exit(127);
        dup2(out[1], STDOUT_FILENO);
        close(out[0]);
        close(out[1]);
        execl(program, program, Option, static_cast<char*>(nullptr));
        _exit(127);
    }
    close(out[1]);
    std::string seen;
    char buffer[256];
    Sample sample;
    while (seen.find("shown") == std::string::npos) {
        const ssize_t n = read(out[0], buffer, sizeof buffer);
        if (n <= 0) break;
        seen.append(buffer, static_cast<std::size_t>(n));
    }
    sample.shownMs =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    int status = 0;
    rusage usage{};
    if (wait4(pid, &status, 0, &usage) < 0) die("wait4");
    close(out[0]);
    if (seen.find("shown") == std::string::npos || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "%s did not report its window (status %d)\n", program, status);
        std::exit(1);
    }
    sample.peakMiB = static_cast<double>(usage.ru_maxrss) / 1024.0; // KiB on Linux
    std::string cleanup = std::string("rm -rf ") + folder;
    if (std::system(cleanup.c_str()) != 0) std::fprintf(stderr, "could not remove %s\n", folder);
    return sample;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main()
{
    // Headless unless a platform was chosen: the measure is the program's own start-up.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    std::vector<double> ourMs, ourMiB, bareMs, bareMiB;
    runOnce(QB7_PROGRAM); // warm the file cache for both
    runOnce(BARE_WINDOW);
    for (int i = 0; i < Runs; ++i) {
        const Sample ours = runOnce(QB7_PROGRAM);
        const Sample bare = runOnce(BARE_WINDOW);
        ourMs.push_back(ours.shownMs);
        ourMiB.push_back(ours.peakMiB);
        bareMs.push_back(bare.shownMs);
        bareMiB.push_back(bare.peakMiB);
    }
    const double t = median(ourMs) / median(bareMs);
    const double extra = median(ourMiB) - median(bareMiB);
    std::printf("qb7-programmer: shown after %.1f ms, peak RSS %.1f MiB (median of %d)\n",
                median(ourMs), median(ourMiB), Runs);
    std::printf("bare Qt window: shown after %.1f ms, peak RSS %.1f MiB (median of %d)\n",
                median(bareMs), median(bareMiB), Runs);
    std::printf("ratio time=%.2f rss_mb_extra=%.1f\n", t, extra);
    return 0;
}
