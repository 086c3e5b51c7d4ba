"""Independent reference of mass2vol, vol2mass, alcoholometer and dilute: the
alcoholometric tables' density formula read from its reference file
(data/reference/oiml-r22-density.tsv) and summed term by term with powers
(math.fsum), inverted by plain bisection, on seeded random inputs fed through
standard input and compared line by line with the programs' output. Both sides
round differently, so a printed line passes when the reference lies within
half a unit of its sixth decimal (and a hair of rounding) from it."""
import math
import os
import random
import sys

from common import fixed6, run

HERE = os.path.dirname(os.path.abspath(__file__))
COEFFICIENTS = os.path.join(HERE, '..', '..', 'data', 'reference', 'oiml-r22-density.tsv')
GLASS_EXPANSION = 25e-6  # 1/°C, alcoholometer glass (ISO 1768)


def read_coefficients():
    values = {}
    with open(COEFFICIENTS, encoding='utf-8') as f:
        for line in f:
            if line.startswith('#') or line.startswith('name'):
                continue
            name, value = line.rstrip('\n').split('\t')
            values[name] = float(value)
    return values


K = read_coefficients()
# Each term as (coefficient, power of p, power of t - 20), looked up once.
TERMS = ([(K['A%d' % k], k - 1, 0) for k in range(1, 13)]
         + [(K['B%d' % k], 0, k) for k in range(1, 7)]
         + [(K['C%d,%d' % (i, k)], k, i)
            for i, m in zip(range(1, 6), (11, 10, 9, 4, 2)) for k in range(1, m + 1)])


def density(p, t):
    """rho(p, t) = A1 + sum A_k p^(k-1) + sum B_k (t-20)^k + sum C_ik p^k (t-20)^i."""
    d = t - 20.0
    p_powers = [p ** j for j in range(12)]
    d_powers = [d ** i for i in range(7)]
    return math.fsum([c * p_powers[j] * d_powers[i] for c, j, i in TERMS])


ETHANOL_20 = density(1.0, 20.0)


def strength(p):
    return 100.0 * p * density(p, 20.0) / ETHANOL_20


def bisect(f, target, increasing):
    """The p in [0, 1] where f(p) = target, or None if f(0) and f(1) do not
    bracket it."""
    lo, hi = 0.0, 1.0
    f_lo, f_hi = f(lo) - target, f(hi) - target
    if not increasing:
        f_lo, f_hi = -f_lo, -f_hi
    if f_lo > 0 or f_hi < 0:
        return None
    while True:
        mid = (lo + hi) / 2
        if mid in (lo, hi):
            return lo
        value = f(mid) - target
        if (value < 0) == increasing:
            lo = mid
        else:
            hi = mid


def mass_fraction(volume_percent):
    return bisect(strength, volume_percent, True)


def alcoholometer(reading, t):
    """Real strength, or None; also None near the edge of the answered range,
    where rounding decides."""
    rho_t = density(mass_fraction(reading), 20.0) * (1 - GLASS_EXPANSION * (t - 20.0))
    if not density(1.0, t) + 1e-6 < rho_t < density(0.0, t) - 1e-6:
        return None
    return strength(bisect(lambda p: density(p, t), rho_t, False))


def dilution(s, q):
    ps, pq = mass_fraction(s), mass_fraction(q)
    ethanol = ps * density(ps, 20.0)
    mixture = ethanol / pq
    return [(mixture - density(ps, 20.0)) / density(0.0, 20.0), mixture / density(pq, 20.0)]


def agrees(line, value):
    if line == fixed6(value):
        return True
    try:
        printed = float(line)
    except ValueError:
        return False
    return abs(printed - value) <= 5e-7 + 1e-12 * max(1.0, abs(value))


def compare(bin_dir, name, items, expected):
    """items: input lines; expected: for each, the list of values it answers."""
    out, status = run(os.path.join(bin_dir, name), [], ('\n'.join(items) + '\n').encode())
    got = out.splitlines()
    want = [v for values in expected for v in values]
    failures = 0
    if status != 0 or len(got) != len(want):
        print('%s: status %d, %d lines for %d expected' % (name, status, len(got), len(want)))
        return 1
    lines_per_item = len(want) // len(items)
    for n, (g, w) in enumerate(zip(got, want)):
        if not agrees(g, w):
            failures += 1
            if failures <= 10:
                print('MISMATCH %s %s: got %s, expected %.9f' % (name, items[n // lines_per_item], g, w))
    print('%s: %d items, %d mismatches' % (name, len(items), failures))
    return failures


def printed_round_trip(bin_dir, percents):
    """mass % -> mass2vol -> its printed lines -> vol2mass: back within 2e-6
    (two roundings to six decimals, the second through a slope below 1)."""
    printed, _status = run(os.path.join(bin_dir, 'mass2vol'), [], ('\n'.join(percents) + '\n').encode())
    back, _status = run(os.path.join(bin_dir, 'vol2mass'), [], printed.encode())
    back = back.splitlines()
    failures = 0 if len(back) == len(percents) else 1
    worst = 0.0
    for value, line in zip(percents, back):
        error = abs(float(line) - float(value))
        worst = max(worst, error)
        if error > 2e-6:
            failures += 1
            if failures <= 10:
                print('ROUND TRIP %s: back as %s' % (value, line))
    print('mass2vol | vol2mass: %d values, largest difference %.2e, %d beyond 2e-6'
          % (len(percents), worst, failures))
    return failures


def main():
    bin_dir = sys.argv[1]
    count = int(sys.argv[2]) if len(sys.argv) > 2 else 3000
    rng = random.Random(1975)
    failures = 0

    percents = ['%.*f' % (rng.randint(0, 9), rng.uniform(0, 100)) for _ in range(count)]
    percents += ['0', '100', '1e-9', '99.9999999']
    failures += compare(bin_dir, 'mass2vol', percents, [[strength(float(v) / 100.0)] for v in percents])
    failures += compare(bin_dir, 'vol2mass', percents, [[100.0 * mass_fraction(float(v))] for v in percents])

    failures += printed_round_trip(bin_dir, percents)

    pairs, answers = [], []
    while len(pairs) < count // 3:
        reading, t = '%.6f' % rng.uniform(0, 100), '%.4f' % rng.uniform(-20, 40)
        real = alcoholometer(float(reading), float(t))
        if real is not None:
            pairs.append(reading + ' ' + t)
            answers.append([real])
    failures += compare(bin_dir, 'alcoholometer', pairs, answers)

    pairs, answers = [], []
    while len(pairs) < count // 3:
        s, q = sorted((rng.uniform(0.01, 100), rng.uniform(0.01, 100)), reverse=True)
        if s - q < 1e-3:
            continue
        s, q = float('%.5f' % s), float('%.5f' % q)
        pairs.append('%r %r' % (s, q))
        answers.append(dilution(s, q))
    failures += compare(bin_dir, 'dilute', pairs, answers)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
