"""The Python module's array calls, timed as bench/library_bench.cpp times the
library: the same questions on as many seeded random values, the median of
the runs, one line per question: question <TAB> values <TAB> median (ns).

    library_bench.py [values] [runs]     (vlekit on PYTHONPATH)"""
import sys
import time

import numpy as np

import vlekit


def median_ns(call, runs):
    call()
    times = []
    for _ in range(runs):
        start = time.perf_counter_ns()
        call()
        times.append(time.perf_counter_ns() - start)
    return sorted(times)[len(times) // 2]


def main():
    n = int(sys.argv[1]) if len(sys.argv) > 1 else 1000000
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 7
    random = np.random.default_rng(18)
    liquid = random.uniform(0.0, 100.0, n)
    bubble_pressure = random.uniform(1.0, 120.0, n)
    print('bubble\t%d\t%d' % (n, median_ns(lambda: vlekit.bubble(liquid, bubble_pressure), runs)))
    t = random.uniform(20.0, 100.0, n)
    p = random.uniform(1.0, 120.0, n)
    print('equilibrium (fine)\t%d\t%d' % (n, median_ns(lambda: vlekit.equilibrium(t, p), runs)))
    pressure = random.uniform(1.0, 125.0, n)
    print('boiling\t%d\t%d' % (n, median_ns(lambda: vlekit.boiling(pressure), runs)))


if __name__ == '__main__':
    main()
