"""Checks what the kit installs, and its Debian package.

  install --cmake CMAKE --build DIR --source DIR --programs NAME,NAME
          installs the build into a fresh prefix and checks the layout;
  package --cpack CPACK --dpkg-deb DPKG_DEB --build DIR --source DIR
          --programs NAME,NAME --version V --linking static|shared
          builds the Debian package with CPack into a fresh folder, checks its
          control fields and its contents (dpkg-deb -c), unpacks it and checks
          the unpacked tree the same way.

The layout: every program in bin/ and nothing else there; for every program a
manual page share/man/man1/<program>.1.gz (or a link to the page it shares)
whose NAME line lists the program; no page without its program; README.md and
the documents of docs/ in share/doc/vlekit. With --library, libvlekit too:
its header, shared library (with its SONAME link), static library, CMake
package, pkg-config file and Python module, each where LIBRARY_FILES says."""
import argparse
import glob
import gzip
import os
import re
import stat
import subprocess
import sys
import tempfile


def page_text(path):
    with open(path, 'rb') as f:
        data = f.read()
    if path.endswith('.gz'):
        data = gzip.decompress(data)
    return data.decode('ascii')


def name_line_programs(text):
    """The programs that a page's NAME section lists."""
    lines = text.split('\n')
    start = lines.index('.SH NAME') + 1
    end = next(i for i in range(start, len(lines)) if lines[i].startswith('.SH '))
    names = ' '.join(lines[start:end]).split(' \\- ', 1)[0]
    return [n.strip().replace('\\-', '-') for n in names.split(',')]


def elf_interpreter(path):
    """Whether the ELF file asks for a dynamic loader (a PT_INTERP header)."""
    with open(path, 'rb') as f:
        data = f.read(1 << 16)
    if data[:4] != b'\x7fELF' or data[4] != 2 or data[5] != 1:
        raise ValueError('%s is not a 64-bit little-endian ELF file' % path)
    phoff = int.from_bytes(data[32:40], 'little')
    phentsize = int.from_bytes(data[54:56], 'little')
    phnum = int.from_bytes(data[56:58], 'little')
    for i in range(phnum):
        entry = phoff + i * phentsize
        if int.from_bytes(data[entry:entry + 4], 'little') == 3:
            return True
    return False


# libvlekit's files under the prefix, with lib/ for the library folder.
LIBRARY_FILES = ['include/vlekit.h', 'lib/libvlekit.so', 'lib/libvlekit.so.0', 'lib/libvlekit.a',
                 'lib/cmake/vlekit/vlekit-config.cmake', 'lib/cmake/vlekit/vlekit-targets.cmake',
                 'lib/pkgconfig/vlekit.pc', 'lib/python3/dist-packages/vlekit/__init__.py',
                 'share/man/man3/vlekit.3.gz']


