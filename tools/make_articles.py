#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the article folders of the article window:

  assets/Spellfile/    shuangpin practice: the Daodejing and the Analects
  assets/wbfile/       five-stroke practice: Tang poems
  assets/Englishfile/  English practice: Bible passages in English (public domain)

Every article is GBK text with CR LF after every line and holds at most
3,000 characters as the article window counts them (lines joined by CR LF).

Reads these Debian packages (install them with apt-get first):
  fortunes-zh            /usr/share/games/fortunes/chinese   (only the entries
                         signed 《道德经》 and 《论语》: the same file holds
                         modern texts that are still under copyright)
                         /usr/share/games/fortunes/tang300   (Tang poems)
  rime-data-wubi         /usr/share/rime-data/wubi86.dict.yaml
  rime-data-pinyin-simp  /usr/share/rime-data/pinyin_simp.dict.yaml
  unicode-data           /usr/share/unicode/Unihan_Readings.txt.bz2
  sword-text-web         the World English Bible module engWEB2015eb (public domain)
  diatheke               the command that reads that module

Licences: the Daodejing, the Analects and the Tang poems are classical texts in
the public domain, here in the edition of fortunes-zh, a package under
GPL-3.0-or-later, whose terms the Chinese articles therefore keep.  The World
English Bible is in the public domain; its typography changed here, the passages
are not called by its name, as its publisher asks.  The code tables are only read to check
the texts.  Details: assets/SOURCES.md.

The output depends on nothing but these packages: running the script again on
the same package versions gives the same files byte for byte.  The script
clears the three folders first, so they hold nothing but what it makes.

    python3 tools/make_articles.py [--five-table PATH]

