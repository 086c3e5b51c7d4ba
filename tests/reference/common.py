"""Helpers shared by the independent reference checks: single-precision
rounding, the kit's six-decimal output, and running a built program, as a
process of its own or through its entry point in the program's in-process
runner (entry_driver_<program>, tests/support/entry_driver.cpp)."""
import math
import os
import struct
import subprocess
from decimal import Decimal, ROUND_HALF_UP


def f32(value):
    """Nearest single-precision value (ties to even), as a Python float."""
    try:
        return struct.unpack('<f', struct.pack('<f', value))[0]
    except OverflowError:
        return math.copysign(math.inf, value)


def fixed6(value):
    """Six decimals of the exact binary value, halves away from zero, negative
    zero without its sign."""
    text = str(Decimal(value).quantize(Decimal('0.000001'), rounding=ROUND_HALF_UP))
    if text.startswith('-') and value == 0:
        text = text[1:]
    return text


def run(program, operands, stdin=b''):
    """Runs a built program; returns (stdout text, exit status)."""
    done = subprocess.run([program] + operands, input=stdin, capture_output=True, check=False)
    return done.stdout.decode(), done.returncode


class EntryDriver:
    """One process that runs a program's entry point once per request, so that
    a bulk comparison pays a function call per query, not a process start."""
    def __init__(self, bin_dir, program):
        self.process = subprocess.Popen([os.path.join(bin_dir, 'entry_driver_' + program)],
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE)

    def run(self, operands):
        """Runs the entry point on the operands with empty standard input;
        returns (stdout text, exit status) as run() does."""
        self.process.stdin.write(('\t'.join(operands) + '\n').encode())
        self.process.stdin.flush()
        header = self.process.stdout.readline().split()
        if len(header) != 3:
            raise SystemExit('entry driver: no answer for %r' % (operands,))
        status, out_size, err_size = (int(field) for field in header)
        out = self.process.stdout.read(out_size)
        self.process.stdout.read(err_size)
        return out.decode(), status

    def close(self):
        self.process.stdin.close()
        return self.process.wait()
