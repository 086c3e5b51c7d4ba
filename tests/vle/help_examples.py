"""vle's help: every command's help is the same whichever way it is asked
('vle help C', 'vle C --help', 'vle C -h'), on standard output with status 0,
and the examples in it are run and print what they show.

    help_examples.py BIN_DIR

An example is a line "  $ command" in a command's help; the lines below it,
up to the next example or a blank line, are its expected standard output
(less their two-space indent)."""
import os
import re
import subprocess
import sys


def run(bin_dir, words):
    done = subprocess.run([os.path.join(bin_dir, 'vle')] + words, capture_output=True, text=True,
                          check=False)
    return done.returncode, done.stdout, done.stderr


def examples(text):
    found = []
    for line in text.split('\n'):
        if line.startswith('  $ '):
            found.append((line[4:], []))
        elif found and line.startswith('  ') and found[-1] is not None:
            found[-1][1].append(line[2:])
        elif found:
            found.append(None)  # a blank or other line ends the example
    return [f for f in found if f is not None]


def main():
    bin_dir = sys.argv[1]
    env = dict(os.environ, PATH=bin_dir + os.pathsep + os.environ.get('PATH', ''))
    problems = []
    status, top, err = run(bin_dir, ['--help'])
    if status != 0 or err or not top:
        problems.append('vle --help: status %d, error %r' % (status, err))
    if run(bin_dir, ['help']) != (status, top, err):
        problems.append('vle help differs from vle --help')
    commands = re.findall(r'^  (\w+) {2,}', top.split('Commands:')[1], re.M)
    commands = [c for c in commands if c != 'help']
    if len(commands) < 4:
        problems.append('vle --help lists the commands %s' % commands)
    count = 0
    for command in commands:
        asked = [run(bin_dir, words) for words in
                 (['help', command], [command, '--help'], [command, '-h'])]
        if any(a != asked[0] for a in asked) or asked[0][0] != 0 or asked[0][2]:
            problems.append('%s: the three ways of asking for help differ or fail' % command)
        found = examples(asked[0][1])
        if len(found) < 2:
            problems.append('%s: %d examples in its help, expected two' % (command, len(found)))
        for line, expected in found:
            count += 1
            done = subprocess.run(['bash', '-c', line], capture_output=True, text=True, env=env,
                                  check=False)
            if done.stdout.split('\n')[:-1] != expected:
                problems.append('%s: $ %s\n  expected %r\n  got      %r'
                                % (command, line, expected, done.stdout.split('\n')[:-1]))
    for problem in problems:
        print(problem)
    print('%d examples, %d problems' % (count, len(problems)))
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
