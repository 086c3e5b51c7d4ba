"""Independent reference of mol2mass and mass2mol: both conversions in double
precision, step by step, on seeded random percentages fed through standard
input, compared line by line with the programs' output."""
import random
import sys

from common import fixed6, run

ME, MW = 46.069, 18.01528


def mole_to_mass(v):
    x = v / 100.0
    return (ME * x) / ((ME - MW) * x + MW) * 100.0


def mass_to_mole(v):
    w = v / 100.0
    return (MW * w) / (ME - (ME - MW) * w) * 100.0


def main():
    bin_dir = sys.argv[1]
    rng = random.Random(42)
    values = ['%.*f' % (rng.randint(0, 12), rng.uniform(0, 100)) for _ in range(20000)]
    values += ['0', '100', '-0', '1e-300', '99.999999999', '0x1.8p5']
    failures = 0
    for name, convert in (('mol2mass', mole_to_mass), ('mass2mol', mass_to_mole)):
        out, status = run(bin_dir + '/' + name, [], '\n'.join(values).encode())
        got = out.splitlines()
        want = [fixed6(convert(float.fromhex(v) if 'x' in v else float(v))) for v in values]
        if status != 0 or len(got) != len(want):
            print('%s: status %d, %d lines for %d values' % (name, status, len(got), len(want)))
            failures += 1
            continue
        for value, g, w in zip(values, got, want):
            if g != w:
                failures += 1
                if failures <= 10:
                    print('MISMATCH %s %s: got %s, expected %s' % (name, value, g, w))
    print('%d values per program, %d mismatches' % (len(values), failures))
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
