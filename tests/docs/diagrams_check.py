"""Checks that docs/diagrams/make-diagrams still draws every diagram from the
built programs, into a fresh temporary folder (the committed diagrams are left
alone), and that the README shows each of them.

    diagrams_check.py SCRIPT BIN_DIR README GNUPLOT

The programs are asked through their entry drivers (make-diagrams
--entry-drivers). Exit status 77 (skipped) when there is no gnuplot."""
import os
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

SVG = '{http://www.w3.org/2000/svg}'
# Each diagram and texts that it must show: its axes with their units, and
# the programs that it is drawn from.
DIAGRAMS = {
    'txy-101.325kPa.svg': ['temperature (°C)', 'ethanol, mole percent (liquid x, vapour y)', 'vlemodel',
                           'azeotrope (azeotab)', 'liquid, Kamihama et al. 2012, 101.3 kPa',
                           'vapour, handbook table, 101.325 kPa', 'bubblepoint, dewpoint',
                           'vle --data reference'],
    'boiling-points.svg': ['temperature (°C)', 'pressure (kPa)', 'water (boiltab w)', 'ethanol (boiltab e)',
                           'azeotrope (azeotab t)', 'azeotrope − ethanol (K)'],
    'azeotrope-composition.svg': ['ethanol, mole percent', 'pressure (kPa)', 'azeotrope (azeotab c)'],
    'alcohol-density.svg': ['density (kg/m³)', 'strength by volume at 20 °C (% vol, mass2vol)', '0 °C', '20 °C',
                            '40 °C', 'printed in the tables (13, −10, 0 °C)'],
}
EDITIONS = ['vletab', 'vletab-compact', 'vletab-liquid', 'vletab-liquid-compact']


def texts(path):
    root = ElementTree.parse(path).getroot()
    if root.tag != SVG + 'svg':
        raise ValueError('not an SVG document')
    return {''.join(element.itertext()).strip() for element in root.iter(SVG + 'text')}


def main():
    script, bin_dir, readme, gnuplot = sys.argv[1:5]
    if not gnuplot or gnuplot.endswith('NOTFOUND'):
        print('no gnuplot: the diagrams are not drawn')
        return 77
    with open(readme, encoding='utf-8') as f:
        readme_text = f.read()
    problems = []
    with tempfile.TemporaryDirectory() as out_dir:
        done = subprocess.run([sys.executable, script, '--gnuplot', gnuplot, '--entry-drivers',
                               bin_dir, out_dir],
                              capture_output=True, text=True, check=False)
        sys.stdout.write(done.stdout + done.stderr)
        if done.returncode != 0:
            print('make-diagrams ended with status %d' % done.returncode)
            return 1
        expected = dict(DIAGRAMS)
        expected['txy-101.325kPa.svg'] = expected['txy-101.325kPa.svg'] + [
            e for e in EDITIONS if os.access(os.path.join(bin_dir, e), os.X_OK)]
        for name, wanted in expected.items():
            path = os.path.join(out_dir, name)
            try:
                shown = texts(path)
            except (OSError, ValueError, ElementTree.ParseError) as error:
                problems.append('%s: %s' % (name, error))
                continue
            problems += ['%s: no text %r' % (name, w) for w in wanted if w not in shown]
            if 'docs/diagrams/' + name not in readme_text:
                problems.append('%s: not shown in the README' % name)
        drawn = sorted(f for f in os.listdir(out_dir) if f.endswith('.svg'))
        if drawn != sorted(expected):
            problems.append('drew %s, expected %s' % (drawn, sorted(expected)))
    for problem in problems:
        print(problem)
    print('%d diagrams checked, %d problems' % (len(DIAGRAMS), len(problems)))
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
