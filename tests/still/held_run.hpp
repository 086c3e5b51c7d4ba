// A still run for a test, released when it goes out of scope.
#pragma once

#include "still_run.hpp"

struct HeldRun {
    StillRun run;
    explicit HeldRun(StillRun made) : run(made) {}
    HeldRun(const HeldRun&) = delete;
    HeldRun& operator=(const HeldRun&) = delete;
    ~HeldRun() { still_release(run); }
    operator const StillRun&() const { return run; }
    StillStatus status() const { return run.status; }
};