--five-table names a built five-stroke table (code/fiveCode.txt); every
character of the five-stroke articles is then also looked up in it the way
the article window does, through the block index.  Without the option the
table in assets/code/ is used when it exists.
"""

import argparse
import bz2
import re
import string
import sys
import unicodedata
from pathlib import Path

sys.dont_write_bytecode = True  # leave no cache folder among the tools
sys.path.insert(0, str(Path(__file__).resolve().parent))
from text_assets import require_diatheke, source_length, web_chapter, write_gbk  # noqa: E402

ROOT = Path(__file__).resolve().parent.parent
ASSETS = ROOT / "assets"

FORTUNES_CHINESE = Path("/usr/share/games/fortunes/chinese")
FORTUNES_TANG = Path("/usr/share/games/fortunes/tang300")
WUBI_DICT = Path("/usr/share/rime-data/wubi86.dict.yaml")
PINYIN_DICT = Path("/usr/share/rime-data/pinyin_simp.dict.yaml")
UNIHAN_READINGS = Path("/usr/share/unicode/Unihan_Readings.txt.bz2")

MAX_CHARS = 3000  # the article window warns above this
TARGET_CHARS = 2400  # what a file is filled up to when passages are grouped

CN_DIGITS = "零一二三四五六七八九"

ANALECTS_BOOKS = [
    "学而", "为政", "八佾", "里仁", "公冶长", "雍也", "述而", "泰伯", "子罕", "乡党",
    "先进", "颜渊", "子路", "宪问", "卫灵公", "季氏", "阳货", "微子", "子张", "尧曰",
]
# Books whose first chapter carries no book name in its signature are found
# by the words the chapter (and so the book's name) begins with.
ANALECTS_OPENERS = {
    "乡党": "孔子于乡党",
    "先进": "子曰：“先进于礼乐",
    "子路": "子路问政",
    "微子": "微子去之",
}
# Zhu Xi's prefaces, signed 《论语》 but not part of the Analects.
ANALECTS_NOT_TEXT = {"序说", "孟子法"}

# The first poem of each part of the anthology, in the order of tang300.
TANG_PARTS = [
    ("感遇·其一", "五言古诗"),
    ("登幽州台歌", "七言古诗"),
    ("经邹鲁祭孔子而叹之", "五言律诗"),
    ("黄鹤楼", "七言律诗"),
    ("鹿柴", "五言绝句"),
    ("回乡偶书", "七言绝句"),
]

# World English Bible passages of the English articles: file name, chapters.
# Chosen for prose and verse with few characters that English typing skips
# (quotes, colons, semicolons, digits).
ENGLISH_ARTICLES = [
    ("Psalms 1, 23, 67, 100 and 121", [("Psalms", 1), ("Psalms", 23), ("Psalms", 67),
                                        ("Psalms", 100), ("Psalms", 121)]),
    ("Psalms 19 and 46", [("Psalms", 19), ("Psalms", 46)]),
    ("Psalm 103", [("Psalms", 103)]),
    ("Psalm 104", [("Psalms", 104)]),
    ("Psalm 145", [("Psalms", 145)]),
    ("Proverbs 10", [("Proverbs", 10)]),
    ("Ecclesiastes 3", [("Ecclesiastes", 3)]),
    ("1 Corinthians 13", [("I Corinthians", 13)]),
    ("Ephesians 3", [("Ephesians", 3)]),
    ("Philippians 4", [("Philippians", 4)]),
    ("James 3", [("James", 3)]),
]
ENGLISH_TYPED = set(" ,.abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ")


def is_han(ch: str) -> bool:
    return unicodedata.name(ch, "").startswith("CJK ") and unicodedata.category(ch) == "Lo"


def in_gb2312(ch: str) -> bool:
    try:
        ch.encode("gb2312")
        return True
    except UnicodeEncodeError:
        return False


def in_gbk(ch: str) -> bool:
    try:
        ch.encode("gbk")
        return True
    except UnicodeEncodeError:
        return False


def cn_number(n: int) -> str:
    """1..99 in Chinese numerals: 一, 十, 十一, 二十, 八十一."""
    tens, ones = divmod(n, 10)
    text = "" if tens == 0 else ("十" if tens == 1 else CN_DIGITS[tens] + "十")
    return text + (CN_DIGITS[ones] if ones else "") if n else CN_DIGITS[0]


def fortune_entries(path: Path) -> list[list[str]]:
    """The entries of a fortune file as lists of lines, colour escapes removed."""
    text = path.read_text(encoding="utf-8")
    text = re.sub(r"\x1b\[[0-9;]*m", "", text)
    entries, current = [], []
    for line in text.split("\n"):
        if line == "%":
            entries.append(current)
            current = []
        else:
            current.append(line)
    if any(line.strip() for line in current):
        entries.append(current)
    return entries


def join_wrapped(lines: list[str]) -> list[str]:
    """The fortune file wraps long speeches onto lines indented under the
    opening quote; such a line continues the line before it."""
    out = []
    for line in lines:
        stripped = line.strip()
        if not stripped:
            continue
        if line[:1].isspace() and out:
            out[-1] += stripped
        else:
            out.append(stripped)
    return out


# The fortune file writes a character that its encoding lacked as a
# description: "(革享)", "(上兆下鼓)", "□〔峻（去‘山’换‘血’）〕ｚｕｉ１".  A passage with
# such a stand-in is left out like one with a character outside GB2312.
PLACEHOLDER_MARKS = (
    set("□()（）〔〕")
    | set(string.ascii_letters + string.digits)
    | {chr(ord(c) + 0xFEE0) for c in string.ascii_letters + string.digits}  # full width
)


def tidy_classical(line: str) -> str:
    """Drops the reading notes that follow a rare character, 蘧(qu2), and the
    stray blanks of the fortune file."""
    line = re.sub(r"\([a-z]+[1-5]\)", "", line)
    return line.replace(" ", "").replace("\u3000", "")


# ---------------------------------------------------------------- readings


def load_pinyin_chars() -> set[str]:
    chars = set()
    in_body = False
    for line in PINYIN_DICT.read_text(encoding="utf-8").splitlines():
        if line == "...":
            in_body = True
            continue
        if not in_body or not line or line.startswith("#"):
            continue
        text = line.split("\t", 1)[0]
        if len(text) == 1:
            chars.add(text)
    return chars


def load_unihan_chars() -> set[str]:
    chars = set()
    with bz2.open(UNIHAN_READINGS, "rt", encoding="utf-8") as f:
        for line in f:
            parts = line.rstrip("\n").split("\t")
            if len(parts) == 3 and parts[1] in ("kTGHZ2013", "kXHC1983", "kMandarin"):
                chars.add(chr(int(parts[0][2:], 16)))
    return chars


def load_wubi_chars() -> set[str]:
    """Characters that the shipped five-stroke table holds: a row of wubi86
    whose code has no z and whose text GBK can encode."""
    chars = set()
    in_body = False
    for line in WUBI_DICT.read_text(encoding="utf-8").splitlines():
        if line == "...":
            in_body = True
            continue
        if not in_body or not line or line.startswith("#"):
            continue
        parts = line.split("\t")
        if len(parts) < 2 or len(parts[0]) != 1 or "z" in parts[1]:
            continue
        if in_gbk(parts[0]):
            chars.add(parts[0])
    return chars


# ---------------------------------------------------------------- grouping


def group_passages(
    passages: list[list[str]], target: int = TARGET_CHARS, reserve: int = 0
) -> list[list[int]]:
    """Splits passages (each a list of lines, kept whole) into runs of
    consecutive passages: as few runs as keep each near the target size, and
    the largest run as small as the passages allow.  A run is never more
    than MAX_CHARS - reserve characters with blank lines between passages."""
    limit = MAX_CHARS - reserve
    sizes = [source_length(p) + 2 for p in passages]  # with the line break after it
    if max(sizes) - 2 > limit:
        raise SystemExit(f"a passage of {max(sizes) - 2} characters does not fit in an article")
    n = len(sizes)
    prefix = [0]
    for size in sizes:
        prefix.append(prefix[-1] + size)

    def run(i: int, j: int) -> int:  # passages i..j-1, blank lines between
        return prefix[j] - prefix[i] + 2 * (j - i - 1) - 2

    files = max(1, -(-run(0, n) // target))
    while True:
        # best[k][j]: the smallest largest run when passages 0..j-1 make k runs
        best = [[None] * (n + 1) for _ in range(files + 1)]
        cut = [[0] * (n + 1) for _ in range(files + 1)]
        best[0][0] = 0
        for k in range(1, files + 1):
            for j in range(k, n + 1):
                for i in range(k - 1, j):
                    if best[k - 1][i] is None:
                        continue
                    worst = max(best[k - 1][i], run(i, j))
                    if best[k][j] is None or worst < best[k][j]:
                        best[k][j], cut[k][j] = worst, i
        if best[files][n] is not None and best[files][n] <= limit:
            groups, j = [], n
            for k in range(files, 0, -1):
                i = cut[k][j]
                groups.append(list(range(i, j)))
                j = i
            return groups[::-1]
        files += 1


def joined(passages: list[list[str]]) -> list[str]:
    lines = []
    for p in passages:
        if lines:
            lines.append("")
        lines.extend(p)
    return lines


def joined_length(passages: list[list[str]]) -> int:
    return source_length(joined(passages))


# ---------------------------------------------------------------- Spellfile


def classical_entries() -> tuple[list[list[str]], list[tuple[str, list[str]]]]:
    """The Daodejing chapters, and the Analects chapters with their books."""
    daodejing, analects = [], []
    signature = re.compile(r"^\s*--\s*《(道德经|论语)》(.*?)\s*$")
    for entry in fortune_entries(FORTUNES_CHINESE):
        lines = [line for line in entry if line.strip()]
        if not lines:
            continue
        m = signature.match(lines[-1])
        if not m:
            continue
        work, tag = m.group(1), m.group(2)
        # An inner "-- 乡党第十" repeats where the passage stands; it is no text.
        body = join_wrapped([line for line in lines[:-1] if not line.lstrip().startswith("--")])
        body = [tidy_classical(line) for line in body]
        if work == "道德经":
            if tag:
                raise SystemExit(f"fortunes-zh: unexpected Daodejing signature {lines[-1]!r}")
            daodejing.append(body)
        elif tag not in ANALECTS_NOT_TEXT:
            if tag and tag not in ANALECTS_BOOKS:
                raise SystemExit(f"fortunes-zh: unknown Analects book {tag!r}")
            analects.append((tag, body))

    # The Daodejing entries are its 81 chapters in order.
    checks = {1: "道，可道", 8: "上善若水", 33: "知人者智", 80: "小邦寡民", 81: "信言不美"}
    if len(daodejing) != 81 or any(
        not daodejing[n - 1][0].startswith(s) for n, s in checks.items()
    ):
        raise SystemExit("fortunes-zh: the Daodejing entries are not its 81 chapters in order")

    # The Analects entries follow the book order; the first chapter of a
    # book is signed with the book's name or known by its opening words.
    books, current = [], None
    for tag, body in analects:
        start = tag or next(
            (b for b, w in ANALECTS_OPENERS.items() if body[0].startswith(w)), None
        )
        if start and start != current:
            if start in [b for b, _ in books]:
                raise SystemExit(f"fortunes-zh: Analects book {start} starts twice")
            current = start
            books.append((current, []))
        if current is None:
            raise SystemExit("fortunes-zh: Analects chapter before the first book")
        books[-1][1].append(body)
    if [b for b, _ in books] != ANALECTS_BOOKS:
        raise SystemExit(f"fortunes-zh: Analects books out of order: {[b for b, _ in books]}")
    return daodejing, [(b, ch) for b, chapters in books for ch in chapters]


def make_spellfile(report: list[str]) -> None:
    pinyin = load_pinyin_chars()
    unihan = load_unihan_chars()
    daodejing, analects = classical_entries()

    def usable(body: list[str], where: str) -> bool:
        described = sorted({ch for ch in "".join(body) if ch in PLACEHOLDER_MARKS})
        if described:
            report.append(
                f"  left out {where}: a character outside GB2312 written out with {''.join(described)}"
            )
            return False
        bad = sorted({ch for ch in "".join(body) if not in_gb2312(ch)})
        if bad:
            report.append(f"  left out {where}: not in GB2312: {''.join(bad)}")
            return False
        unread = sorted(
            {ch for ch in "".join(body) if is_han(ch) and ch not in pinyin and ch not in unihan}
        )
        if unread:
            report.append(f"  left out {where}: no pinyin reading: {''.join(unread)}")
            return False
        return True

    folder = ASSETS / "Spellfile"
    clear_folder(folder)
    written = []

    chapters = [
        (n, [f"第{cn_number(n)}章"] + body)
        for n, body in enumerate(daodejing, 1)
        if usable(body, f"道德经 chapter {n}")
    ]
    for part, g in enumerate(group_passages([c[1] for c in chapters]), 1):
        first, last = chapters[g[0]][0], chapters[g[-1]][0]
        lines = joined([chapters[i][1] for i in g])
        written.append((f"道德经{part:02d} 第{first}-{last}章.txt", lines))

    for number, book in enumerate(ANALECTS_BOOKS, 1):
        bodies = []
        for b, body in analects:
            if b == book and usable(body, f"论语 {book}, passage {body[0][:12]}…"):
                bodies.append(body)
        heading = f"{book}第{cn_number(number)}"
        # A book is one article; a book too long for one is cut into parts.
        groups = group_passages(bodies, target=MAX_CHARS, reserve=len(heading) + 10)
        for part, g in enumerate(groups, 1):
            suffix = "" if len(groups) == 1 else f"（{cn_number(part)}）"
            lines = joined([[heading + suffix]] + [bodies[i] for i in g])
            written.append((f"论语{number:02d} {book}{suffix}.txt", lines))

    for name, lines in written:
        write_article(folder / name, lines)
    summarize(report, "Spellfile", written, lambda ch: is_han(ch))
    han = {ch for _, lines in written for ch in "".join(lines) if is_han(ch)}
    assert all(in_gb2312(ch) for _, lines in written for ch in "".join(lines))
    assert all(ch in pinyin or ch in unihan for ch in han)
    from_pinyin = sum(1 for ch in han if ch in pinyin)
    report.append(
        f"  check: every character in GB2312; all {len(han)} distinct Chinese characters have a"
        f" reading ({from_pinyin} in pinyin_simp, {len(han) - from_pinyin} from Unihan only)"
    )


# ---------------------------------------------------------------- wbfile


def tang_poems() -> list[tuple[str, str, list[str]]]:
    poems = []
    for entry in fortune_entries(FORTUNES_TANG):
        lines = [line.strip() for line in entry if line.strip()]
        if not lines:
            continue
        m = re.fullmatch(r"《(.+)》", lines[0])
        if not m or not lines[1].startswith("作者："):
            raise SystemExit(f"fortunes-zh: unexpected poem heading {lines[:2]!r}")
        title = tidy_chinese(m.group(1))
        author = lines[1][len("作者："):].strip()
        body = [tidy_chinese(line) for line in lines[2:]]
        poems.append((title, author, body))
    return poems


def tidy_chinese(line: str) -> str:
    """Chinese punctuation where the poem file has an ASCII mark, and the
    middle dot that GBK holds."""
    line = line.replace("\u30fb", "\u00b7").replace(" ", "")
    return line.replace(",", "，").replace(".", "。")


def make_wbfile(report: list[str], five_table: Path | None) -> None:
    wubi = load_wubi_chars()
    poems = tang_poems()
    titles = [t for t, _, _ in poems]
    starts = []
    for title, part in TANG_PARTS:
        if title not in titles:
            raise SystemExit(f"fortunes-zh: tang300 has no poem {title}")
        starts.append(titles.index(title))
    if starts != sorted(starts) or starts[0] != 0:
        raise SystemExit("fortunes-zh: the parts of tang300 are not in the expected order")

    folder = ASSETS / "wbfile"
    clear_folder(folder)
    written = []
    for k, (_, part) in enumerate(TANG_PARTS):
        stop = starts[k + 1] if k + 1 < len(starts) else len(poems)
        texts = []
        for title, author, body in poems[starts[k]:stop]:
            lines = [f"《{title}》　{author}"] + body
            chars = "".join(lines)
            unencodable = sorted({ch for ch in chars if not in_gbk(ch)})
            uncoded = sorted({ch for ch in chars if is_han(ch) and ch not in wubi})
            if unencodable or uncoded:
                report.append(
                    f"  left out 《{title}》: no five-stroke code for {''.join(uncoded + unencodable)}"
                )
                continue
            texts.append(lines)
        for n, g in enumerate(group_passages(texts), 1):
            written.append((f"{part}{n:02d}.txt", joined([texts[i] for i in g])))

    for name, lines in written:
        write_article(folder / name, lines)
    summarize(report, "wbfile", written, lambda ch: is_han(ch))
    han = {ch for _, lines in written for ch in "".join(lines) if is_han(ch)}
    assert all(ch in wubi for ch in han)
    report.append(
        f"  check: all {len(han)} distinct Chinese characters have a wubi 86 code without z"
    )
    if five_table is None:
        default = ASSETS / "code" / "fiveCode.txt"
        five_table = default if default.exists() else None
    if five_table is not None:
        check_five_lookup(report, five_table, han)
    else:
        report.append("  (no built five-stroke table found: lookup through the block index not checked)")


def ansi_sum(text: str) -> int:
    total = 0
    for ch in text:
        b = ch.encode("gbk")
        total += b[0] if len(b) == 1 else (b[0] * 256 + b[1]) - 65536
    return total


def check_five_lookup(report: list[str], table: Path, chars: set[str]) -> None:
    """Looks every character up as the article window does: the block of 400
    entries whose bounding sums hold the character's sum, and that block only."""
    texts, sums = [], []
    data = table.read_bytes().decode("gbk")
    for line in re.split(r"\r\n|\r", data):
        fields = line.split(":")
        if len(fields) < 3:
            continue
        m = re.match(r"\s*[-+]?\d+", fields[2])
        texts.append(fields[1])
        sums.append(int(m.group(0)) if m else 0)
    if not texts:
        report.append(f"  {table}: no entries, lookup not checked")
        return
    blocks = [(sums[i], i) for i in range(0, len(texts), 400)]
    blocks.append((sums[-1], len(texts) - 1))
    missed = []
    for ch in sorted(chars):
        w = ansi_sum(ch)
        j = next((j for j in range(len(blocks) - 1)
                  if blocks[j][0] >= w >= blocks[j + 1][0]), None)
        if j is None or ch not in texts[blocks[j][1]:blocks[j + 1][1] + 1]:
            missed.append(ch)
    if missed:
        report.append(f"  WARNING: {table} does not give a code for: {''.join(missed)}")
    else:
        report.append(f"  check: {table} gives every character its code through the block index")