def check_tree(prefix, source, programs, linking=None, library=False):
    """Problems of an installed tree rooted at prefix (bin/, share/...)."""
    problems = []
    for path in LIBRARY_FILES if library else []:
        if not os.path.exists(os.path.join(prefix, path)):
            problems.append('no %s' % path)
    bin_dir = os.path.join(prefix, 'bin')
    man_dir = os.path.join(prefix, 'share', 'man', 'man1')
    doc_dir = os.path.join(prefix, 'share', 'doc', 'vlekit')
    installed = sorted(os.listdir(bin_dir)) if os.path.isdir(bin_dir) else []
    if installed != sorted(programs):
        problems.append('bin/ holds %s, expected %s' % (installed, sorted(programs)))
    for program in installed:
        mode = os.stat(os.path.join(bin_dir, program)).st_mode
        if stat.S_IMODE(mode) != 0o755:
            problems.append('bin/%s has mode %o, expected 755' % (program, stat.S_IMODE(mode)))
        if linking == 'static' and elf_interpreter(os.path.join(bin_dir, program)):
            problems.append('bin/%s is linked dynamically' % program)
    pages = sorted(os.listdir(man_dir)) if os.path.isdir(man_dir) else []
    for program in programs:
        page = program + '.1.gz'
        if page not in pages:
            problems.append('no manual page share/man/man1/%s' % page)
            continue
        path = os.path.join(man_dir, page)
        if not os.path.exists(path):
            problems.append('share/man/man1/%s is a dangling link' % page)
            continue
        if program not in name_line_programs(page_text(path)):
            problems.append('the NAME line of share/man/man1/%s does not list %s' % (page, program))
    for page in pages:
        path = os.path.join(man_dir, page)
        if not page.endswith('.1.gz'):
            problems.append('share/man/man1/%s is not a compressed section 1 page' % page)
        elif page[:-5] not in programs:
            problems.append('share/man/man1/%s has no program' % page)
        elif os.path.islink(path) and os.path.isabs(os.readlink(path)):
            problems.append('share/man/man1/%s links to an absolute path' % page)
        elif not os.path.islink(path) and stat.S_IMODE(os.stat(path).st_mode) != 0o644:
            problems.append('share/man/man1/%s has mode %o' % (page, stat.S_IMODE(os.stat(path).st_mode)))
    documents = ['README.md'] + sorted(os.path.basename(p) for p in glob.glob(os.path.join(source, 'docs', '*.md')))
    present = sorted(os.listdir(doc_dir)) if os.path.isdir(doc_dir) else []
    for document in documents:
        if document not in present:
            problems.append('share/doc/vlekit/%s is missing' % document)
    return problems


def install(args):
    programs = args.programs.split(',')
    with tempfile.TemporaryDirectory() as prefix:
        done = subprocess.run([args.cmake, '--install', args.build, '--prefix', prefix],
                              capture_output=True, text=True, check=False)
        if done.returncode != 0:
            print(done.stdout + done.stderr)
            print('cmake --install failed')
            return 1
        problems = check_tree(prefix, args.source, programs, library=args.library)
    for problem in problems:
        print(problem)
    print('install layout: %d problems' % len(problems))
    return 1 if problems else 0


def control_fields(dpkg_deb, package):
    text = subprocess.run([dpkg_deb, '-f', package], capture_output=True, text=True,
                          check=True).stdout
    fields = {}
    for line in text.split('\n'):
        match = re.match(r'([A-Za-z-]+): ?(.*)', line)
        if match:
            key = match.group(1)
            fields[key] = match.group(2)
        elif line.startswith(' ') and fields:
            fields[key] += '\n' + line
    return fields


