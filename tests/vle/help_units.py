"""The units lines of vle's help say what vle reads and writes: for every
command, each unit its help lists for a value or an option is read there (no
usage error), each unit listed for the answer names the JSON's keys
(--pressure-unit psi: pressure_psi), the one "when none" is the answer's
without the option, and no other unit of those any help lists is taken
where it is not listed. The web page builds its unit hints and lists from
these lines.

    help_units.py BIN_DIR"""
import os
import re
import subprocess
import sys

VLE = None

# A question of each command, without the value or option tested: its
# values (an example of each by its name) and options.
EXAMPLE = {"CHARGE": "25", "STRENGTH": "10", "LIQUID": "10", "VAPOUR": "80", "PRESSURE": "50",
           "[PRESSURE]": "50", "TEMPERATURE": "80", "COMPOSITION": "40", "READING": "40",
           "TARGET": "40", "[VOLUME]": "1", "FEED": "12", "DISTILLATE": "85", "BOTTOMS": "1",
           "QUANTITY": "100", "PROOF": "120", "[TEMPERATURE]": "70"}
BASE = {
    "equilibrium": (["80"], []), "bubble": (["10"], []), "dew": (["80"], []), "boiling": (["50"], []),
    "azeotrope": (["50"], []), "convert": (["40"], []), "alcoholometer": (["40", "20"], []),
    "dilute": (["96", "40"], []), "column": (["12", "85", "1"], ["--reflux", "3"]),
    "diagram": (["20"], []), "still": (["25L", "10abv"], []),
    "proof": (["122", "70"], []), "gauge": (["100gal", "120", "70"], []),
    "blend": (["10gal", "120", "60", "5gal", "80", "60"], []),
}
# Options that go with another: (command, option) -> the values and options
# to ask them with.
WITH = {
    ("gauge", "--reading"): (["100gal", "70"], ["--reading-temperature", "70"]),
    ("gauge", "--reading-temperature"): (["100gal"], ["--reading", "122"]),
    ("gauge", "--hydrometer-correction"): (["100gal"], ["--reading", "122", "--reading-temperature", "70"]),
    ("gauge", "--thermometer-correction"): (["100gal"], ["--reading", "122", "--reading-temperature", "70"]),
    ("still", "--heat-loss"): (["25L", "10abv"], ["--power", "3"]),
    ("still", "--charge-temperature"): (["25L", "10abv"], ["--power", "3"]),
    ("still", "--distillate-temperature"): (["25L", "10abv"], ["--power", "3"]),
    ("still", "--coolant-rise"): (["25L", "10abv"], ["--power", "3"]),
    ("still", "time"): (["25L", "10abv"], ["--power", "3"]),
}
# A number for each option, to which a unit is appended.
NUMBER = {"--pressure": "50", "--altitude": "100", "--temperature": "40", "--step": "1",
          "--jars": "1", "pot": "5", "distillate": "40", "collected": "1", "temperature": "95",
          "head": "90", "time": "10", "--power": "3", "--heat-loss": "0.2", "--charge-temperature": "20",
          "--distillate-temperature": "20", "--coolant-rise": "10", "--feed-temperature": "30",
          "--feed-rate": "1", "--hydrometer-correction": "0.5", "--thermometer-correction": "1",
          "--reading": "122", "--reading-temperature": "70", "--to-proof": "80"}


def question(command):
    values, options = BASE[command]
    return [command] + options + values


def value_args(command, name, unit, operands):
    """The command line asking `name` (an operand or option) with a unit."""
    values, options = WITH.get((command, name), BASE[command])
    if name.startswith("--"):
        # --altitude and --temperature stand for the pressure value.
        if name in ("--altitude", "--temperature"):
            values = [v for v, n in zip(values, operands) if n.strip("[]") != "PRESSURE"]
        return [command] + options + [name, NUMBER[name] + unit] + values
    position = operands.index(name)
    values = list(values) + [EXAMPLE[n] for n in operands[len(values):position + 1]]
    values[position] = EXAMPLE[name] + unit
    return [command] + options + values


