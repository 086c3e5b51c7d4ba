"""Checks what the kit installs, and its Debian package.

  install --cmake CMAKE --build DIR --source DIR --programs NAME,NAME
          installs the build into a fresh prefix and checks the layout;
  make --cpack CPACK --build DIR --made FOLDER
          builds the Debian package with CPack into FOLDER (emptied first), for
          the checks below to share: making it takes seconds;
  package --cpack CPACK --dpkg-deb DPKG_DEB --build DIR --made FOLDER
          --source DIR --programs NAME,NAME --version V --linking static|shared
          [--cxx COMPILER] [--homepage URL]
          checks the package in FOLDER: its control fields and its contents
          (dpkg-deb -c), then unpacks it and checks the unpacked tree the same
          way; also that no package is made without a proper maintainer;
  reproducible --cpack CPACK --build DIR --made FOLDER
          builds the package once more, with the same SOURCE_DATE_EPOCH, and
          checks that it is the one in FOLDER byte for byte;
  lintian --made FOLDER --lintian LINTIAN
          runs lintian on the package in FOLDER: no error and no warning (exit
          status 77, a skip, when lintian is missing).

The packages are made for a maintainer of the tests' own, as the build tree
may have none.

The layout: every program in bin/ and nothing else there, none with a .comment
section; with --folder-free (an optimised build without assertions or debug
information, which name source files by their path), no file naming the source
or build folder; for every program a manual page share/man/man1/<program>.1.gz (or a
link to the page it shares) whose NAME line lists the program; no page without
its program; README.md and the copyright file in share/doc/vlekit, and the
documents of docs/ with their diagrams in share/doc/vlekit/docs, the layout of
the source tree, so that every relative link between them resolves. With
--library, libvlekit too: its header, shared library (with its SONAME link),
static library, CMake package, pkg-config file and Python module, each where
LIBRARY_FILES says."""
import argparse
import glob
import gzip
import os
import re
import shutil
import stat
import subprocess
import sys
import tempfile

from doc_links import broken_links

# The maintainer and the time that the tests make packages with.
TEST_MAINTAINER = 'vlekit tests <tests@vlekit.example.org>'
TEST_EPOCH = '1765670400'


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


# vle's shell completion, where bash, zsh and fish look for it, and the
# folders above it.
completion_files = ['share/bash-completion/completions/vle', 'share/zsh/vendor-completions/_vle',
                    'share/fish/vendor_completions.d/vle.fish']
completion_paths = set()
for completion_file in completion_files:
    parts = completion_file.split('/')
    for n in range(2, len(parts) + 1):
        completion_paths.add('./usr/' + '/'.join(parts[:n]) + ('' if n == len(parts) else '/'))


def elf_sections(path):
    """The section names of a 64-bit little-endian ELF file."""
    with open(path, 'rb') as f:
        data = f.read()
    shoff = int.from_bytes(data[0x28:0x30], 'little')
    shentsize = int.from_bytes(data[0x3a:0x3c], 'little')
    shnum = int.from_bytes(data[0x3c:0x3e], 'little')
    shstrndx = int.from_bytes(data[0x3e:0x40], 'little')
    headers = [data[shoff + i * shentsize:shoff + (i + 1) * shentsize] for i in range(shnum)]
    strings = headers[shstrndx]
    start = int.from_bytes(strings[0x18:0x20], 'little')
    table = data[start:start + int.from_bytes(strings[0x20:0x28], 'little')]
    names = []
    for header in headers:
        offset = int.from_bytes(header[0:4], 'little')
        names.append(table[offset:table.index(b'\0', offset)].decode('ascii'))
    return names


# libvlekit's files under the prefix, {lib} standing for the library folder
# (--library names it, as CMAKE_INSTALL_LIBDIR).
LIBRARY_FILES = ['include/vlekit.h', '{lib}/libvlekit.so', '{lib}/libvlekit.so.0',
                 '{lib}/libvlekit.a', '{lib}/cmake/vlekit/vlekit-config.cmake',
                 '{lib}/cmake/vlekit/vlekit-targets.cmake', '{lib}/pkgconfig/vlekit.pc',
                 'lib/python3/dist-packages/vlekit/__init__.py', 'share/man/man3/vlekit.3.gz']


