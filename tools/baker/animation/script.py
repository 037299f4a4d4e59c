"""Reads a keyframe script and carries out its variables, loops, definitions and includes."""

import re
from dataclasses import dataclass, field

from ..errors import SourceError, blame
from ..formulas import evaluate, loop_bindings, substitute

_CODE = re.compile(r'(?:"[^"]*"|[^#])*')
_WORD = re.compile(r'(?:"[^"]*"|\{[^{}]*\}|[^\s"])+')
_OPTION = re.compile(r"([A-Za-z_]\w*)=(.*)")
_MAX_DEPTH = 40


@dataclass
class Statement:
    """A line as its plain words and its name=value options, with the block indented under it."""

    words: list
    options: dict
    block: list
    where: str = field(repr=False)

    def allow(self, options):
        for name in self.options:
            if name not in options:
                raise ValueError(f'unknown option "{name}="')


@dataclass
class _Line:
    text: str
    path: object
    where: str
    block: list = field(default_factory=list)


def _read_lines(path):
    top = []
    open_blocks = [(-1, top)]
    pending = ""
    for number, raw in enumerate(path.read_text(encoding="utf-8").expandtabs(4).splitlines(), 1):
        text = pending + _CODE.match(raw)[0].rstrip()
        pending = text[:-1] + " " if text.endswith("\\") else ""
        if pending or not text.strip():
            continue
        indent = len(text) - len(text.lstrip())
        while indent <= open_blocks[-1][0]:
            open_blocks.pop()
        line = _Line(text.strip(), path, f"{path}:{number}")
        open_blocks[-1][1].append(line)
        open_blocks.append((indent, line.block))
    return top


def _split(text):
    if text.count('"') % 2:
        raise ValueError("a quote is not closed")
    words, options = [], {}
    for word in _WORD.findall(text):
        if "=" not in words and (option := _OPTION.fullmatch(word)):
            options[option[1]] = option[2].replace('"', "")
        else:
            words.append(word.replace('"', ""))
    return words, options


class _Interpreter:
    def __init__(self, root):
        self._root = root
        self._definitions = {}
        self._depth = 0

    def run(self, lines, variables):
        statements = []
        condition = True
        for line in lines:
            with blame(line.where):
                keyword, _, rest = line.text.partition(" ")
                if keyword == "if":
                    condition = evaluate(substitute(rest, variables))
                    statements += self.run(line.block, variables) if condition else []
                elif keyword == "else":
                    statements += [] if condition else self.run(line.block, variables)
                elif keyword == "for":
                    for turn in loop_bindings(substitute(rest, variables)):
                        statements += self.run(line.block, variables | turn)
                elif keyword == "define":
                    self._define(rest, line, variables)
                elif keyword in ("set", "default"):
                    self._assign(rest, variables, keep=variables.copy() if keyword == "default" else ())
                else:
                    statements += self._statement(line, variables)
        return statements

    def _define(self, header, line, variables):
        words, defaults = _split(header)
        if not words:
            raise ValueError('"define" needs a name')
        self._definitions[substitute(words[0], variables)] = defaults, line.block

    @staticmethod
    def _assign(text, variables, keep):
        words, values = _split(text)
        if words:
            raise ValueError(f'"{words[0]}" should read name=value')
        for name, value in values.items():
            if name not in keep:
                variables[name] = substitute(value, variables)

    def _statement(self, line, variables):
        words, options = _split(substitute(line.text, variables))
        keyword = words[0] if words else ""
        if not words or (keyword in ("include", "use", "play") and len(words) < 2):
            raise ValueError("the statement is incomplete")
        if keyword == "include":
            variables.update(options)
            return self._nested(self._included(words[1], line.path), variables)
        if keyword == "use":
            return self._use(words[1], options, variables)
        if keyword == "play":
            timing = {name: options.pop(name) for name in ("times", "fade") if name in options}
            block = self._use(words[1], options, variables) + self.run(line.block, dict(variables))
            return [Statement(["range", *words[2:]], timing, block, line.where)]
        return [Statement(words, options, self.run(line.block, dict(variables)) if line.block else [], line.where)]

    def _included(self, name, including_path):
        for path in (including_path.parent / name, self._root / name):
            if path.is_file():
                return _read_lines(path)
        raise ValueError(f'there is no file "{name}" to include')

    def _use(self, name, arguments, variables):
        if name not in self._definitions:
            raise ValueError(f'"{name}" is not defined')
        defaults, block = self._definitions[name]
        variables = variables | arguments
        for parameter, value in defaults.items():
            if parameter not in arguments:
                variables[parameter] = substitute(value, variables)
        return self._nested(block, variables)

    def _nested(self, lines, variables):
        if self._depth > _MAX_DEPTH:
            raise ValueError("a definition or a file uses itself")
        self._depth += 1
        statements = self.run(lines, variables)
        self._depth -= 1
        return statements


def read_script(path, root):
    """The plain statements that the script comes to. Includes are also looked for in `root`."""
    try:
        return _Interpreter(root).run(_read_lines(path), {})
    except UnicodeError as error:
        raise SourceError(path, "is not UTF-8 text") from error
