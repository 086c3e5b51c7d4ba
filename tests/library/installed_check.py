"""libvlekit used as an installed dependency: installs the build into a fresh
prefix, builds the example program docs/example/vlekit_example.c against it
through its CMake package and through pkg-config (shared and static), runs
each build and imports the installed Python module.

    installed_check.py --cmake CMAKE --build DIR --source DIR --cc CC
                       --bin DIR --python PYTHON --libdir LIBDIR

Every build of the example must print the same, and its boiling points and
equilibrium must be what boiltab and vletab print."""
import argparse
import os
import subprocess
import sys
import tempfile


def run(command, env=None, cwd=None):
    done = subprocess.run(command, capture_output=True, text=True, env=env, cwd=cwd, check=False)
    if done.returncode != 0:
        raise RuntimeError('%s failed (%d):\n%s%s' % (' '.join(command), done.returncode,
                                                        done.stdout, done.stderr))
    return done.stdout


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    for option in ('cmake', 'build', 'source', 'cc', 'bin', 'python', 'libdir'):
        parser.add_argument('--' + option, required=True)
    args = parser.parse_args()
    example = os.path.join(args.source, 'docs', 'example')
    problems = []
    with tempfile.TemporaryDirectory() as work:
        prefix = os.path.join(work, 'prefix')
        run([args.cmake, '--install', args.build, '--prefix', prefix])
        outputs = {}

        # The CMake package: find_package(vlekit), vlekit::vlekit.
        cmake_build = os.path.join(work, 'cmake-build')
        run([args.cmake, '-S', example, '-B', cmake_build, '-DCMAKE_PREFIX_PATH=' + prefix,
             '-DCMAKE_C_COMPILER=' + args.cc])
        run([args.cmake, '--build', cmake_build])
        outputs['cmake'] = run([os.path.join(cmake_build, 'vlekit_example')])

        # pkg-config, shared and static.
        env = dict(os.environ, PKG_CONFIG_PATH=os.path.join(prefix, args.libdir, 'pkgconfig'))
        cflags = run(['pkg-config', '--cflags', 'vlekit'], env=env).split()
        libs = run(['pkg-config', '--libs', 'vlekit'], env=env).split()
        libdir = run(['pkg-config', '--variable=libdir', 'vlekit'], env=env).strip()
        source = os.path.join(example, 'vlekit_example.c')
        shared = os.path.join(work, 'example-shared')
        run([args.cc, '-std=c99', source, '-o', shared] + cflags + libs + ['-Wl,-rpath,' + libdir])
        outputs['pkg-config'] = run([shared])
        static_libs = run(['pkg-config', '--static', '--libs', 'vlekit'], env=env).split()
        static_libs = ['-l:libvlekit.a' if flag == '-lvlekit' else flag for flag in static_libs]
        static = os.path.join(work, 'example-static')
        run([args.cc, '-std=c99', source, '-o', static] + cflags + static_libs)
        outputs['pkg-config --static'] = run([static])
        if 'libvlekit' in run(['ldd', static]):
            problems.append('the static build of the example loads libvlekit')

        expected = outputs['cmake']
        for how, output in outputs.items():
            if output != expected:
                problems.append('built with %s, the example printed\n%s\nnot\n%s' % (how, output, expected))
        lines = expected.splitlines()
        boiltab = run([os.path.join(args.bin, 'boiltab'), 'we', '101.325']).split()
        vletab = run([os.path.join(args.bin, 'vletab'), '80', '101.325']).split()
        if lines[0] != 'boiling at 101.325 kPa: water %s degC, ethanol %s degC' % tuple(boiltab):
            problems.append('boiltab printed %s; the example %r' % (boiltab, lines[0]))
        if not lines[1].startswith('at 80 degC: liquid %s mol%%, vapour %s mol%%' % tuple(vletab)):
            problems.append('vletab printed %s; the example %r' % (vletab, lines[1]))

        # The Python module, from the installed tree alone.
        site = os.path.join(prefix, 'lib', 'python3', 'dist-packages')
        env = dict(os.environ, PYTHONPATH=site)
        env.pop('VLEKIT_LIBRARY', None)
        path = run([args.python, '-c', 'import vlekit; print(vlekit.library_path)'],
                   env=env, cwd=work).strip()
        if not path.startswith(prefix):
            problems.append('the installed module loaded %s, not the installed library' % path)
    for problem in problems:
        print(problem)
    print('installed library: %d problems' % len(problems))
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
