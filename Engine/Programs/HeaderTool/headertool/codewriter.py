"""Writes C++ line by line: blocks indent what they hold, so no emitter counts tabs."""

from contextlib import contextmanager


class CodeWriter:
    def __init__(self):
        self.lines = []
        self.depth = 0

    def line(self, text=''):
        """One line at the current depth; an empty line carries no indentation."""
        self.lines.append('\t' * self.depth + text if text else '')

    @contextmanager
    def indented(self):
        self.depth += 1
        try:
            yield
        finally:
            self.depth -= 1

    @contextmanager
    def block(self, head, close='}'):
        """head, then the lines written inside between braces one level deeper."""
        self.line(head)
        self.line('{')
        with self.indented():
            yield
        self.line(close)

    @contextmanager
    def braced_list(self, head):
        """head = { with the entries written inside one a line, then };"""
        self.line(head + ' = {')
        with self.indented():
            yield
        self.line('};')

    def macro(self, name, body):
        """#define name over the lines of body, one a line; the blank line after them ends it."""
        self.line(f'#define {name} \\')
        with self.indented():
            for text in body:
                self.line(text + ' \\')
        self.line()

    def text(self):
        return '\n'.join(self.lines) + '\n'


def c_str(s):
    """A C++ string literal of s."""
    return '"' + s.replace('\\', '\\\\').replace('"', '\\"') + '"'


def flags_expr(flags, none):
    """flags or'd together, each once in first-seen order; none when there are none."""
    flags = list(dict.fromkeys(flags))
    return ' | '.join(flags) if flags else none
