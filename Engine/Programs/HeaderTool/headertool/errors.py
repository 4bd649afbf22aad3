"""The one error the tool reports: a header, a line and what is wrong there."""


class ParseError(Exception):
    def __init__(self, path, line, message):
        super().__init__(f"{path}:{line}: error: {message}")
