"""A small XML tree that remembers where each element was written."""

from dataclasses import dataclass, field
from xml.parsers import expat
from xml.sax.saxutils import escape

from ..errors import SourceError

SHAPES = {"path", "rect", "circle", "ellipse", "line", "polyline", "polygon", "text"}


@dataclass
class Node:
    tag: str
    attributes: dict = field(default_factory=dict)
    children: list = field(default_factory=list)
    text: str = ""
    where: str = field(default="", repr=False)

    def walk(self):
        yield self
        for child in self.children:
            yield from child.walk()

    def markup(self):
        attributes = "".join(f' {name}="{escape(value, _QUOTE)}"' for name, value in self.attributes.items())
        content = escape(self.text) + "".join(child.markup() for child in self.children)
        return f"<{self.tag}{attributes}>{content}</{self.tag}>"


_QUOTE = {'"': "&quot;"}


def group(children, **attributes):
    return Node("g", attributes, list(children))


def read_tree(path):
    parser = expat.ParserCreate()
    open_nodes = [Node("document")]

    def start(tag, attributes):
        node = Node(tag, attributes, where=f"{path}:{parser.CurrentLineNumber}")
        open_nodes[-1].children.append(node)
        open_nodes.append(node)

    def end(_):
        node = open_nodes.pop()
        node.text = node.text.strip()

    def characters(text):
        open_nodes[-1].text += text

    parser.StartElementHandler, parser.EndElementHandler, parser.CharacterDataHandler = start, end, characters
    try:
        parser.Parse(path.read_bytes(), True)
    except expat.ExpatError as error:
        raise SourceError(f"{path}:{error.lineno}", expat.ErrorString(error.code)) from error
    return open_nodes[0].children[0]
