"""Checks that `scripts/bench --fill-tables` rewrites only the tables of
docs/benchmarks.md: what stands between each pair of marker lines, with every
other line kept, and that it refuses a report whose markers do not match its
tables, leaving the report as it was.

    benchmark_tables.py BENCH_SCRIPT REPORT"""
import os
import re
import subprocess
import sys
import tempfile

START = re.compile(r'^<!-- bench:([a-z]+) -->$')


def blocks(lines):
    """The tables of a report: {name: lines between its markers}."""
    found, name = {}, None
    for line in lines:
        start = START.match(line)
        if start:
            name = start.group(1)
            found[name] = []
        elif name and line == f'<!-- /bench:{name} -->':
            name = None
        elif name:
            found[name].append(line)
    return found


def outside(lines):
    """Every line of a report that is not inside a table."""
    kept, inside = [], False
    for line in lines:
        if START.match(line):
            inside = True
        if not inside:
            kept.append(line)
        if inside and line.startswith('<!-- /bench:'):
            inside = False
            kept.append(line)
    return kept


def fill(script, report, tables_dir):
    return subprocess.run([script, '--fill-tables', report, tables_dir],
                          stderr=subprocess.PIPE, text=True).returncode


def write_tables(folder, tables):
    os.makedirs(folder, exist_ok=True)
    for name, lines in tables.items():
        with open(os.path.join(folder, name + '.md'), 'w', encoding='utf-8') as file:
            file.write(''.join(line + '\n' for line in lines))


def main():
    script, report = sys.argv[1], sys.argv[2]
    with open(report, encoding='utf-8') as file:
        original = file.read()
    lines = original.split('\n')
    tables = blocks(lines)
    failures = []
    expected = ['column', 'gauging', 'library', 'micro', 'pairs', 'run', 'startup', 'still',
                'stillheat', 'streams']
    if sorted(tables) != expected:
        failures.append(f'{report}: tables {sorted(tables)}, expected {", ".join(expected)}')

    with tempfile.TemporaryDirectory() as work:
        copy = os.path.join(work, 'benchmarks.md')

        def check(description, given, expect_status, expect_text):
            folder = os.path.join(work, description.replace(' ', '_'))
            write_tables(folder, given)
            with open(copy, 'w', encoding='utf-8') as file:
                file.write(original)
            status = fill(script, copy, folder)
            with open(copy, encoding='utf-8') as file:
                text = file.read()
            if status != expect_status:
                failures.append(f'{description}: status {status}, expected {expect_status}')
            if expect_text is not None and text != expect_text:
                failures.append(f'{description}: the report is not what was expected')
            return text

        # Its own tables give the report back unchanged.
        check('own tables', tables, 0, original)
        # New tables replace the old ones and nothing else.
        fresh = {name: [f'| {name} | figure {i} |' for i in range(3)] for name in tables}
        text = check('new tables', fresh, 0, None).split('\n')
        if outside(text) != outside(lines):
            failures.append('new tables: a line outside the tables changed')
        if blocks(text) != fresh:
            failures.append('new tables: the tables are not the new ones')
        # A marker without its table, a table without its markers: refused.
        missing = dict(tables)
        missing.pop('micro', None)
        check('marker without table', missing, 1, original)
        check('table without marker', dict(tables, extra=['| x |']), 1, original)
    # A table that does not end: refused.
    with tempfile.TemporaryDirectory() as work:
        broken = os.path.join(work, 'broken.md')
        unterminated = original.replace('<!-- /bench:streams -->\n', '')
        with open(broken, 'w', encoding='utf-8') as file:
            file.write(unterminated)
        write_tables(os.path.join(work, 'tables'), tables)
        status = fill(script, broken, os.path.join(work, 'tables'))
        with open(broken, encoding='utf-8') as file:
            if status != 1 or file.read() != unterminated:
                failures.append('unterminated table: not refused')

    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