# ---------------------------------------------------------------- Englishfile


def make_englishfile(report: list[str]) -> None:
    folder = ASSETS / "Englishfile"
    clear_folder(folder)
    written = []
    for name, chapters in ENGLISH_ARTICLES:
        lines = joined([web_chapter(book, chapter) for book, chapter in chapters])
        written.append((f"{name}.txt", lines))
    for name, lines in written:
        write_article(folder / name, lines)
    summarize(report, "Englishfile", written, lambda ch: ch.isascii() and ch.isalpha())
    skipped = sum(1 for _, lines in written for ch in "".join(lines) if ch not in ENGLISH_TYPED)
    typed = sum(1 for _, lines in written for ch in "".join(lines) if ch in ENGLISH_TYPED)
    report.append(
        f"  check: {typed} characters typed in English codes, {skipped} skipped"
        f" ({100 * skipped / (typed + skipped):.2f} %: quotes, colons, semicolons and the like)"
    )


# ---------------------------------------------------------------- output


def clear_folder(folder: Path) -> None:
    folder.mkdir(parents=True, exist_ok=True)
    for old in folder.iterdir():
        if old.is_file():
            old.unlink()


def write_article(path: Path, lines: list[str]) -> None:
    length = source_length(lines)
    if length > MAX_CHARS:
        raise SystemExit(f"{path.name}: {length} characters, more than {MAX_CHARS}")
    write_gbk(path, lines)
    back = path.read_bytes().decode("gbk")
    assert back == "".join(line + "\r\n" for line in lines)


def summarize(report, folder, written, counted) -> None:
    total = sum(source_length(lines) for _, lines in written)
    report.append(f"{folder}/: {len(written)} files, {total} characters")
    for name, lines in written:
        text = "".join(lines)
        report.append(
            f"  {name}: {source_length(lines)} characters, {sum(map(counted, text))}"
            f" {'letters' if folder == 'Englishfile' else 'Chinese characters'}, {len(lines)} lines"
        )


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--five-table", type=Path, help="a built code/fiveCode.txt to check against")
    args = parser.parse_args()
    for path in (FORTUNES_CHINESE, FORTUNES_TANG, WUBI_DICT, PINYIN_DICT, UNIHAN_READINGS):
        if not path.exists():
            raise SystemExit(f"missing {path}: install the Debian package that provides it")
    require_diatheke()
    report: list[str] = []
    make_spellfile(report)
    make_wbfile(report, args.five_table)
    make_englishfile(report)
    print("\n".join(report))


if __name__ == "__main__":
    main()
