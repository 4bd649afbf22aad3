"""A reflection marker the header tool cannot read stops the build with "header:line: error: message"."""

import os
import subprocess
import sys
import tempfile
import unittest

TOOL = os.path.join(os.path.dirname(__file__), '..', '..', 'Engine', 'Programs', 'HeaderTool', 'HeaderTool.py')

PRELUDE = '#pragma once\n#include "Bad.generated.h"\n'

# (case, header body after the prelude, line of the fault, expected message part)
CASES = [
    ('unknown class specifier', 'UCLASS(Flying)\nclass UBad : public UObject\n{\n\tGENERATED_BODY()\n};\n', 3,
     "unknown class specifier 'Flying'"),
    ('unknown property specifier', 'UCLASS()\nclass UBad : public UObject\n{\n\tGENERATED_BODY()\n\tUPROPERTY(Shiny)\n\tint32 X;\n};\n', 7,
     "unknown UPROPERTY specifier 'Shiny'"),
    ('unbalanced marker', 'UCLASS(\nclass UBad : public UObject\n{\n};\n', 3, "unbalanced '('"),
    ('function marker without a function', 'UCLASS()\nclass UBad : public UObject\n{\n\tGENERATED_BODY()\n\tUFUNCTION()\n};\n', 7,
     'UFUNCTION must be followed by a function declaration'),
    ('both event kinds', 'UCLASS()\nclass UBad : public UObject\n{\n\tGENERATED_BODY()\n\tUFUNCTION(BlueprintNativeEvent, BlueprintImplementableEvent)\n\tvoid Go();\n};\n', 7,
     'cannot be both a native and an implementable event'),
    ('fixed-size array', 'UCLASS()\nclass UBad : public UObject\n{\n\tGENERATED_BODY()\n\tUPROPERTY()\n\tint32 X[3];\n};\n', 7,
     'fixed-size array properties are not supported'),
]


class HeaderToolErrors(unittest.TestCase):
    def run_tool(self, body):
        with tempfile.TemporaryDirectory() as root:
            header = os.path.join(root, 'Bad.h')
            with open(header, 'w') as f:
                f.write(PRELUDE + body)
            listing = os.path.join(root, 'Headers.txt')
            with open(listing, 'w') as f:
                f.write(header + '\n')
            out = os.path.join(root, 'out')
            proc = subprocess.run([sys.executable, TOOL, '--module', 'Bad', '--package', '/Script/Bad', '--root', root,
                                   '--headers', listing, '--out', out], capture_output=True, text=True)
            return proc, header

    def test_faulty_markers_name_the_header_and_line(self):
        for name, body, line, message in CASES:
            with self.subTest(name):
                proc, header = self.run_tool(body)
                self.assertNotEqual(proc.returncode, 0)
                self.assertIn(f'{header}:{line}: error:', proc.stderr)
                self.assertIn(message, proc.stderr)

    def test_a_header_that_cannot_be_read_is_named(self):
        with tempfile.TemporaryDirectory() as root:
            missing = os.path.join(root, 'Missing.h')
            listing = os.path.join(root, 'Headers.txt')
            with open(listing, 'w') as f:
                f.write(missing + '\n')
            proc = subprocess.run([sys.executable, TOOL, '--module', 'Bad', '--package', '/Script/Bad', '--root', root,
                                   '--headers', listing, '--out', os.path.join(root, 'out')], capture_output=True, text=True)
            self.assertEqual(proc.returncode, 1)
            self.assertIn(f'{missing}:1: error: cannot read the file', proc.stderr)
            self.assertNotIn('Traceback', proc.stderr)

    def test_a_good_header_generates_code(self):
        proc, _ = self.run_tool('UCLASS()\nclass UGood : public UObject\n{\n\tGENERATED_BODY()\n};\n')
        self.assertEqual(proc.returncode, 0, proc.stderr)


if __name__ == '__main__':
    unittest.main()
