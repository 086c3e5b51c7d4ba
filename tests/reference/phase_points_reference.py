"""Independent reference of bubblepoint and dewpoint, written from their
definition over the exported grid vletab.csv: on a row, the other phase and
the temperature linear between the two nodes around the given liquid (or, for
a vapour, the two nodes whose vapours enclose it); between rows, the two rows'
answers blended with vletab's single-precision weight. Seeded random pairs and
the grid's own nodes go through standard input, and the programs' lines are
compared with the reference's.

    phase_points_reference.py BIN_DIR EXPORT_DIR"""
import bisect
import csv
import os
import random
import sys
from decimal import Decimal

from common import f32, fixed6, run


def read_grid(path):
    """(row pressures as singles, rows): each row a list of nodes
    (liquid mol %, temperature, vapour mol %), the stored singles as doubles."""
    pressures, rows = [], []
    with open(path, newline='', encoding='ascii') as f:
        for record in csv.DictReader(f):
            pressure = f32(float(record['pressure_kpa']))
            if not pressures or pressures[-1] != pressure:
                pressures.append(pressure)
                rows.append([])
            rows[-1].append((float(Decimal(record['x']) * 100), f32(float(record['temperature'])),
                             f32(float(record['vapour'])) * 100.0))
    return pressures, rows


def along(row, key, value):
    """The node (temperature, liquid, vapour) at `value` of the node field
    `key` (0 liquid, 2 vapour), linear between the two nodes around it."""
    keys = [node[key] for node in row]
    j = bisect.bisect_right(keys, value) - 1
    if j == len(row) - 1:
        return row[j][1], row[j][0], row[j][2]
    (x0, t0, y0), (x1, t1, y1) = row[j], row[j + 1]
    f = (value - keys[j]) / (keys[j + 1] - keys[j])
    return t0 + (t1 - t0) * f, x0 + (x1 - x0) * f, y0 + (y1 - y0) * f


def phase_point(grid, key, composition, pressure):
    pressures, rows = grid
    p = f32(pressure)
    i = bisect.bisect_right(pressures, p) - 1
    low = along(rows[i], key, composition)
    if p == pressures[i]:
        return low
    w = f32(f32(p - pressures[i]) / f32(pressures[i + 1] - pressures[i]))
    high = along(rows[i + 1], key, composition)
    return tuple(a + (b - a) * w for a, b in zip(low, high))


def main():
    bin_dir, export_dir = sys.argv[1], sys.argv[2]
    grid = read_grid(os.path.join(export_dir, 'vletab.csv'))
    rng = random.Random(13)
    pairs = [('%.*f' % (rng.randint(0, 6), rng.uniform(0, 100)), '%.*f' % (rng.randint(0, 4), rng.uniform(1, 120)))
             for _ in range(20000)]
    pairs += [('0', '1'), ('100', '1'), ('0', '120'), ('100', '120'), ('-0', '50'), ('89.66', '101.3'),
              ('99.95', '101.35'), ('50', '119.99'), ('0.05', '1.05')]
    # Every node of some rows, by its liquid and by its stored vapour printed in full.
    for i in (0, 1, 9, 100, 594, 1003, 1189, 1190):
        pressure = '%.1f' % ((10 + i) / 10)
        for liquid, _t, vapour in grid[1][i]:
            pairs += [(repr(liquid), pressure), (repr(vapour), pressure)]
    text = ''.join('%s %s\n' % pair for pair in pairs).encode()
    failures = 0
    for name, key, other in (('bubblepoint', 0, 2), ('dewpoint', 2, 1)):
        out, status = run(os.path.join(bin_dir, name), [], text)
        got = out.splitlines()
        if status != 0 or len(got) != 2 * len(pairs):
            print('%s: status %d, %d lines for %d pairs' % (name, status, len(got), len(pairs)))
            failures += 1
            continue
        for k, (composition, pressure) in enumerate(pairs):
            point = phase_point(grid, key, float(composition), float(pressure))
            want = [fixed6(point[0]), fixed6(point[other])]
            if got[2 * k:2 * k + 2] != want:
                failures += 1
                if failures <= 10:
                    print('MISMATCH %s %s %s: got %s, expected %s'
                          % (name, composition, pressure, got[2 * k:2 * k + 2], want))
    print('%d pairs per program, %d mismatches' % (len(pairs), failures))
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
