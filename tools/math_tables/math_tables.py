#!/usr/bin/env python3
"""Writes numio/portable_math_tables.inc: portable_exp's table of 2^(j/32),
j = 0 .. 31, each the double nearest the exact value, computed with 60
decimal digits (Python's decimal module; float() of a Decimal rounds
correctly).

    math_tables.py OUTPUT"""
import sys
from decimal import Decimal, getcontext

getcontext().prec = 60


def table(name, size, values, per_line):
    lines = [f"constexpr double {name}[{size}] = {{"]
    for i in range(0, len(values), per_line):
        lines.append("    " + ", ".join(v.hex() for v in values[i:i + per_line]) + ",")
    lines.append("};")
    return lines


def main():
    ln2 = Decimal(2).ln()
    powers = [float((ln2 * j / 32).exp()) for j in range(32)]
    lines = ["// Written by tools/math_tables/math_tables.py: do not edit.",
             "// 2^(j/32), j = 0 .. 31."]
    lines += table("exp_table", 32, powers, 2)
    with open(sys.argv[1], "w") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
