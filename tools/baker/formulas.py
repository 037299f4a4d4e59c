"""Variables, formulas and loops, as both sheets and animation scripts write them."""

import functools
import math
import re
import shlex
import zlib

_VARIABLE = re.compile(r"\$(?:([A-Za-z_]\w*)|\{(\w+)\})")
_FORMULA = re.compile(r"\{([^{}]*?)(?::(0\d+))?\}")
_LOOP = re.compile(r"\s*([\w\s,]+?)\s+in\s+(.+)", re.DOTALL)


def _rand(*seeds):
    """The same number in [0, 1) for the same seeds, on every machine."""
    mixed = zlib.crc32(repr([float(seed) for seed in seeds]).encode())
    for _ in range(2):
        mixed = (mixed ^ mixed >> 16) * 0x45D9F3B % 2**32
    return mixed / 2**32


_FUNCTIONS = {
    "sin": lambda degrees: math.sin(math.radians(degrees)),
    "cos": lambda degrees: math.cos(math.radians(degrees)),
    "tan": lambda degrees: math.tan(math.radians(degrees)),
    "sqrt": math.sqrt,
    "floor": math.floor,
    "abs": abs,
    "min": min,
    "max": max,
    "round": round,
    "clamp": lambda value, low=0, high=1: max(low, min(high, value)),
    "lerp": lambda start, end, share: start + (end - start) * share,
    "rand": _rand,
}


class _Names(dict):
    """An unknown word stands for itself, so that `$season == winter` needs no quotes."""

    def __missing__(self, name):
        return _FUNCTIONS.get(name, name)


@functools.lru_cache(maxsize=None)
def _compiled(formula):
    return compile(formula.strip(), "formula", "eval")


def evaluate(formula, **names):
    try:
        return eval(_compiled(formula), {"__builtins__": {}}, _Names(names))
    except (SyntaxError, TypeError, ArithmeticError, LookupError, AttributeError) as error:
        raise ValueError(f'bad formula "{formula}": {error}') from error


def number(text, **names):
    """The value of a number or of a formula."""
    try:
        return float(text)
    except ValueError:
        value = evaluate(text, **names)
    if not isinstance(value, (int, float)):
        raise ValueError(f'"{text}" is not a number')
    return float(value)


def numbers(text, *counts):
    """Numbers separated by blanks or commas; `counts` lists how many there may be."""
    values = [number(word) for word in text.replace(",", " ").split()]
    if counts and len(values) not in counts:
        raise ValueError(f'"{text}" should be {" or ".join(map(str, counts))} numbers')
    return values


def decimal(value, places=4):
    """A number as briefly as it can be written without an exponent."""
    text = f"{value:.{places}f}".rstrip("0").rstrip(".")
    return "0" if text == "-0" else text


def substitute(text, variables):
    """Replaces each $variable and then each {formula} by its value."""

    def variable(match):
        name = match[1] or match[2]
        if name not in variables:
            raise ValueError(f"unknown variable ${name}")
        return variables[name]

    def formula(match):
        value = evaluate(match[1])
        return (value if isinstance(value, str) else decimal(float(value))).zfill(int(match[2] or 0))

    if "$" in text:
        text = _VARIABLE.sub(variable, text)
    return _FORMULA.sub(formula, text) if "{" in text else text


def loop_bindings(header):
    """The variables of each turn of "i in 1..3" or "x, colour in 10 red, 30 blue"."""
    match = _LOOP.fullmatch(header)
    if not match:
        raise ValueError(f'"{header}" should read "NAME in A..B" or "NAMES in VALUES, VALUES"')
    names = match[1].replace(",", " ").split()
    if ".." in match[2]:
        first, last = (round(number(end)) for end in match[2].split("..", 1))
        step = 1 if last >= first else -1
        rows = [[str(value)] for value in range(first, last + step, step)]
    else:
        rows = [shlex.split(row) for row in match[2].split(",")]
    if any(len(row) != len(names) for row in rows):
        raise ValueError(f"each turn of the loop needs {len(names)} value(s)")
    return [dict(zip(names, row)) for row in rows]