def check_tree(prefix, source, build, programs, linking=None, folder_free=False, library=None):
    """Problems of an installed tree rooted at prefix (bin/, share/...);
    `library`, when libvlekit is built, its library folder."""
    problems = []
    for path in LIBRARY_FILES if library else []:
        path = path.format(lib=library)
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
        if '.comment' in elf_sections(os.path.join(bin_dir, program)):
            problems.append('bin/%s keeps its .comment section' % program)
    if 'vle' in programs:
        for completion_file in completion_files:
            if not os.path.isfile(os.path.join(prefix, completion_file)):
                problems.append('no shell completion %s' % completion_file)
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
    documents = ['README.md', 'copyright'] + sorted(
        os.path.relpath(p, source)
        for pattern in ('docs/*.md', 'docs/diagrams/*.svg', 'docs/gauging/*.svg')
        for p in glob.glob(os.path.join(source, pattern)))
    for document in documents:
        path = os.path.join(doc_dir, document)
        if not os.path.isfile(path):
            problems.append('share/doc/vlekit/%s is missing' % document)
        elif stat.S_IMODE(os.stat(path).st_mode) != 0o644:
            problems.append('share/doc/vlekit/%s has mode %o' % (document, stat.S_IMODE(os.stat(path).st_mode)))
    if os.path.isdir(doc_dir):
        links, count = broken_links(doc_dir)
        problems += ['share/doc/vlekit/%s' % link for link in links]
        if count < 2:
            problems.append('share/doc/vlekit holds %d markdown documents' % count)
    # A file that names the folder it was built in differs between two builds
    # of the same commit in two folders: the package would not be reproducible.
    if folder_free:
        folders = [os.path.realpath(source).encode(), os.path.realpath(build).encode()]
        for directory, _, names in os.walk(prefix):
            for name in names:
                path = os.path.join(directory, name)
                if not os.path.islink(path):
                    with open(path, 'rb') as f:
                        data = f.read()
                    if any(folder in data for folder in folders):
                        problems.append('%s names the source or build folder'
                                        % os.path.relpath(path, prefix))
    copyright_file = os.path.join(doc_dir, 'copyright')
    if os.path.isfile(copyright_file):
        with open(copyright_file, encoding='utf-8') as f:
            problems += copyright_problems(f.read(), source)
    return problems


def copyright_problems(text, source):
    """Problems of a machine-readable (DEP-5) copyright file: its format line,
    a licence text for every licence named, a paragraph for the whole kit and
    for every file of data/reference naming that file's source."""
    problems = []
    paragraphs = [p for p in re.split(r'\n\s*\n', text.strip())]
    if not paragraphs[0].startswith(
            'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n'):
        problems.append('the copyright file lacks the machine-readable format line')
    files = {}
    licences = set()
    texts = set()
    for paragraph in paragraphs:
        fields = dict(re.findall(r'^([A-Za-z-]+):[ \t]*((?:.*)(?:\n[ \t].*)*)', paragraph, re.M))
        if 'Files' in fields:
            for pattern in fields['Files'].split():
                files[pattern] = fields
            if 'Copyright' not in fields or 'License' not in fields:
                problems.append('copyright paragraph %s lacks Copyright or License' % fields['Files'])
            licences.add(fields.get('License', '').split('\n')[0])
        elif 'License' in fields and '\n' in fields['License']:
            texts.add(fields['License'].split('\n')[0])
    for licence in sorted(licences - texts):
        problems.append('the copyright file has no text of the licence %s' % licence)
    if '*' not in files or 'The vlekit authors' not in files['*'].get('Copyright', ''):
        problems.append('the copyright file has no paragraph "Files: *" for the vlekit authors')
    for path in sorted(glob.glob(os.path.join(source, 'data', 'reference', '*.tsv'))):
        name = 'data/reference/' + os.path.basename(path)
        with open(path, encoding='utf-8') as f:
            header = f.read(1000)
        # The file names its source in a "# Source: ..." line, or in its first line.
        match = re.search(r'^# Source: (\S+ \S+)', header, re.M) or re.match(r'# .*?, (.*?)\.?\n', header)
        comment = ' '.join(files.get(name, {}).get('Comment', '').split())
        if name not in files:
            problems.append('the copyright file has no paragraph for %s' % name)
        elif not match or match.group(1) not in comment:
            problems.append('the copyright paragraph of %s does not name its source %r'
                            % (name, match.group(1) if match else None))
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
        problems = check_tree(prefix, args.source, args.build, programs,
                              folder_free=args.folder_free, library=args.library)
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


