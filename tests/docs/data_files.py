"""Checks docs/data.md against the CSV files that the build writes.

    data_files.py DATA_MD EXPORT_DIR EXPECTED_FILE...

Every .csv file in EXPORT_DIR must be listed in the table of DATA_MD with its
header line and its number of lines, and be in the order described there: the
pressure tables one line per 0.1 kPa, rising; the grids in blocks of one
pressure each, rising, every block the same compositions from 0 to 1, rising.
Each EXPECTED_FILE (the files this build should have written) must be there.
A listed file that this build does not write (an edition it lacks) is named."""
import csv
import os
import re
import sys
from decimal import Decimal

ROW = re.compile(r'^\| `([^`]+\.csv)` \| `([^`]+)` \| (\d+) \|')


def documented(path):
    files = {}
    with open(path, encoding='utf-8') as f:
        for line in f:
            match = ROW.match(line)
            if match:
                files[match.group(1)] = (match.group(2), int(match.group(3)))
    return files


def check_order(name, header, rows):
    """Problems with the order of the lines, as texts."""
    problems = []
    pressures = [Decimal(r[0]) for r in rows]
    if 'x' not in header:
        steps = {b - a for a, b in zip(pressures, pressures[1:])}
        if steps != {Decimal('0.1')}:
            problems.append('%s: pressures do not rise by 0.1 kPa from line to line' % name)
        return problems
    blocks = []
    for pressure, row in zip(pressures, rows):
        if not blocks or blocks[-1][0] != pressure:
            blocks.append((pressure, []))
        blocks[-1][1].append(Decimal(row[1]))
    if any(b[0] <= a[0] for a, b in zip(blocks, blocks[1:])):
        problems.append('%s: the pressures do not rise from block to block' % name)
    first = blocks[0][1]
    if first[0] != 0 or first[-1] != 1 or any(b <= a for a, b in zip(first, first[1:])):
        problems.append('%s: the compositions of a block do not rise from 0 to 1' % name)
    if any(block[1] != first for block in blocks):
        problems.append('%s: the blocks do not all have the same compositions' % name)
    return problems


def main():
    data_md, export_dir, expected = sys.argv[1], sys.argv[2], sys.argv[3:]
    files = documented(data_md)
    if not files:
        print('%s: no table of files found' % data_md)
        return 1
    present = sorted(f for f in os.listdir(export_dir) if f.endswith('.csv'))
    problems = []
    for name in expected:
        if name not in present:
            problems.append('%s: not written by the build' % name)
    for name in present:
        if name not in files:
            problems.append('%s: written by the build but not described in %s' % (name, data_md))
            continue
        header, count = files[name]
        with open(os.path.join(export_dir, name), newline='', encoding='ascii') as f:
            lines = list(csv.reader(f))
        if ','.join(lines[0]) != header:
            problems.append('%s: header %r, described as %r' % (name, ','.join(lines[0]), header))
        if len(lines) - 1 != count:
            problems.append('%s: %d lines after the header, described as %d' % (name, len(lines) - 1, count))
        if any(len(row) != len(lines[0]) for row in lines[1:]):
            problems.append('%s: a line with another number of fields than the header' % name)
        else:
            problems += check_order(name, lines[0], lines[1:])
        print('%s: checked' % name)
    for name in sorted(set(files) - set(present)):
        print('%s: described, not written by this build' % name)
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
