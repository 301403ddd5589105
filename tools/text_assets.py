# SPDX-License-Identifier: GPL-3.0-or-later
"""Shared helpers of make_articles.py and make_practice_texts.py.

Reads passages of the World English Bible through diatheke (Debian packages
sword-text-web and diatheke) and writes text files the way the programs read
them: GBK, CR LF after every line.
"""

import re
import shutil
import subprocess
from pathlib import Path

WEB_MODULE = "engWEB2015eb"

# Typographic marks of the WEB text that are written as their ASCII forms, so
# that English files stay plain ASCII.
_ASCII_FORMS = {
    "\u2018": "'",
    "\u2019": "'",
    "\u201c": '"',
    "\u201d": '"',
    "\u2014": " - ",
    "\u2013": "-",
    "\u00a0": " ",
}


# A verse of diatheke's output begins with its reference, "Psalms 23:1: ".
_VERSE_MARK = re.compile(
    r"((?:I{1,3} |IV )?[A-Z][a-z]+(?: of John| of Solomon| \(Greek\))?) (\d+):(\d+): "
)

# The books of the Hebrew Bible and the New Testament; the module holds the
# deuterocanonical books between the two.
PROTOCANON_END = "Malachi"
NEW_TESTAMENT_START = "Matthew"


def web_verses(key: str, skip_books: frozenset = frozenset()) -> list[tuple[str, int, int, str]]:
    """The verses that diatheke gives for a key, as (book, chapter, verse,
    plain text), in order.

    diatheke's OSIS output is used rather than its plain output: the plain
    renderer drops the space where a footnote stood ("Godcreated").  Here a
    footnote counts as a word break, and the heading that diatheke repeats
    before every verse of a psalm is left out.
    """
    out = _diatheke(key)
    end = out.rfind(f"({WEB_MODULE})")
    if end >= 0:
        out = out[:end]
    hits = list(_VERSE_MARK.finditer(out))
    verses = []
    for n, m in enumerate(hits):
        if m.group(1) in skip_books:
            continue
        stop = hits[n + 1].start() if n + 1 < len(hits) else len(out)
        body = out[m.end():stop]
        # A verse ends with its line milestone; what follows is the heading
        # of the next verse (or, after the last verse, the module's glossary).
        last = body.rfind('<milestone type="line"/>')
        if last >= 0:
            body = body[:last]
        elif n + 1 < len(hits):
            raise SystemExit(f"diatheke: verse without line end at {m.group(0)!r}")
        verses.append((m.group(1), int(m.group(2)), int(m.group(3)), _verse_text(body)))
    return verses


def web_chapter(book: str, chapter: int) -> list[str]:
    """The verses of one chapter as plain text, one string per verse."""
    verses = web_verses(f"{book} {chapter}")
    for n, (b, c, v, _) in enumerate(verses, 1):
        if (b, c, v) != (book, chapter, n):
            raise SystemExit(f"diatheke: unexpected verse {b} {c}:{v} in {book} {chapter}")
    if not verses:
        raise SystemExit(f"diatheke: no verses for {book} {chapter}")
    return [text for _, _, _, text in verses]


def web_protocanon() -> list[tuple[str, int, int, str]]:
    """Every verse of the 66 books of the Hebrew Bible and the New Testament."""
    key = "Genesis 1:1-Revelation 22:21"
    books = list(dict.fromkeys(m.group(1) for m in _VERSE_MARK.finditer(_diatheke(key))))
    if PROTOCANON_END not in books or NEW_TESTAMENT_START not in books:
        raise SystemExit("diatheke: the module does not hold the expected books")
    between = books[books.index(PROTOCANON_END) + 1:books.index(NEW_TESTAMENT_START)]
    if len(books) - len(between) != 66:
        raise SystemExit("diatheke: expected the 66 books of the protocanon")
    return web_verses(key, frozenset(between))


def require_diatheke() -> None:
    """Stops with a hint when the Bible module or its reader is missing."""
    if shutil.which("diatheke") is None:
        raise SystemExit("missing diatheke: apt-get install diatheke")
    modules = subprocess.run(
        ["diatheke", "-b", "system", "-k", "modulelist"], capture_output=True, text=True
    ).stdout
    if WEB_MODULE not in modules:
        raise SystemExit(f"missing the SWORD module {WEB_MODULE}: apt-get install sword-text-web")


_diatheke_cache: dict[str, str] = {}


def _diatheke(key: str) -> str:
    if key not in _diatheke_cache:
        _diatheke_cache[key] = subprocess.run(
            ["diatheke", "-b", WEB_MODULE, "-f", "OSIS", "-o", "f", "-k", key],
            check=True,
            capture_output=True,
            text=True,
        ).stdout
    return _diatheke_cache[key]


def _verse_text(osis: str) -> str:
    text = re.sub(r"<note\b.*?</note>", " ", osis, flags=re.S)
    text = re.sub(r"<[^>]*>", "", text)
    for mark, ascii_form in _ASCII_FORMS.items():
        text = text.replace(mark, ascii_form)
    text = re.sub(r"\s+", " ", text).strip()
    # A footnote right before a punctuation mark left a blank in front of it.
    text = re.sub(r" ([,.;:?!)])", r"\1", text)
    if "[" in text or "]" in text or "<" in text or ">" in text:
        raise SystemExit(f"diatheke: markup left in verse text: {text!r}")
    text.encode("ascii")
    return text


def source_length(lines: list[str]) -> int:
    """Characters of the text as the article window holds it: the lines joined
    with CR LF (two characters), leading empty lines dropped."""
    while lines and lines[0] == "":
        lines = lines[1:]
    return sum(len(line) for line in lines) + 2 * max(len(lines) - 1, 0)


ORDER_FILE = ".order"


def write_gbk(path: Path, lines: list[str]) -> None:
    """Write the lines in GBK, each ended by CR LF, the last one included.

    The file's name is added to the folder's hidden list ".order" (UTF-8, one name a line), so
    that the programs list a folder's texts in the order they were written: their collection's.
    Clearing the folder removes the list with the texts."""
    path.parent.mkdir(parents=True, exist_ok=True)
    data = "".join(line + "\r\n" for line in lines).encode("gbk")
    path.write_bytes(data)
    with open(path.parent / ORDER_FILE, "a", encoding="utf-8", newline="\n") as order:
        order.write(path.name + "\n")