def make_package(cpack, build, folder, maintainer=TEST_MAINTAINER):
    """Runs cpack -G DEB into folder; the finished run, and the packages made."""
    done = subprocess.run([cpack, '-G', 'DEB', '-B', folder,
                           '-D', 'CPACK_DEBIAN_PACKAGE_MAINTAINER=' + maintainer,
                           '--config', os.path.join(build, 'CPackConfig.cmake')],
                          cwd=build, capture_output=True, text=True, check=False,
                          env=dict(os.environ, SOURCE_DATE_EPOCH=TEST_EPOCH))
    return done, sorted(glob.glob(os.path.join(folder, '*.deb')))


def one_package(cpack, build, folder):
    """The one package that cpack makes into folder, or None (said why)."""
    done, debs = make_package(cpack, build, folder)
    if done.returncode != 0 or len(debs) != 1:
        print(done.stdout + done.stderr)
        print('cpack failed, or made %s' % [os.path.basename(d) for d in debs])
        return None
    return debs[0]


def made_package(folder):
    """The one package in folder, as the make command left it, or None (said why)."""
    debs = sorted(glob.glob(os.path.join(folder, '*.deb')))
    if len(debs) != 1:
        print('%s holds %s, not the one package that the make command leaves there'
              % (folder, [os.path.basename(d) for d in debs]))
        return None
    return debs[0]


def make(args):
    shutil.rmtree(args.made, ignore_errors=True)
    os.makedirs(args.made)
    deb = one_package(args.cpack, args.build, args.made)
    if deb is None:
        return 1
    print('made %s' % deb)
    return 0


def maintainer_problems(args):
    """No package without a maintainer, or with one that has no mail domain."""
    problems = []
    for maintainer in ('', 'vlekit maintainers <vlekit@localhost>', 'nobody'):
        with tempfile.TemporaryDirectory() as work:
            done, debs = make_package(args.cpack, args.build, work, maintainer)
            if done.returncode == 0 or debs:
                problems.append('cpack made a package for the maintainer %r' % maintainer)
            elif 'VLEKIT_PACKAGE_MAINTAINER' not in done.stdout + done.stderr:
                problems.append('cpack refused the maintainer %r without saying how to give one: %s'
                                % (maintainer, (done.stdout + done.stderr).strip()))
    return problems


def built_using(dpkg_query, compiler):
    """Built-Using as the static programs need it: the source packages of the
    C library and of the compiler's C++ library, each with its version."""
    sources = []
    for archive in ('libc.a', 'libstdc++.a'):
        path = subprocess.run([compiler, '-print-file-name=' + archive], capture_output=True,
                              text=True, check=True).stdout.strip()
        owner = subprocess.run([dpkg_query, '-S', os.path.realpath(path)], capture_output=True,
                               text=True, check=True).stdout.split(': ')[0]
        sources.append(subprocess.run([dpkg_query, '-W', '-f=${source:Package} (= ${source:Version})',
                                       owner], capture_output=True, text=True,
                                      check=True).stdout)
    return sources


