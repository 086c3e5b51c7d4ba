"""vle with its standard input at a terminal (a pseudo-terminal, as a user
types), not a pipe: a command whose values may all be left out (boiling,
azeotrope) answers at one atmosphere at once; the others say on standard
error what they read and how to end, then read; from a pipe they stay
silent, as before.

    terminal_test.py BIN_DIR"""
import os
import subprocess
import sys
import time


def at_terminal(vle, args, typed=()):
    """Runs vle with a pseudo-terminal as standard input, types the lines
    (b'\\x04' is Ctrl-D), and returns (status, out, err)."""
    master, slave = os.openpty()
    process = subprocess.Popen([vle] + args, stdin=slave, stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE)
    os.close(slave)
    try:
        for text in typed:
            time.sleep(0.1)
            os.write(master, text)
        out, err = process.communicate(timeout=20)
    finally:
        process.kill()
        os.close(master)
    return process.returncode, out.decode(), err.decode()


def main():
    vle = os.path.join(sys.argv[1], 'vle')
    problems = []

    def expect(condition, message):
        if not condition:
            problems.append(message)

    status, out, err = at_terminal(vle, ['boiling'])
    expect(status == 0 and 'water boils    99.97 °C' in out and err == '',
           'vle boiling at a terminal answers at one atmosphere: %r %r' % (out, err))
    expect('one atmosphere: none given' in out, 'the pressure line says why: %r' % out)
    status, out, err = at_terminal(vle, ['azeotrope', '--data', 'fine', '--format', 'raw'])
    expect(status == 0 and out == '78.147850\n89.659500\n' and err == '',
           'vle azeotrope at a terminal: %r %r' % (out, err))
    status, out, err = at_terminal(vle, ['bubble'], [b'10\n', b'\x04'])
    expect(status == 0 and err == 'vle: reading liquid [pressure] per line; Ctrl-D ends\n',
           'vle bubble at a terminal says what it reads: %r' % err)
    expect('boils at       86.25 °C' in out, 'and answers what is typed: %r' % out)
    status, out, err = at_terminal(vle, ['equilibrium', '--format', 'raw'], [b'\x04'])
    expect(status == 0 and out == '' and
           err == 'vle: reading temperature [pressure] per line; Ctrl-D ends\n',
           'vle equilibrium at a terminal: %r %r' % (out, err))
    status, out, err = at_terminal(vle, ['bubble', '--temperature', '40'], [b'\x04'])
    expect(err == 'vle: reading liquid per line; Ctrl-D ends\n',
           'vle bubble --temperature at a terminal: %r' % err)
    # From a pipe: silent, and an empty stream answers nothing.
    done = subprocess.run([vle, 'boiling'], input=b'', capture_output=True, check=False)
    expect(done.returncode == 0 and done.stdout == b'' and done.stderr == b'',
           'vle boiling from an empty pipe stays silent: %r' % (done,))
    done = subprocess.run([vle, 'bubble'], input=b'10\n', capture_output=True, check=False)
    expect(done.returncode == 0 and done.stderr == b'', 'vle bubble from a pipe: %r' % (done,))
    for problem in problems:
        print(problem)
    print('%d problems' % len(problems))
    return 1 if problems else 0


if __name__ == '__main__':
    sys.exit(main())
