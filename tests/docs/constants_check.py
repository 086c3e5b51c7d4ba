"""Checks the table of docs/constants.md against facts/physical_constants.hpp.

    constants_check.py PHYSICAL_CONSTANTS_HPP CONSTANTS_MD

Every constant the header defines (a number or an Antoine record) must have a
row in the document's table, named in backticks, whose value column lists the
same numbers in the same order (the document writes − for a minus sign), and
the table must name no constant the header lacks."""
import re
import sys

SCALAR = re.compile(r'^inline constexpr double (\w+) = ([-0-9.e]+);', re.M)
RECORD = re.compile(r'^inline constexpr \w+ (\w+)\{([^}]*)\};', re.M)
ROW = re.compile(r'^\| `(\w+)` \| ([^|]+) \|', re.M)


def header_values(path):
    text = open(path, encoding='utf-8').read()
    values = {name: [value] for name, value in SCALAR.findall(text)}
    for name, fields in RECORD.findall(text):
        # The coefficients; a record's validity range is in the source column.
        values[name] = [f.strip() for f in fields.split(',')][:3]
    return values


def main():
    header = header_values(sys.argv[1])
    document = {name: [v.strip().replace('−', '-') for v in value.split(',')]
                for name, value in ROW.findall(open(sys.argv[2], encoding='utf-8').read())}
    problems = []
    for name, value in sorted(header.items()):
        if name not in document:
            problems.append('%s: not in the table' % name)
        elif [float(v) for v in document[name]] != [float(v) for v in value] or \
                document[name] != value:
            problems.append('%s: the table says %s, the header %s' % (name, document[name], value))
    for name in sorted(set(document) - set(header)):
        problems.append('%s: in the table but not in the header' % name)
    for problem in problems:
        print(problem)
    if not header:
        print('no constants found in %s' % sys.argv[1])
        return 1
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
