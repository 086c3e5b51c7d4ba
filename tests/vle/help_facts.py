"""The facts that vle's help names are those of the kit's facts header: the
molar masses in 'vle help convert' are physical_constants.hpp's.

    help_facts.py BIN_DIR PHYSICAL_CONSTANTS_HPP"""
import os
import re
import subprocess
import sys


def main():
    bin_dir, header = sys.argv[1], sys.argv[2]
    text = open(header, encoding='utf-8').read()
    masses = [re.search(r'inline constexpr double %s = ([0-9.]+);' % name, text).group(1)
              for name in ('molar_mass_ethanol', 'molar_mass_water')]
    shown = subprocess.run([os.path.join(bin_dir, 'vle'), 'help', 'convert'], check=True,
                           capture_output=True, text=True).stdout
    wanted = 'molar masses %s and %s g/mol' % tuple(masses)
    if wanted not in ' '.join(shown.split()):
        print("'vle help convert' does not say %r:\n%s" % (wanted, shown))
        return 1
    return 0


if __name__ == '__main__':
    sys.exit(main())
