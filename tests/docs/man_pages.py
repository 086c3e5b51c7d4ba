"""Checks the kit's manual pages.

  render   --groff GROFF --version V PAGE=NAME,NAME ...
           each page renders with groff without a single warning, its title
           line names the page and the kit's version, its sections come in the
           conventional order, its NAME line lists exactly the programs it is
           about, and every page it refers to in SEE ALSO is one of the kit's;
  lint     --mandoc MANDOC PAGE ...
           mandoc finds nothing to say about any page (exit 77, a skip, when
           mandoc is not installed);
  examples --groff GROFF --bin DIR --programs NAME,NAME PAGE
           the EXAMPLES section, as a reader sees it, is run: a line "$ command"
           is run by bash with the built programs first on PATH, and the lines
           below it are its expected standard output.

The examples are taken from the rendered page, with "-" rendered as a hyphen
and "'" as a closing quote (as newer groff versions do), so that a command
that would not survive being copied from the page fails here."""
import argparse
import os
import re
import subprocess
import sys

# The kit's programs, which a page may run in its EXAMPLES or refer to.
kit_programs = ['vlemodel', 'vletab', 'vletab-compact', 'vletab-liquid', 'vletab-liquid-compact',
                'boiltab', 'azeotab', 'mol2mass', 'mass2mol', 'bubblepoint', 'dewpoint', 'mass2vol',
                'vol2mass', 'alcoholometer', 'dilute', 'vle']

# Sections in the order of man-pages(7); the first four and the last two are
# required in every page of the kit.
section_order = ['NAME', 'SYNOPSIS', 'DESCRIPTION', 'OPTIONS', 'EXIT STATUS', 'ENVIRONMENT', 'FILES',
                 'NOTES', 'CAVEATS', 'BUGS', 'EXAMPLES', 'SEE ALSO']
required_sections = ['NAME', 'SYNOPSIS', 'DESCRIPTION', 'EXIT STATUS', 'EXAMPLES', 'SEE ALSO']

# Set after the title line, which resets the man macros' own glyph mappings.
strict_glyphs = r""".char - \[u2010]
.char ' \[u2019]
.char \- \N'45'
"""


def roff_words(text):
    """The plain text of a roff line: escapes that matter in names resolved."""
    text = re.sub(r'\\f[BIRP]', '', text)
    return text.replace('\\-', '-').replace('\\&', '').replace('\\(en', '-')


def check_structure(path, names, version):
    problems = []
    text = open(path, encoding='ascii').read()
    if '@' in text:
        problems.append('an unreplaced @...@ placeholder')
    page = os.path.basename(path)[:-2]
    title = [line for line in text.split('\n') if line.startswith('.TH ')]
    expected_title = '.TH %s 1 ' % page.upper()
    if len(title) != 1 or not title[0].startswith(expected_title):
        problems.append('title line should start with %r' % expected_title)
    elif '"vlekit %s"' % version not in title[0]:
        problems.append('title line should name "vlekit %s"' % version)
    sections = [line[4:].strip('"') for line in text.split('\n') if line.startswith('.SH ')]
    for section in required_sections:
        if section not in sections:
            problems.append('no section %s' % section)
    known = [s for s in sections if s in section_order]
    if known != sorted(known, key=section_order.index):
        problems.append('sections out of the order of man-pages(7): %s' % ', '.join(sections))
    if sections and sections[-1] != 'SEE ALSO':
        problems.append('SEE ALSO is not the last section')
    # NAME: "name, name \- description" on the lines up to the next section.
    lines = text.split('\n')
    if '.SH NAME' in lines:
        start = lines.index('.SH NAME') + 1
        end = next(i for i in range(start, len(lines)) if lines[i].startswith('.SH '))
        name_text = roff_words(' '.join(lines[start:end]))
        listed = [n.strip() for n in name_text.split(' - ', 1)[0].split(',')]
        if listed != names:
            problems.append('NAME lists %s, expected %s' % (listed, names))
        if ' - ' not in name_text:
            problems.append('NAME has no "\\-" before its description')
    # SEE ALSO refers to the kit's own pages only, never to the page itself.
    if '.SH SEE ALSO' in lines:
        for line in lines[lines.index('.SH SEE ALSO') + 1:]:
            if not line:
                continue
            match = re.match(r'\.BR (\S+) \((\d)\)', line)
            if match is None:
                problems.append('unexpected line in SEE ALSO: %r' % line)
                continue
            ref = roff_words(match.group(1))
            if ref not in kit_programs or ref in names or match.group(2) != '1':
                problems.append('SEE ALSO refers to %s(%s)' % (ref, match.group(2)))
    return problems


