#!/usr/bin/env python3
"""Writes numio/portable_math_tables.inc: the tables of portable_exp and
portable_log, each value the double nearest the exact one, computed with 60
decimal digits (Python's decimal module; float() of a Decimal rounds
correctly).

    math_tables.py OUTPUT

- 2^(j/128), j = 0 .. 127 (exp's);
- for c = 1 + j/128, j = 0 .. 127: 1/c, and ln c as a high part, a
  multiple of 2^-43 (so that k ln2_high + high is exact for every exponent
  k of a double), and the low part, ln c less the high one (log's)."""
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
    powers = [float((ln2 * j / 128).exp()) for j in range(128)]
    inverse, high, low = [], [], []
    for j in range(128):
        c = 1 + Decimal(j) / 128
        inverse.append(float(1 / c))
        exact = c.ln()
        part = (exact * 2**43).to_integral_value() / Decimal(2**43)
        assert Decimal(float(part)) == part
        high.append(float(part))
        low.append(float(exact - part))
    lines = ["// Written by tools/math_tables/math_tables.py: do not edit.",
             "// 2^(j/128), j = 0 .. 127."]
    lines += table("exp_table", 128, powers, 3)
    lines += ["// 1/c, c = 1 + j/128, j = 0 .. 127."]
    lines += table("log_inverse", 128, inverse, 3)
    lines += ["// ln c: a multiple of 2^-43, and the rest."]
    lines += table("log_table_high", 128, high, 3)
    lines += table("log_table_low", 128, low, 3)
    with open(sys.argv[1], "w") as out:
        out.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
