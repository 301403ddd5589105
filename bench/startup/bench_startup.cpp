// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up to the first window, and resident memory two seconds after the start: Chordlet against
// a minimal Qt window (startup_window), in pairs whose order alternates, on the X server of
// DISPLAY. A window counts once the server maps it (a MapNotify on the root window: run without a
// window manager, as under xvfb-run). Each program has a home of its own, started once before the
// timed runs, so that a learner's daily start is timed, not the first one that copies the data.
#include <X11/Xlib.h>

#include <spawn.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

struct Program {
    const char* name;
    const char* path;
    std::string home;
    std::vector<double> startMs;
    std::vector<double> residentMb;
};

struct Start {
    double ms = -1; // none: no window within the time allowed
    double residentMb = 0;
};

std::string makeHome()
{
    char pattern[] = "/tmp/bench_startup_XXXXXX";
    const char* made = mkdtemp(pattern);
    if (!made) {
        std::perror("mkdtemp");
        std::exit(1);
    }
    return made;
}

// The environment of the child: this one with the program's own home and data folders.
std::vector<std::string> childEnvironment(const std::string& home)
{
    std::vector<std::string> variables;
    for (char** variable = environ; *variable; ++variable) {
        const std::string text = *variable;
        if (text.rfind("HOME=", 0) == 0 || text.rfind("XDG_DATA_HOME=", 0) == 0
            || text.rfind("XDG_CONFIG_HOME=", 0) == 0 || text.rfind("XDG_CACHE_HOME=", 0) == 0)
            continue;
        variables.push_back(text);
    }
    variables.push_back("HOME=" + home);
    variables.push_back("XDG_DATA_HOME=" + home + "/data");
    variables.push_back("XDG_CONFIG_HOME=" + home + "/config");
    variables.push_back("XDG_CACHE_HOME=" + home + "/cache");
    return variables;
}

double residentMbOf(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0)
            return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    }
    return 0;
}

// Waits up to `limit` for the server to map a window; false when none came.
bool waitForMap(Display* display, Clock::time_point limit)
{
    const int connection = ConnectionNumber(display);
    while (Clock::now() < limit) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify)
                return true;
        }
        const auto left
            = std::chrono::duration_cast<std::chrono::microseconds>(limit - Clock::now());
        timeval wait { time_t(left.count() / 1'000'000), suseconds_t(left.count() % 1'000'000) };
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(connection, &readable);
        if (select(connection + 1, &readable, nullptr, nullptr, &wait) < 0)
            return false;
    }
    return false;
}

void drain(Display* display)
{
    XSync(display, False);
    while (XPending(display) > 0) {
        XEvent event;
        XNextEvent(display, &event);
    }
}

Start startOnce(Display* display, const Program& program)
{
    drain(display);
    std::vector<std::string> variables = childEnvironment(program.home);
    std::vector<char*> envp;
    for (std::string& variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    char* argv[] = { const_cast<char*>(program.path), nullptr };

    const Clock::time_point begun = Clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, program.path, nullptr, nullptr, argv, envp.data()) != 0) {
        std::perror(program.path);
        std::exit(1);
    }
    Start start;
    if (waitForMap(display, begun + std::chrono::seconds(20)))
        start.ms = std::chrono::duration<double, std::milli>(Clock::now() - begun).count();
    std::this_thread::sleep_until(begun + std::chrono::seconds(2));
    start.residentMb = residentMbOf(pid);
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    drain(display);
    return start;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace

int main(int argc, char* argv[])
{
    const int pairs = argc > 1 ? std::atoi(argv[1]) : 7;
    Display* display = XOpenDisplay(nullptr);
    if (!display || pairs < 1) {
        std::fputs("usage: xvfb-run -a bench_startup [pairs]  (needs an X server, no window "
                   "manager)\n",
            stderr);
        return 2;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);

    Program baseline { "minimal Qt window", BASELINE_PROGRAM, makeHome(), {}, {} };
    Program chordlet { "Chordlet", CHORDLET_PROGRAM, makeHome(), {}, {} };
    for (Program* program : { &baseline, &chordlet })
        (void)startOnce(display, *program); // the first start of a home, untimed

    std::vector<double> ratios;
    for (int pair = 0; pair < pairs; ++pair) {
        Program* order[2] = { &baseline, &chordlet };
        if (pair % 2)
            std::swap(order[0], order[1]);
        Start starts[2];
        for (int i = 0; i < 2; ++i) {
            starts[i] = startOnce(display, *order[i]);
            if (starts[i].ms < 0) {
                std::fprintf(stderr, "%s mapped no window within 20 s\n", order[i]->name);
                return 1;
            }
            order[i]->startMs.push_back(starts[i].ms);
            order[i]->residentMb.push_back(starts[i].residentMb);
        }
        const double chordletMs = order[0] == &chordlet ? starts[0].ms : starts[1].ms;
        const double baselineMs = order[0] == &baseline ? starts[0].ms : starts[1].ms;
        ratios.push_back(chordletMs / baselineMs);
    }

    std::printf("%d pairs, order alternating\n", pairs);
    for (const Program* program : { &baseline, &chordlet })
        std::printf("%-18s first window %7.1f ms median, resident after 2 s %6.1f MB median\n",
            program->name, median(program->startMs), median(program->residentMb));
    std::printf("Chordlet / minimal window, paired: start-up %.2fx, memory %.2fx\n", median(ratios),
        median(chordlet.residentMb) / median(baseline.residentMb));
    XCloseDisplay(display);
    std::filesystem::remove_all(baseline.home);
    std::filesystem::remove_all(chordlet.home);
    return 0;
}
