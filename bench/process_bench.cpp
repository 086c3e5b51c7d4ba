// Whole-process timing: starts each command many times with posix_spawn,
// waits for it with wait4 and records its wall time; then runs it a few more
// times under ptrace to read its peak resident set. The commands take turns
// run by run, so that a change in the load of the machine touches all of them
// alike; medians make the figures robust against the odd slow run.
//
//   process_bench [--runs N] [--warmup N] [--rss-runs N] [--stdin PATH]
//                 [--stdout PATH] :: LABEL PROGRAM [ARG...] [:: ...]...
//
// Standard input of every run is PATH (opened afresh for each run, default
// /dev/null); standard output goes to PATH (default /dev/null); standard error
// is kept. Prints one tab-separated line per command:
//   label  runs  median_us  p10_us  p90_us  median_peak_rss_kb  median_cpu_us  failures
// A run fails when the command does not end with status 0.
//
// The peak resident set is the kernel's high-water mark of the program's own
// memory (VmHWM), read when the program exits. The maximum resident set that
// wait4 reports cannot serve: it also counts the memory of the spawning
// process at the moment of exec, which dwarfs that of a small program.
// Without ptrace the column reads -1.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Job {
    std::string label;
    std::vector<char*> argv;  // null-terminated
    std::vector<double> wall_us;
    std::vector<double> cpu_us;
    std::vector<long> peak_rss_kb;
    int failures = 0;
};

struct Options {
    int runs = 1000;
    int warmup = 20;
    int rss_runs = 20;
    const char* stdin_path = "/dev/null";
    const char* stdout_path = "/dev/null";
};

double now_us() {
    timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_nsec) / 1e3;
}

double timeval_us(const timeval& t) {
    return static_cast<double>(t.tv_sec) * 1e6 + static_cast<double>(t.tv_usec);
}

int open_or_die(const char* path, int flags) {
    const int fd = open(path, flags | O_CLOEXEC, 0644);
    if (fd < 0) {
        std::fprintf(stderr, "process_bench: %s: %s\n", path, std::strerror(errno));
        std::exit(2);
    }
    return fd;
}

// Runs the job once; records the figures unless `record` is false.
void run_once(Job& job, const Options& options, bool record) {
    const int in = open_or_die(options.stdin_path, O_RDONLY);
    const int out = open_or_die(options.stdout_path, O_WRONLY | O_CREAT | O_TRUNC);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in, 0);
    posix_spawn_file_actions_adddup2(&actions, out, 1);
    const double start = now_us();
    pid_t pid;
    const int spawned = posix_spawn(&pid, job.argv[0], &actions, nullptr, job.argv.data(), environ);
    int status = 0;
    rusage usage{};
    if (spawned == 0) {
        while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
        }
    }
    const double end = now_us();
    posix_spawn_file_actions_destroy(&actions);
    close(in);
    close(out);
    if (spawned != 0) {
        std::fprintf(stderr, "process_bench: %s: %s\n", job.argv[0], std::strerror(spawned));
        std::exit(2);
    }
    if (!record) return;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ++job.failures;
    job.wall_us.push_back(end - start);
    job.cpu_us.push_back(timeval_us(usage.ru_utime) + timeval_us(usage.ru_stime));
}

// The VmHWM line of /proc/<pid>/status, in kB; -1 when it cannot be read.
long peak_rss_of(pid_t pid) {
    char path[64];
    std::snprintf(path, sizeof path, "/proc/%d/status", static_cast<int>(pid));
    FILE* status = std::fopen(path, "r");
    if (status == nullptr) return -1;
    long kb = -1;
    char line[256];
    while (std::fgets(line, sizeof line, status) != nullptr) {
        if (std::strncmp(line, "VmHWM:", 6) == 0) kb = std::strtol(line + 6, nullptr, 10);
    }
    std::fclose(status);
    return kb;
}