def package(args):
    programs = args.programs.split(',')
    problems = []
    with tempfile.TemporaryDirectory() as work:
        done = subprocess.run([args.cpack, '-G', 'DEB', '-B', work,
                               '--config', os.path.join(args.build, 'CPackConfig.cmake')],
                              cwd=args.build, capture_output=True, text=True, check=False)
        if done.returncode != 0:
            print(done.stdout + done.stderr)
            print('cpack failed')
            return 1
        architecture = subprocess.run(['dpkg', '--print-architecture'], capture_output=True,
                                      text=True, check=True).stdout.strip()
        name = 'vlekit_%s_%s.deb' % (args.version, architecture)
        debs = [os.path.basename(p) for p in glob.glob(os.path.join(work, '*.deb'))]
        if debs != [name]:
            print('cpack made %s, expected %s' % (debs, name))
            return 1
        deb = os.path.join(work, name)

        fields = control_fields(args.dpkg_deb, deb)
        expected = {'Package': 'vlekit', 'Version': args.version, 'Architecture': architecture,
                    'Section': 'science', 'Priority': 'optional'}
        for key, value in expected.items():
            if fields.get(key) != value:
                problems.append('control field %s is %r, expected %r' % (key, fields.get(key), value))
        if not re.search(r'<[^@>\s]+@[^>\s]+>$', fields.get('Maintainer', '')):
            problems.append('control field Maintainer %r has no address' % fields.get('Maintainer'))
        description = fields.get('Description', '').split('\n')
        if len(description) < 2 or not description[0]:
            problems.append('Description needs a summary line and a long description')
        if args.linking == 'static' and fields.get('Depends'):
            problems.append('statically linked programs, yet the package depends on %r'
                            % fields['Depends'])

        # dpkg-deb -c: "mode owner/group size date time ./path[ -> target]"
        listing = subprocess.run([args.dpkg_deb, '-c', deb], capture_output=True, text=True,
                                 check=True).stdout.splitlines()
        entries = {}
        for line in listing:
            parts = line.split(None, 5)
            path = parts[5].split(' -> ')[0]
            entries[path] = (parts[0], parts[1])
            if parts[1] != 'root/root':
                problems.append('%s is owned by %s' % (path, parts[1]))
        for program in programs:
            for path, mode in (('./usr/bin/' + program, '-rwxr-xr-x'),
                               ('./usr/share/man/man1/%s.1.gz' % program, None)):
                if path not in entries:
                    problems.append('the package has no %s' % path)
                elif mode and entries[path][0] != mode:
                    problems.append('%s has mode %s' % (path, entries[path][0]))
        for path in entries:
            kit = r'usr/(bin|share/(man/man1|doc/vlekit|vlekit))(/|$)'
            library = (r'usr/(include/(vlekit\.h)?|share/man/man3/(vlekit\.3\.gz)?'
                       r'|lib/(libvlekit\.(a|so[.0-9]*)|cmake/(vlekit/.*)?'
                       r'|pkgconfig/(vlekit\.pc)?|python3/(dist-packages/(vlekit/.*)?)?)?)$')
            if not re.match(r'\./(%s|$|usr/$|usr/share/$|usr/share/man/$|usr/share/doc/$%s)'
                            % (kit, '|' + library if args.library else ''), path):
                problems.append('the package installs %s, outside the kit\'s folders' % path)

        # The unpacked package: the same layout, and every program runs.
        root = os.path.join(work, 'root')
        subprocess.run([args.dpkg_deb, '-x', deb, root], check=True)
        problems += check_tree(os.path.join(root, 'usr'), args.source, programs, args.linking,
                               args.library)
        for program in programs:
            run = subprocess.run([os.path.join(root, 'usr', 'bin', program)],
                                 stdin=subprocess.DEVNULL, capture_output=True, check=False,
                                 timeout=60)
            if run.returncode not in (0, 1):
                problems.append('usr/bin/%s ended with status %d' % (program, run.returncode))
        model = os.path.join(root, 'usr', 'bin', 'vlemodel')
        if os.path.exists(model):
            run = subprocess.run([model, '80', '101.325'], capture_output=True, text=True,
                                 check=False, timeout=60)
            if run.stdout != '49.245499\n65.509880\n':
                problems.append('the packaged vlemodel printed %r' % run.stdout)
    for problem in problems:
        print(problem)
    print('package %s: %d problems' % (name, len(problems)))
    return 1 if problems else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    commands = parser.add_subparsers(dest='command', required=True)
    p = commands.add_parser('install')
    p.add_argument('--cmake', required=True)
    p.set_defaults(run=install)
    q = commands.add_parser('package')
    q.add_argument('--cpack', required=True)
    q.add_argument('--dpkg-deb', required=True)
    q.add_argument('--version', required=True)
    q.add_argument('--linking', choices=['static', 'shared'], required=True)
    q.set_defaults(run=package)
    for sub in (p, q):
        sub.add_argument('--build', required=True)
        sub.add_argument('--source', required=True)
        sub.add_argument('--programs', required=True)
        sub.add_argument('--library', action='store_true', help='libvlekit is part of the build')
    args = parser.parse_args()
    return args.run(args)


if __name__ == '__main__':
    sys.exit(main())
