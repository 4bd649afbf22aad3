"""Header text prepared for marker parsing: comments and preprocessor lines blanked, line numbers and offsets kept."""

import re

from .errors import ParseError

IDENT = re.compile(r'[A-Za-z_][A-Za-z0-9_]*')
_LITERAL = re.compile(r'"(?:[^"\\\n]|\\.)*"|\'(?:[^\'\\\n]|\\.)*\'')


def strip_comments(text):
    """Replaces comments with spaces (newlines kept) so offsets and line numbers stay valid."""
    out = []
    i = 0
    n = len(text)
    while i < n:
        c = text[i]
        if c == '/' and i + 1 < n and text[i + 1] == '/':
            while i < n and text[i] != '\n':
                out.append(' ')
                i += 1
        elif c == '/' and i + 1 < n and text[i + 1] == '*':
            out.append('  ')
            i += 2
            while i < n and not (text[i] == '*' and i + 1 < n and text[i + 1] == '/'):
                out.append('\n' if text[i] == '\n' else ' ')
                i += 1
            out.append('  ')
            i += 2
        elif c == '"' or c == "'":
            # Literals are copied whole, so a "//" inside one is not taken for a comment.
            quote = c
            out.append(c)
            i += 1
            while i < n and text[i] != quote:
                if text[i] == '\\' and i + 1 < n:
                    out.append(text[i])
                    out.append(text[i + 1])
                    i += 2
                    continue
                if text[i] == '\n':
                    break
                out.append(text[i])
                i += 1
            if i < n:
                out.append(text[i])
                i += 1
        else:
            out.append(c)
            i += 1
    return ''.join(out)


def blank_preprocessor(text):
    """Preprocessor lines (with continuations) become blank; markers inside #if blocks are still read."""
    out = []
    cont = False
    for line in text.split('\n'):
        if cont or line.lstrip().startswith('#'):
            cont = line.rstrip().endswith('\\')
            out.append('')
        else:
            out.append(line)
    return '\n'.join(out)


def _blank_literal(m):
    s = m.group(0)
    return s[0] + ' ' * (len(s) - 2) + s[-1]


class Source:
    """One header's text, with the positions, errors and bracket matching the parser needs."""

    def __init__(self, path, text):
        self.path = path
        self.text = blank_preprocessor(strip_comments(text))
        # The same text with string and character literals blanked, for finding markers.
        self.scan = _LITERAL.sub(_blank_literal, self.text)
        self.line_starts = [0] + [m.end() for m in re.finditer('\n', self.text)]

    def line_of(self, pos):
        lo, hi = 0, len(self.line_starts) - 1
        while lo < hi:
            mid = (lo + hi + 1) // 2
            if self.line_starts[mid] <= pos:
                lo = mid
            else:
                hi = mid - 1
        return lo + 1

    def error(self, pos, message):
        return ParseError(self.path, self.line_of(pos), message)

    def skip_ws(self, pos):
        n = len(self.text)
        while pos < n and self.text[pos].isspace():
            pos += 1
        return pos

    def match_balanced(self, pos, open_c, close_c):
        """pos at open_c; returns the position after the matching close_c."""
        if pos >= len(self.text) or self.text[pos] != open_c:
            raise self.error(pos, f"expected '{open_c}'")
        depth = 0
        i = pos
        n = len(self.text)
        while i < n:
            c = self.text[i]
            if c == '"' or c == "'":
                j = i + 1
                while j < n and self.text[j] != c:
                    j += 2 if self.text[j] == '\\' else 1
                i = j + 1
                continue
            if c == open_c:
                depth += 1
            elif c == close_c:
                depth -= 1
                if depth == 0:
                    return i + 1
            i += 1
        raise self.error(pos, f"unbalanced '{open_c}'")


def split_top_level(text, sep=','):
    """Splits on sep outside (), <>, [], {} and string or character literals; a trailing empty part is dropped."""
    parts = []
    depth = 0
    start = 0
    i = 0
    n = len(text)
    while i < n:
        c = text[i]
        if c == '"' or c == "'":
            i = _literal_end(text, i)
            continue
        if c in '(<[{':
            depth += 1
        elif c in ')>]}':
            depth -= 1
        elif c == sep and depth == 0:
            parts.append(text[start:i])
            start = i + 1
        i += 1
    if text[start:].strip():
        parts.append(text[start:])
    return [p.strip() for p in parts]


def _literal_end(text, i):
    """i at the quote opening a literal; the position after its closing quote (or the end of the text)."""
    quote = text[i]
    i += 1
    while i < len(text) and text[i] != quote:
        i += 2 if text[i] == '\\' else 1
    return i + 1


def cut_at_top_level(text, stops):
    """Index of the first character of stops outside (), <>, [], or None."""
    depth = 0
    for idx, c in enumerate(text):
        if c in '(<[':
            depth += 1
        elif c in ')>]':
            depth -= 1
        elif depth == 0 and c in stops:
            return idx
    return None
