"""Runs the console examples of the documentation and compares their output.

In a ```console block, a line starting with "$ " is a command, run by bash with
the built programs first on PATH; the lines up to the next command or the end
of the block are its expected standard output."""
import os
import subprocess
import sys


def examples(path):
    block = None
    with open(path, encoding='utf-8') as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip('\n')
            if line.startswith('```console'):
                block = []
            elif line.startswith('```') and block is not None:
                yield from block
                block = None
            elif block is not None:
                if line.startswith('$ '):
                    block.append([number, line[2:], []])
                elif block:
                    block[-1][2].append(line)


def main():
    bin_dir, documents = sys.argv[1], sys.argv[2:]
    env = dict(os.environ, PATH=bin_dir + os.pathsep + os.environ.get('PATH', ''))
    count = failures = 0
    for document in documents:
        for number, command, expected in examples(document):
            count += 1
            done = subprocess.run(['bash', '-c', command], capture_output=True, env=env, check=False)
            got = done.stdout.decode().splitlines()
            if got != expected:
                failures += 1
                print('%s:%d: %s\n  expected %r\n  got      %r' % (document, number, command, expected, got))
    print('%d examples, %d failed' % (count, failures))
    return 1 if failures or count == 0 else 0


if __name__ == '__main__':
    sys.exit(main())
