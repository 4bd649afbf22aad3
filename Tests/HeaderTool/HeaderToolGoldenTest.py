"""The header tool turns the fixture headers in Golden/ into exactly the files in Golden/Expected.

Golden/Module is the module generated (three headers over two shards), Golden/Base a module below it whose classes
are read but not generated. After a deliberate change to the generated code, rewrite the expected files with
    python3 Tests/HeaderTool/HeaderToolGoldenTest.py --update
and read their diff before committing it.
"""

import difflib
import os
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
TOOL = os.path.join(HERE, '..', '..', 'Engine', 'Programs', 'HeaderTool', 'HeaderTool.py')
GOLDEN = os.path.join(HERE, 'Golden')
EXPECTED = os.path.join(GOLDEN, 'Expected')


def headers_of(folder):
    return sorted(os.path.join(folder, name) for name in os.listdir(folder) if name.endswith('.h'))


def generate(work, out):
    """Runs the tool as the build does; returns the finished process."""
    listings = []
    for name in ('Module', 'Base'):
        listing = os.path.join(work, f'{name}.txt')
        with open(listing, 'w', encoding='utf-8') as f:
            f.write(''.join(h + '\n' for h in headers_of(os.path.join(GOLDEN, name))))
        listings.append(listing)
    return subprocess.run([sys.executable, TOOL, '--module', 'Golden', '--package', '/Script/Golden',
                           '--root', os.path.join(GOLDEN, 'Module'), '--headers', listings[0],
                           '--dependency-headers', listings[1], '--out', out, '--shards', '2'],
                          capture_output=True, text=True)


def read_tree(folder):
    files = {}
    for name in sorted(os.listdir(folder)):
        with open(os.path.join(folder, name), encoding='utf-8') as f:
            files[name] = f.read()
    return files


class HeaderToolGolden(unittest.TestCase):
    def test_generates_the_expected_files(self):
        with tempfile.TemporaryDirectory() as work:
            out = os.path.join(work, 'out')
            proc = generate(work, out)
            self.assertEqual(proc.returncode, 0, proc.stderr)
            actual = read_tree(out)
        expected = read_tree(EXPECTED)
        self.assertEqual(sorted(actual), sorted(expected), 'the generated file names')
        for name, text in expected.items():
            with self.subTest(name):
                if actual[name] != text:
                    diff = difflib.unified_diff(text.splitlines(True), actual[name].splitlines(True),
                                                f'Expected/{name}', f'generated/{name}')
                    self.fail(''.join(diff))

    def test_an_unchanged_file_is_not_rewritten(self):
        # The build skips compiling what the tool left alone, so a second run must not touch its outputs.
        with tempfile.TemporaryDirectory() as work:
            out = os.path.join(work, 'out')
            self.assertEqual(generate(work, out).returncode, 0)
            names = os.listdir(out)
            for name in names:
                os.utime(os.path.join(out, name), ns=(1, 1))
            self.assertEqual(generate(work, out).returncode, 0)
            for name in names:
                self.assertEqual(os.stat(os.path.join(out, name)).st_mtime_ns, 1, name)


def update():
    with tempfile.TemporaryDirectory() as work:
        out = os.path.join(work, 'out')
        proc = generate(work, out)
        if proc.returncode != 0:
            sys.exit(proc.stderr)
        for name in os.listdir(EXPECTED):
            os.remove(os.path.join(EXPECTED, name))
        for name, text in read_tree(out).items():
            with open(os.path.join(EXPECTED, name), 'w', encoding='utf-8') as f:
                f.write(text)


if __name__ == '__main__':
    if sys.argv[1:] == ['--update']:
        update()
    else:
        unittest.main()
