#!/usr/bin/env python3
"""The WebAssembly module's C interface against the native libvlekit, bit for
bit, on seeded random questions (inside, at the edges of and outside each
function's ranges); the hashes of every data set's values that
`vle --version` computes, in the module and in the native vle; and whole
runs of vle's processes, byte for byte.

    library_bits.py <site folder> <native libvlekit.so> [count] [native vle]
"""
import ctypes
import json
import os
import random
import struct
import subprocess
import sys
from pathlib import Path

SHAPES = {  # integer inputs, double inputs, results[, a data set first: the default's null]
    "equilibrium": (1, 2, 2), "bubble": (0, 2, 2), "dew": (0, 2, 2), "boiling": (0, 1, 2),
    "azeotrope": (0, 1, 2), "mol_to_mass": (0, 1, 1), "mass_to_mol": (0, 1, 1),
    "mass_to_vol": (0, 1, 1), "vol_to_mass": (0, 1, 1), "alcoholometer": (0, 2, 1),
    "dilute": (0, 2, 2),
    # The reference model and the enthalpies, whose exp and log are the kit's own.
    "phase_bubble": (0, 2, 2, 1), "phase_dew": (0, 2, 2, 1), "phase_azeotrope": (0, 1, 2, 1),
    "phase_liquid_enthalpy": (0, 2, 2, 1), "phase_vapour_enthalpy": (0, 2, 2, 1),
    "activity_coefficients": (0, 2, 2), "excess_enthalpy": (0, 2, 1),
}
# Where each double input is drawn from: mostly inside its range, some
# beyond it (answers there are statuses and NaNs, which must agree too).
RANGES = {
    "equilibrium": [(-5, 110), (0.5, 125)], "bubble": [(-1, 101), (0.5, 125)],
    "dew": [(-1, 101), (0.5, 125)], "boiling": [(0.5, 130)], "azeotrope": [(2, 130)],
    "mol_to_mass": [(-1, 101)], "mass_to_mol": [(-1, 101)], "mass_to_vol": [(-1, 101)],
    "vol_to_mass": [(-1, 101)], "alcoholometer": [(-1, 101), (-25, 45)],
    "dilute": [(-1, 101), (-1, 101)],
    "phase_bubble": [(-1, 101), (0.5, 510)], "phase_dew": [(-1, 101), (0.5, 510)],
    "phase_azeotrope": [(0.5, 510)], "phase_liquid_enthalpy": [(-1, 101), (-5, 205)],
    "phase_vapour_enthalpy": [(-1, 101), (-5, 205)],
    "activity_coefficients": [(-1, 101), (-15, 165)], "excess_enthalpy": [(-1, 101), (-15, 165)],
}
EDGES = [0.0, 100.0, 1.0, 120.0, 101.325, -0.0, float("nan"), float("inf")]


def hex_bits(value):
    return struct.pack(">d", value).hex()


# Whole runs of vle whose answers rest on many calls of exp and log, on
# solvers and integrals: processes, enthalpies, altitude; the module's
# output, error and status must be the native vle's byte for byte.
VLE_RUNS = [
    ["column", "--pressure", "400", "--reflux", "8", "--method", "enthalpy", "--format", "csv",
     "20", "80", "2"],
    ["column", "12", "85", "1", "--reflux", "3", "--feed-rate", "100kmol/h", "--method",
     "enthalpy", "--format", "json"],
    ["column", "20", "80", "2", "--reflux", "1.6666666667", "--feed-temperature", "40C",
     "--feed-rate", "2500kg/h", "--format", "json"],
    ["column", "30", "89", "1", "--reflux", "8", "--efficiency", "0.75"],
    ["column", "12", "--stages", "22", "--feed-stage", "20", "--reflux", "3",
     "--distillate-rate", "0.130952", "--method", "enthalpy", "--efficiency", "0.8"],
    ["column", "5", "40", "0.5", "--altitude", "1600m", "--temperature-unit", "F"],
    ["still", "25L", "10abv", "--power", "3kW", "--jars", "1L", "--format", "csv"],
    ["still", "25L", "9abv", "--altitude", "1600m", "--stages", "4", "--reflux", "3",
     "--efficiency", "0.65", "--until", "head=85C"],
    ["still", "300gal", "80proof", "--strength-unit", "proof", "--power", "20kW", "--heat-loss",
     "1kW", "--jars", "5gal", "--format", "json"],
    ["still", "25L", "97abv", "--pressure", "500", "--stages", "200", "--reflux", "2",
     "--until", "collected=24L"],
    ["diagram", "--enthalpy", "--basis", "mass", "--strength-unit", "proof", "1atm"],
    ["diagram", "--altitude", "2500m", "--format", "json"],
    ["bubble", "--enthalpy", "--format", "json", "12.5", "37.2"],
    ["dew", "--enthalpy", "--format", "json", "61.3", "250"],
    ["equilibrium", "--enthalpy", "82C", "1atm"],
    ["azeotrope", "--format", "json", "3.3"],
    ["dilute", "--temperature", "15C", "96", "40"],
    ["gauge", "53gal", "--reading", "122", "--reading-temperature", "75F", "--obscuration",
     "1.2", "--method", "formula"],
    ["blend", "100gal", "160", "75", "100lb", "0", "--format", "json"],
]


