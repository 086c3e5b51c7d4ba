"""Helpers shared by the independent reference checks: single-precision
rounding, the kit's six-decimal output, and running a built program."""
import math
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
