"""The game's outline fonts, and the bitmap fonts drawn from its title face."""

import io
import math
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

from . import project
from .cache import code_digest, digest
from .pictures.atlases import png_bytes
from .pictures.packing import pack
from .plain_files import read_installed

_TITLE_FACE = Path("/usr/share/fonts/opentype/yanone-kaffeesatz/YanoneKaffeesatz-Bold.otf")
_NAME_FACE = Path("/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf")

# Each bitmap font's size, and how far its glyphs are lowered in their line, in design units.
_BITMAP_FONTS = {"scores_text": (38, 4), "text_large": (80, 0)}
_CHARACTERS = [chr(code) for code in range(32, 127)]
_OUTLINE_SHARE = 0.055
_INK = (43, 27, 46)
_GAP = 2


def _glyph(font, character, outline):
    """The glyph's picture, and that picture's offset from the top left of the line."""
    left, top, right, bottom = font.getbbox(character, stroke_width=outline)
    image = Image.new("RGBA", (max(1, right - left), max(1, bottom - top)), _INK + (0,))
    ImageDraw.Draw(image).text((-left, -top), character, "white", font, stroke_width=outline, stroke_fill=_INK)
    return image, left, top


def _kernings(font):
    advances = {character: font.getlength(character) for character in _CHARACTERS}
    for first in _CHARACTERS:
        for second in _CHARACTERS:
            amount = round(font.getlength(first + second) - advances[first] - advances[second])
            if amount:
                yield f"kerning first={ord(first)} second={ord(second)} amount={amount}"


def _bitmap_font(face, name, size, drop):
    """The .fnt description and its one page."""
    font = ImageFont.truetype(io.BytesIO(face), size)
    outline = math.ceil(size * _OUTLINE_SHARE)
    glyphs = [_glyph(font, character, outline) for character in _CHARACTERS]
    (width, height), places = pack([(image.width + _GAP, image.height + _GAP) for image, _, _ in glyphs])
    page = Image.new("RGBA", (width, height))
    ascent, descent = font.getmetrics()
    lines = [
        f'info face="{name}" size={size} padding=0,0,0,0 spacing={_GAP},{_GAP}',
        f"common lineHeight={ascent + descent} base={ascent} scaleW={width} scaleH={height} pages=1",
        f'page id=0 file="{name}.png"',
        f"chars count={len(glyphs)}",
    ]
    for character, (image, left, top), (x, y) in zip(_CHARACTERS, glyphs, places):
        page.paste(image, (x, y))
        lines.append(
            f"char id={ord(character)} x={x} y={y} width={image.width} height={image.height} "
            f"xoffset={left} yoffset={top + drop} xadvance={round(font.getlength(character)) + outline} "
            "page=0 chnl=15"
        )
    kernings = list(_kernings(font))
    lines += [f"kernings count={len(kernings)}", *kernings, ""]
    return "\n".join(lines).encode(), png_bytes(page)


def bake_fonts(cache):
    face = read_installed(_TITLE_FACE, "fonts-yanone-kaffeesatz")
    yield "fonts/dragu.ttf", face
    yield "fonts/arial.ttf", read_installed(_NAME_FACE, "fonts-liberation2")

    jobs = {
        f"{art_set}/{name}": (face, name, round(size * scale), round(drop * scale))
        for art_set, scale in project.ART_SETS.items()
        for name, (size, drop) in _BITMAP_FONTS.items()
    }
    keys = {stem: digest(code_digest("fonts.py", "pictures/packing.py"), *job) for stem, job in jobs.items()}
    cache.ensure(_bitmap_font, {keys[stem]: job for stem, job in jobs.items()})
    for stem, key in keys.items():
        description, page = cache.load(key)
        yield f"{stem}.fnt", description
        yield f"{stem}.png", page
