"""Independent reference of vlemodel: the bubble-point model and bisection
written straight from their definitions, every single-precision operation
rounded with f32. Compares the program's output on thousands of seeded random
queries, concentrated where digits are most fragile: pressures at and near
1.0 and 120.0 kPa, temperatures near the pure-component boiling points. Every
query runs through vlemodel's entry point in-process; the first few dozen also
as a process of its own."""
import math
import os
import random
import sys

from common import EntryDriver, f32, fixed6, run

A1, B1, C1 = f32(8.2133), f32(1652.05), f32(231.48)
A2, B2, C2 = f32(8.07131), f32(1730.63), f32(233.426)
A12, A21 = f32(1.6798), f32(0.9227)
E = f32(math.e)
TOL = f32(1e-7)


def pow_single(a, b):
    return f32(math.pow(a, b))


def antoine(a, b, c, t):
    s = f32(c + t)
    q = f32(b / s)
    g = f32(a - q)
    return pow_single(10.0, g)


def gamma1(x):
    w = 1.0 - x
    n = w * A21
    a = f32(A12 * x)
    d = A21 * w + a
    z = f32(n / d)
    return pow_single(E, f32(f32(A12 * z) * z))


def gamma2(x):
    a = f32(A12 * x)
    w = 1.0 - x
    d = A21 * w + a
    z = f32(a / d)
    return pow_single(E, f32(f32(A21 * z) * z))


def residual(x, t, p):
    p1 = f32(f32(antoine(A1, B1, C1, t) * x) * gamma1(x))
    p2 = ((1.0 - x) * antoine(A2, B2, C2, t)) * gamma2(x)
    return f32((p1 + p2) - p)


def equilibrium(t, p_kpa):
    if not p_kpa >= 1.0 or p_kpa > 120.0:
        return None
    p = f32(p_kpa * 7.5006158)
    lo, hi = 0.0, 1.0
    f_lo = residual(lo, t, p)
    if f32(f_lo * residual(hi, t, p)) > 0:
        return None
    passes = 0
    while passes < 40 and f32(hi - lo) > TOL:
        mid = f32(f32(lo + hi) * 0.5)
        f_mid = residual(mid, t, p)
        if f32(f_mid * f_lo) >= 0:
            lo, f_lo = mid, f_mid
        else:
            hi = mid
        passes += 1
    x = f32(f32(lo + hi) * 0.5)
    y = f32(f32(f32(antoine(A1, B1, C1, t) * x) * gamma1(x)) / p)
    if not y >= 0:
        return None
    return x, y


def expected(t_text, p_text):
    result = equilibrium(f32(float(t_text)), f32(float(p_text)))
    if result is None:
        return '', 1
    return fixed6(f32(result[0] * 100.0)) + '\n' + fixed6(f32(result[1] * 100.0)) + '\n', 0


def boiling_point(a, b, c, p_kpa):
    return b / (a - math.log10(p_kpa * 7.5006158)) - c


def queries(count, rng):
    edges = [1.0, 0.99999999, 0.9999999, 1.0000001, 1.00001, 120.0, 119.9999999, 120.0000001,
             120.000001, 119.99999, 120.00001]
    for n in range(count):
        kind = n % 4
        if kind == 0:
            t, p = rng.uniform(-10, 110), rng.uniform(0.9, 121)
        elif kind == 1:
            p = rng.choice(edges)
            t = rng.uniform(-7, 106)
        else:
            p = rng.choice(edges) if rng.random() < 0.3 else rng.uniform(1, 120)
            a, b, c = (A1, B1, C1) if kind == 2 else (A2, B2, C2)
            t = boiling_point(a, b, c, p) + rng.choice([1, -1]) * 10 ** rng.uniform(-7, 0)
        yield '%.*f' % (rng.randint(1, 9), t), repr(p) if p in edges else '%.*f' % (rng.randint(1, 7), p)


PROCESS_QUERIES = 40


def main():
    bin_dir = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 3000
    rng = random.Random(20261213)
    driver = EntryDriver(bin_dir, 'vlemodel')
    failures = 0
    answered = 0
    for n, (t_text, p_text) in enumerate(queries(count, rng)):
        want = expected(t_text, p_text)
        answered += want[1] == 0
        runs = [('in-process', driver.run([t_text, p_text]))]
        if n < PROCESS_QUERIES:
            runs.append(('process', run(os.path.join(bin_dir, 'vlemodel'), [t_text, p_text])))
        for how, got in runs:
            if got != want:
                failures += 1
                if failures <= 10:
                    print('MISMATCH vlemodel %s %s (%s): got %r, expected %r' % (t_text, p_text, how, got, want))
    if driver.close() != 0:
        print('entry driver failed')
        failures += 1
    print('%d queries (%d answered, %d also as a process), %d mismatches'
          % (count, answered, min(count, PROCESS_QUERIES), failures))
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
