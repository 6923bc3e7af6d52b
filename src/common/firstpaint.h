// The moment a program's window is first painted, as the start-up benchmark reads it from the
// office program and from its floor, the bare window: both say it the same way.
#pragma once
#include <cstdio>
#include <ctime>
#include <sys/resource.h>

// Writes "first-paint <processor seconds> <monotonic clock seconds>" on the standard output.
inline void ReportFirstPaint()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    auto inSeconds = [](const timeval &t) { return double(t.tv_sec) + double(t.tv_usec) * 1e-6; };
    std::printf("first-paint %.6f %.9f\n", inSeconds(usage.ru_utime) + inSeconds(usage.ru_stime),
                double(now.tv_sec) + double(now.tv_nsec) * 1e-9);
    std::fflush(stdout);
}