def from_hex(text):
    return struct.unpack(">d", bytes.fromhex(text))[0]


def questions(count, seed):
    rng = random.Random(seed)
    names = sorted(SHAPES)
    for i in range(count):
        name = names[i % len(names)]
        integers = [rng.randrange(0, 6)] if SHAPES[name][0] else []  # 5: out of range
        doubles = [rng.choice(EDGES) if rng.random() < 0.03 else rng.uniform(low, high)
                   for low, high in RANGES[name]]
        yield name, integers, doubles


def native_answer(library, name, integers, doubles):
    shape = SHAPES[name]
    results = [ctypes.c_double() for _ in range(shape[2])]
    function = getattr(library, "vlekit_" + name)
    function.restype = ctypes.c_int
    args = [ctypes.c_char_p(None)] if len(shape) > 3 else []
    args += [ctypes.c_int(v) for v in integers] + [ctypes.c_double(v) for v in doubles]
    status = function(*args, *[ctypes.byref(r) for r in results])
    return status, [r.value for r in results]


def same(a, b):
    # NaN is NaN whatever its payload (WebAssembly leaves a NaN's bits to the
    # machine); every other result to the bit.
    if a != a and b != b:
        return True
    return hex_bits(a) == hex_bits(b)


def main():
    site, library_path = sys.argv[1], sys.argv[2]
    count = int(sys.argv[3]) if len(sys.argv) > 3 else 10000
    library = ctypes.CDLL(library_path)
    asked = list(questions(count, seed=20261214))
    lines = [" ".join([name] + [str(v) for v in integers] + [hex_bits(v) for v in doubles])
             for name, integers, doubles in asked]
    script = Path(__file__).with_name("library_bits.js")
    node = os.environ.get("VLEKIT_NODE", "node")
    runs = ["vle " + json.dumps(words) for words in VLE_RUNS]
    web = subprocess.run([node, str(script), site],
                         input="\n".join(lines + ["identity"] + runs) + "\n",
                         capture_output=True, text=True, check=True).stdout.split("\n")
    failures = 0
    if len(sys.argv) > 4:
        native_identity = subprocess.run([sys.argv[4], "--version"], capture_output=True,
                                         text=True, check=True).stdout
        web_identity = json.loads(web[len(asked)])
        if web_identity != native_identity:
            failures += 1
            print(f"the data differ: the module's vle --version says\n{web_identity}\n"
                  f"the native vle's\n{native_identity}")
        else:
            print("the data's hashes agree (vle --version)")
    if len(sys.argv) > 4:
        for at, words in enumerate(VLE_RUNS):
            native = subprocess.run([sys.argv[4]] + words, capture_output=True, text=True)
            module = json.loads(web[len(asked) + 1 + at])
            if (native.returncode, native.stdout, native.stderr) != (
                    module["status"], module["out"], module["err"]):
                failures += 1
                print(f"vle {' '.join(words)}: the module's status {module['status']} and "
                      f"output differ from the native vle's (status {native.returncode})")
        print(f"{len(VLE_RUNS)} whole runs of vle compared")
    answered = 0
    for (name, integers, doubles), web_line in zip(asked, web):
        status, values = native_answer(library, name, integers, doubles)
        fields = web_line.split(" ")
        web_status, web_values = int(fields[0]), [from_hex(f) for f in fields[1:]]
        answered += status == 0
        if status != web_status or not all(same(a, b) for a, b in zip(values, web_values)):
            failures += 1
            if failures <= 10:
                print(f"differs: {name} {integers} {doubles}: native {status} {values}, "
                      f"wasm {web_status} {web_values}")
    print(f"{len(asked)} questions ({answered} answered), {failures} differ")
    return 1 if failures or len(web) < len(asked) else 0


if __name__ == "__main__":
    sys.exit(main())