// Runs the job once under ptrace and records its peak resident set, read at
// the stop the kernel makes when the program exits, before its memory goes.
void measure_peak_rss(Job& job, const Options& options) {
    const int in = open_or_die(options.stdin_path, O_RDONLY);
    const int out = open_or_die(options.stdout_path, O_WRONLY | O_CREAT | O_TRUNC);
    const pid_t pid = fork();
    if (pid == 0) {
        if (ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) _exit(126);
        dup2(in, 0);
        dup2(out, 1);
        execv(job.argv[0], job.argv.data());
        _exit(127);
    }
    close(in);
    close(out);
    long kb = -1;
    int status = 0;
    if (pid > 0 && waitpid(pid, &status, 0) == pid && WIFSTOPPED(status)) {
        // Stopped after exec.
        ptrace(PTRACE_SETOPTIONS, pid, nullptr, reinterpret_cast<void*>(PTRACE_O_TRACEEXIT | PTRACE_O_EXITKILL));
        ptrace(PTRACE_CONT, pid, nullptr, nullptr);
        while (waitpid(pid, &status, 0) == pid && WIFSTOPPED(status)) {
            long signal = 0;
            if (status >> 8 == (SIGTRAP | (PTRACE_EVENT_EXIT << 8))) kb = peak_rss_of(pid);
            else if (WSTOPSIG(status) != SIGTRAP) signal = WSTOPSIG(status);
            ptrace(PTRACE_CONT, pid, nullptr, reinterpret_cast<void*>(signal));
        }
    }
    job.peak_rss_kb.push_back(kb);
}

template <class T>
T quantile(std::vector<T> values, double q) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    const double position = q * static_cast<double>(n - 1);
    const std::size_t below = static_cast<std::size_t>(position);
    const std::size_t above = std::min(below + 1, n - 1);
    const double fraction = position - static_cast<double>(below);
    return static_cast<T>(static_cast<double>(values[below]) * (1.0 - fraction) +
                          static_cast<double>(values[above]) * fraction);
}

[[noreturn]] void usage() {
    std::fprintf(stderr,
                 "usage: process_bench [--runs N] [--warmup N] [--rss-runs N] [--stdin PATH] "
                 "[--stdout PATH] :: LABEL PROGRAM [ARG...] [:: ...]\n");
    std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    std::vector<Job> jobs;
    int i = 1;
    for (; i < argc && std::strcmp(argv[i], "::") != 0; ++i) {
        const std::string option = argv[i];
        if (i + 1 >= argc) usage();
        if (option == "--runs") options.runs = std::atoi(argv[++i]);
        else if (option == "--warmup") options.warmup = std::atoi(argv[++i]);
        else if (option == "--rss-runs") options.rss_runs = std::atoi(argv[++i]);
        else if (option == "--stdin") options.stdin_path = argv[++i];
        else if (option == "--stdout") options.stdout_path = argv[++i];
        else usage();
    }
    while (i < argc) {  // argv[i] is "::"
        ++i;
        if (i + 1 >= argc) usage();
        Job job;
        job.label = argv[i++];
        for (; i < argc && std::strcmp(argv[i], "::") != 0; ++i) job.argv.push_back(argv[i]);
        job.argv.push_back(nullptr);
        jobs.push_back(std::move(job));
    }
    if (jobs.empty() || options.runs < 1 || options.rss_runs < 1) usage();

    for (int run = 0; run < options.warmup; ++run)
        for (Job& job : jobs) run_once(job, options, false);
    for (int run = 0; run < options.runs; ++run)
        for (Job& job : jobs) run_once(job, options, true);
    for (int run = 0; run < options.rss_runs; ++run)
        for (Job& job : jobs) measure_peak_rss(job, options);

    for (const Job& job : jobs) {
        std::printf("%s\t%d\t%.1f\t%.1f\t%.1f\t%ld\t%.0f\t%d\n", job.label.c_str(), options.runs,
                    quantile(job.wall_us, 0.5), quantile(job.wall_us, 0.1),
                    quantile(job.wall_us, 0.9), quantile(job.peak_rss_kb, 0.5),
                    quantile(job.cpu_us, 0.5), job.failures);
    }
    return 0;
}