def run(args):
    result = subprocess.run([VLE] + args, capture_output=True, text=True, stdin=subprocess.DEVNULL)
    return result.returncode, result.stdout, result.stderr


def commands():
    _, out, _ = run(["--help"])
    section = out.split("Commands:")[1]
    return [m.group(1) for m in re.finditer(r"^  (\w+) ", section, re.M) if m.group(1) != "help"]


def blocks(help_text):
    """{title: [(name, [lines of units])]} of the help's units blocks."""
    found = {}
    for title in ("Units, right after the number:", "Units of the answer:"):
        if title not in help_text:
            continue
        lines = []
        for line in help_text.split(title)[1].split("\n")[1:]:
            if not line.strip():
                break
            if line.startswith("  ") and not line.startswith("   "):
                name, units = line.strip().split(None, 1)
                lines.append((name, [units]))
            else:
                lines[-1][1].append(line.strip())
        found[title] = lines
    return found


def names(units):
    """The unit names of "L, mL, gal (US gallons; L when none)" and the one when none."""
    default = re.search(r"[(;] ?(\S+) when none\)", units)
    bare = re.sub(r"\([^)]*\)", "", units)
    return [u.strip() for u in bare.split(",") if u.strip()], default.group(1) if default else None


def main():
    global VLE
    VLE = os.path.join(sys.argv[1], "vle")
    failures = []
    listed_anywhere = set()
    parsed = {}
    for command in commands():
        _, text, _ = run(["help", command])
        parsed[command] = (blocks(text), re.search(r"Usage: vle \S+ \[OPTIONS\] ?(.*)", text).group(1).split())
        for lines in parsed[command][0].values():
            for _, units in lines:
                for part in units:
                    listed_anywhere.update(names(part.split(": ")[-1])[0])
    for command, (found, operands) in parsed.items():
        for name, units in found.get("Units, right after the number:", []):
            for part in units:
                listed, _ = names(part.split(": ")[-1])
                if name == "--until":
                    keys = re.findall(r"(\w+)=", part.split(": ")[0])
                    asks = [[command] + WITH.get((command, k), BASE[command])[1] + BASE[command][0] +
                            ["--until", f"{k}={NUMBER[k]}{u}"] for k in keys for u in listed]
                else:
                    asks = [value_args(command, name, u, operands) for u in listed]
                for args in asks:
                    status, _, err = run(args)
                    if status == 2:
                        failures.append(f"vle {' '.join(args)}: listed in the help, refused: {err.strip()}")
                # Units listed elsewhere are not taken here.
                if name != "--until":
                    for other in sorted(listed_anywhere - set(listed)):
                        args = value_args(command, name, other, operands)
                        status, _, _ = run(args)
                        if status != 2 and other.lower() not in {u.lower() for u in listed}:
                            failures.append(f"vle {' '.join(args)}: {other} is taken but not listed for {name}")
        for name, units in found.get("Units of the answer:", []):
            listed, default = names(units[0])
            for unit in listed:
                args = question(command) + [name, unit, "--format", "json"]
                status, out, err = run(args)
                # A key ends in the unit (pressure_psi; a strength's in
                # _vol_percent, a gauging answer's proof in "proof").
                if status != 0 or not re.search(r'[_"]%s(_percent)?"' % re.escape(unit), out):
                    failures.append(f"vle {' '.join(args)}: no key in {unit}: {status} {err.strip()}")
            if default in listed:
                _, out, _ = run(question(command) + ["--format", "json"])
                if not re.search(r'[_"]%s"' % re.escape(default), out):
                    failures.append(f"vle {command}: the answer without {name} is not in {default}")
            status, _, _ = run(question(command) + [name, "furlong", "--format", "json"])
            if status != 2:
                failures.append(f"vle {command} {name} furlong: taken")
    for failure in failures:
        print("FAIL:", failure)
    checked = sum(len(lines) for found, _ in parsed.values() for lines in found.values())
    print(f"{checked} units lines of {len(parsed)} commands checked, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
