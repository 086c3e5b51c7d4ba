"""Runs the library examples of documents (docs/library.md, README.md): each
```c or ```python block that a ```text block follows is compiled against the
built library (C) or run with the built module (Python), and must print that
text. One C block must be docs/example/vlekit_example.c as it is.

    library_doc.py DOCUMENT... --source DIR --cc CC --include DIR --lib DIR
                   --python PYTHON --pythonpath DIR"""
import argparse
import os
import subprocess
import sys
import tempfile


def blocks(path):
    """(language, text, line) of every fenced block."""
    found = []
    language = None
    with open(path, encoding='utf-8') as f:
        for number, line in enumerate(f, 1):
            if language is None and line.startswith('```'):
                language, text, start = line[3:].strip(), [], number
            elif language is not None and line.startswith('```'):
                found.append((language, ''.join(text), '%s:%d' % (path, start)))
                language = None
            elif language is not None:
                text.append(line)
    return found


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n')[0])
    parser.add_argument('documents', nargs='+')
    for option in ('source', 'cc', 'include', 'lib', 'python', 'pythonpath'):
        parser.add_argument('--' + option, required=True)
    args = parser.parse_args()
    with open(os.path.join(args.source, 'docs', 'example', 'vlekit_example.c'), encoding='utf-8') as f:
        example = f.read()
    found = [block for document in args.documents for block in blocks(document)]
    problems = []
    count = 0
    if not any(language == 'c' and text == example for language, text, _ in found):
        problems.append('no C block is docs/example/vlekit_example.c as it is')
    with tempfile.TemporaryDirectory() as work:
        for (language, text, line), following in zip(found, found[1:] + [None]):
            if language not in ('c', 'python') or following is None or following[0] != 'text':
                continue
            count += 1
            if language == 'c':
                source = os.path.join(work, 'example%d.c' % count)
                program = source[:-2]
                with open(source, 'w', encoding='utf-8') as f:
                    f.write(text)
                build = subprocess.run([args.cc, '-std=c99', '-Wall', '-Werror', source, '-o', program,
                                        '-I' + args.include, '-L' + args.lib, '-lvlekit',
                                        '-Wl,-rpath,' + args.lib], capture_output=True, text=True)
                if build.returncode != 0:
                    problems.append('%s: the C example does not build:\n%s' % (line, build.stderr))
                    continue
                command = [program]
                env = None
            else:
                command = [args.python, '-c', text]
                env = dict(os.environ, PYTHONPATH=args.pythonpath)
            done = subprocess.run(command, capture_output=True, text=True, env=env, cwd=work)
            if done.returncode != 0 or done.stdout != following[1]:
                problems.append('%s: the %s example printed\n%s%s\nnot\n%s'
                                % (line, language, done.stdout, done.stderr, following[1]))
    print('\n'.join(problems + ['%d examples, %d problems' % (count, len(problems))]))
    return 1 if problems or count == 0 else 0


if __name__ == '__main__':
    sys.exit(main())