def package(args):
    programs = args.programs.split(',')
    problems = maintainer_problems(args)
    deb = made_package(args.made)
    if deb is None:
        return 1
    with tempfile.TemporaryDirectory() as work:
        architecture = subprocess.run(['dpkg', '--print-architecture'], capture_output=True,
                                      text=True, check=True).stdout.strip()
        name = 'vlekit_%s_%s.deb' % (args.version, architecture)
        if os.path.basename(deb) != name:
            print('cpack made %s, expected %s' % (os.path.basename(deb), name))
            return 1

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
        # The library needs the C library, and only that.
        library_needs = r'libc6 \(>= [0-9.]+\)$' if args.library else '$'
        if args.linking == 'static' and not re.match(library_needs, fields.get('Depends', '')):
            problems.append('statically linked programs, yet the package depends on %r'
                            % fields['Depends'])
        if fields.get('Maintainer') != TEST_MAINTAINER:
            problems.append('control field Maintainer is %r, cpack was given %r'
                            % (fields.get('Maintainer'), TEST_MAINTAINER))
        if fields.get('Homepage') != (args.homepage or None):
            problems.append('control field Homepage is %r, configured %r'
                            % (fields.get('Homepage'), args.homepage))
        if args.linking == 'static':
            listed = fields.get('Built-Using', '').split(', ')
            for source in built_using('dpkg-query', args.cxx):
                if source not in listed:
                    problems.append('control field Built-Using %r does not name %r'
                                    % (fields.get('Built-Using'), source))
        elif 'Built-Using' in fields:
            problems.append('dynamically linked programs, yet Built-Using is %r'
                            % fields['Built-Using'])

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
            kit = r'usr/(bin|share/(man/man1|doc/vlekit|vlekit|lintian/overrides))(/|$)'
            library = (r'usr/(include/(vlekit\.h)?|share/man/man3/(vlekit\.3\.gz)?'
                       r'|lib/(python3/(dist-packages/(vlekit/.*)?)?)?'
                       r'|%s/(libvlekit\.(a|so[.0-9]*)|cmake/(vlekit/.*)?|pkgconfig/(vlekit\.pc)?)?)$'
                       % re.escape(args.library or ''))
            if not re.match(r'\./(%s|$|usr/$|usr/share/$|usr/share/man/$|usr/share/doc/$'
                            r'|usr/share/lintian/$%s)' % (kit, '|' + library if args.library else ''),
                            path) and path not in completion_paths:
                problems.append('the package installs %s, outside the kit\'s folders' % path)

        # The unpacked package: the same layout, and every program runs.
        root = os.path.join(work, 'root')
        subprocess.run([args.dpkg_deb, '-x', deb, root], check=True)
        problems += check_tree(os.path.join(root, 'usr'), args.source, args.build, programs,
                               args.linking, args.folder_free, args.library)
        problems += debian_files_problems(root, args)
        for program in programs:
            # vle, which answers nothing without a command, shows its version.
            run = subprocess.run([os.path.join(root, 'usr', 'bin', program)]
                                 + (['--version'] if program == 'vle' else []),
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


def debian_files_problems(root, args):
    """The files of the package alone: its changelog (gzip -9n, no name or time
    in the header; its latest entry this version, signed by the maintainer)
    and the lintian overrides saying why: of the static programs, and of
    libvlekit's runtime and development files in the one package."""
    problems = []
    doc = os.path.join(root, 'usr', 'share', 'doc', 'vlekit')
    changelog = os.path.join(doc, 'changelog.gz')
    if not os.path.isfile(changelog):
        return ['the package has no usr/share/doc/vlekit/changelog.gz']
    with open(changelog, 'rb') as f:
        data = f.read()
    if data[3] & 0x08 or data[4:8] != bytes(4) or data[8] != 2:
        problems.append('changelog.gz keeps a name or time, or is not compressed with -9')
    text = gzip.decompress(data).decode('utf-8')
    if not text.startswith('vlekit (%s) ' % args.version):
        problems.append('the changelog begins %r, not with version %s' % (text.split('\n')[0], args.version))
    signature = re.search(r'^ -- (.*?)  (.*)$', text, re.M)
    if not signature or signature.group(1) != TEST_MAINTAINER:
        problems.append('the latest changelog entry is not signed by the maintainer')
    override = os.path.join(root, 'usr', 'share', 'lintian', 'overrides', 'vlekit')
    lines = []
    if os.path.isfile(override):
        with open(override, encoding='utf-8') as f:
            lines = f.read().split('\n')
    static = 'vlekit: statically-linked-binary [usr/bin/*]' in lines
    if args.linking == 'static' and (not static or not lines[0].startswith('#')):
        problems.append('the lintian override does not excuse the static programs with a reason')
    if args.linking != 'static' and static:
        problems.append('dynamically linked programs, yet the package excuses static ones')
    # Each override is a line of its own, after a comment that gives the reason.
    excused = [line for line in lines if line.startswith('vlekit: ')]
    if args.library and not any('libvlekit' in line for line in excused):
        problems.append('the lintian override does not excuse libvlekit in the one package')
    if not args.library and not static and os.path.exists(override):
        problems.append('the package overrides lintian with nothing to excuse')
    return problems


def reproducible(args):
    """Two packages of the same build, made one after the other."""
    with tempfile.TemporaryDirectory() as second:
        debs = [made_package(args.made), one_package(args.cpack, args.build, second)]
        if None in debs:
            return 1
        with open(debs[0], 'rb') as a, open(debs[1], 'rb') as b:
            same = a.read() == b.read()
        if not same:
            for deb in debs:
                print(subprocess.run(['dpkg-deb', '-I', deb], capture_output=True, text=True).stdout)
                print(subprocess.run(['dpkg-deb', '-c', deb], capture_output=True, text=True).stdout)
    print('two packages made with SOURCE_DATE_EPOCH=%s: %s'
          % (TEST_EPOCH, 'byte-identical' if same else 'they differ'))
    return 0 if same else 1


def lintian(args):
    if not args.lintian:
        print('lintian is missing (Debian package lintian): skipped')
        return 77
    deb = made_package(args.made)
    if deb is None:
        return 1
    done = subprocess.run([args.lintian, '--fail-on', 'error,warning', '--info',
                           '--pedantic', deb], capture_output=True, text=True, check=False)
    print(done.stdout + done.stderr)
    print('lintian ended with status %d' % done.returncode)
    return 0 if done.returncode == 0 else 1


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    commands = parser.add_subparsers(dest='command', required=True)
    p = commands.add_parser('install')
    p.add_argument('--cmake', required=True)
    p.set_defaults(run=install)
    q = commands.add_parser('package')
    q.add_argument('--dpkg-deb', required=True)
    q.add_argument('--version', required=True)
    q.add_argument('--linking', choices=['static', 'shared'], required=True)
    q.add_argument('--cxx', default='c++')
    q.add_argument('--homepage', default='')
    q.set_defaults(run=package)
    for sub in (p, q):
        sub.add_argument('--source', required=True)
        sub.add_argument('--programs', required=True)
        sub.add_argument('--folder-free', action='store_true')
        sub.add_argument('--library', metavar='LIBDIR',
                         help='libvlekit is part of the build, its library folder LIBDIR')
    m = commands.add_parser('make')
    m.set_defaults(run=make)
    r = commands.add_parser('reproducible')
    r.set_defaults(run=reproducible)
    s = commands.add_parser('lintian')
    s.add_argument('--lintian', default='')
    s.set_defaults(run=lintian)
    for sub in (m, q, r):
        sub.add_argument('--cpack', required=True)
    for sub in (m, q, r, s):
        sub.add_argument('--made', required=True, metavar='FOLDER',
                         help='the folder of the package that the make command made')
    for sub in (p, m, q, r):
        sub.add_argument('--build', required=True)
    args = parser.parse_args()
    return args.run(args)


if __name__ == '__main__':
    sys.exit(main())
