"""Checks that docs/plots/make-plots still draws every picture of vle's
--plot from the built vle, into a fresh temporary folder (the committed
pictures are left alone): each a PNG as large as its SVG page, each
committed with that size (a page whose layout changed is drawn again), and
each shown in the README and in the document of its command.

    plots_check.py SCRIPT BIN_DIR SOURCE_DIR RSVG_CONVERT

Exit status 77 (skipped) when there is no rsvg-convert."""
import os
import struct
import subprocess
import sys
import tempfile

# Each picture and the documents that show it (besides the README).
SHOWN_IN = {'column.png': 'docs/column.md', 'diagram.png': 'docs/column.md', 'still.png': 'docs/still.md'}


def png_size(path):
    with open(path, 'rb') as f:
        head = f.read(24)
    if head[:8] != b'\x89PNG\r\n\x1a\n' or head[12:16] != b'IHDR':
        raise ValueError('not a PNG')
    return struct.unpack('>II', head[16:24])


def main():
    script, bin_dir, source, rsvg = sys.argv[1:5]
    if not rsvg or rsvg.endswith('NOTFOUND'):
        print('no rsvg-convert: the pictures are not drawn')
        return 77
    problems = []
    with tempfile.TemporaryDirectory() as out_dir:
        done = subprocess.run([sys.executable, script, '--rsvg-convert', rsvg, bin_dir, out_dir],
                              capture_output=True, text=True, check=False)
        sys.stdout.write(done.stdout + done.stderr)
        if done.returncode != 0:
            print('make-plots ended with status %d' % done.returncode)
            return 1
        drawn = sorted(f for f in os.listdir(out_dir) if f.endswith('.png'))
        if drawn != sorted(SHOWN_IN):
            problems.append('drew %s, expected %s' % (drawn, sorted(SHOWN_IN)))
        committed_dir = os.path.join(source, 'docs', 'plots')
        committed = sorted(f for f in os.listdir(committed_dir) if f.endswith('.png'))
        if committed != drawn:
            problems.append('docs/plots holds %s, make-plots draws %s' % (committed, drawn))
        for name in drawn:
            try:
                fresh = png_size(os.path.join(out_dir, name))
                kept = png_size(os.path.join(committed_dir, name))
            except (OSError, ValueError) as error:
                problems.append('%s: %s' % (name, error))
                continue
            if fresh != kept:
                problems.append('docs/plots/%s is %dx%d, vle now draws %dx%d: run make-plots' %
                                (name, kept[0], kept[1], fresh[0], fresh[1]))
    for name, document in SHOWN_IN.items():
        for path, link in (('README.md', 'docs/plots/' + name), (document, 'plots/' + name)):
            with open(os.path.join(source, path), encoding='utf-8') as f:
                if '(%s)' % link not in f.read():
                    problems.append('%s does not show %s' % (path, link))
    for problem in problems:
        print(problem)
    print('%d pictures checked, %d problems' % (len(SHOWN_IN), len(problems)))
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