def render(args):
    failures = 0
    if not args.groff:
        print('groff is not installed')
        return 1
    for page_entry in args.pages:
        path, _, names = page_entry.partition('=')
        done = subprocess.run([args.groff, '-man', '-ww', '-z', '-Tutf8', path],
                              capture_output=True, text=True, check=False)
        problems = ['groff: ' + line for line in done.stderr.splitlines()]
        if done.returncode != 0:
            problems.append('groff ended with status %d' % done.returncode)
        problems += check_structure(path, names.split(','), args.version)
        for problem in problems:
            print('%s: %s' % (path, problem))
        failures += bool(problems)
    print('%d pages, %d failed' % (len(args.pages), failures))
    return 1 if failures else 0


def lint(args):
    if not args.mandoc or not os.path.exists(args.mandoc):
        print('mandoc is not installed: pages not linted')
        return 77
    failures = 0
    for path in args.pages:
        done = subprocess.run([args.mandoc, '-Tlint', '-W', 'style', path],
                              capture_output=True, text=True, check=False)
        messages = (done.stdout + done.stderr).splitlines()
        for message in messages:
            print(message)
        failures += bool(messages) or done.returncode != 0
    print('%d pages, %d failed' % (len(args.pages), failures))
    return 1 if failures else 0


def rendered_examples(groff, path):
    """(line, command, expected output lines) of the EXAMPLES section as rendered."""
    page = open(path, encoding='ascii').read()
    page = re.sub(r'^(\.TH .*\n)', lambda m: m.group(1) + strict_glyphs, page, count=1, flags=re.M)
    done = subprocess.run([groff, '-man', '-Tutf8', '-rcR=1', '-P', '-cbou'],
                          input=page, capture_output=True, text=True, check=True)
    lines = done.stdout.split('\n')
    start = lines.index('EXAMPLES') + 1
    examples = []
    current = None
    for number, line in enumerate(lines[start:], start + 1):
        if line and not line[0].isspace():
            break  # the next section
        indent = len(line) - len(line.lstrip(' '))
        text = line.strip()
        if text.startswith('$ '):
            current = (indent, [number, text[2:], []])
            examples.append(current[1])
        elif current is not None and text and indent >= current[0]:
            current[1][2].append(text)
        else:
            current = None
    return examples


def run_examples(args):
    env = dict(os.environ, LC_ALL='C', PATH=args.bin + os.pathsep + os.environ.get('PATH', ''))
    declared = args.programs.split(',')
    examples = rendered_examples(args.groff, args.page)
    failures = 0
    for number, command, expected in examples:
        problems = []
        if any(ord(c) > 127 for c in command + ''.join(expected)):
            problems.append('non-ASCII text in the rendered example: write "\\-" for "-" '
                            'and "\\(aq" for "\'" in the page')
        # A word after "vle" is one of its commands (vle dilute), not a program.
        used = [p for p in kit_programs
                if re.search(r'(^|(?<!vle)[\s|;(])%s(?=$|[\s;|)])' % re.escape(p), command)]
        undeclared = [p for p in used if p not in declared]
        if undeclared:
            problems.append('runs %s, not declared for this page in docs/CMakeLists.txt'
                            % ', '.join(undeclared))
        if not problems:
            done = subprocess.run(['bash', '-c', command], stdin=subprocess.DEVNULL,
                                  capture_output=True, env=env, check=False, timeout=60)
            got = done.stdout.decode(errors='replace').splitlines()
            if got != expected:
                problems.append('expected %r\n  got      %r' % (expected, got))
        if problems:
            failures += 1
            print('%s (rendered line %d): $ %s' % (args.page, number, command))
            for problem in problems:
                print('  ' + problem)
    print('%d examples, %d failed' % (len(examples), failures))
    return 1 if failures or not examples else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    commands = parser.add_subparsers(dest='command', required=True)
    p = commands.add_parser('render')
    p.add_argument('--groff', default='')
    p.add_argument('--version', required=True)
    p.add_argument('pages', nargs='+')
    p.set_defaults(run=render)
    p = commands.add_parser('lint')
    p.add_argument('--mandoc', default='')
    p.add_argument('pages', nargs='+')
    p.set_defaults(run=lint)
    p = commands.add_parser('examples')
    p.add_argument('--groff', required=True)
    p.add_argument('--bin', required=True)
    p.add_argument('--programs', required=True)
    p.add_argument('page')
    p.set_defaults(run=run_examples)
    args = parser.parse_args()
    return args.run(args)


if __name__ == '__main__':
    sys.exit(main())
