#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the seed inputs of the two fuzz targets (run by a developer; the output is committed).

codetables/fuzz/seeds/: stretches cut from the shipped code tables at line ends, and hand-made
code files that sit on the edges of the format: line ends, field counts, sums at the 32-bit
limits, bytes that GBK does not decode cleanly, and the repeat prefixes of fuzz_loaders.cpp.

article/fuzz/seeds/: stretches of the shipped articles and practice texts, and hand-made texts
on the edges of the text readers: UTF-8 with and without its mark, GBK, line ends, letter counts
at the practice reader's bounds.

Usage: tools/make_fuzz_seeds.py   (from anywhere; writes below the source tree)
"""
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
ASSETS = ROOT / "assets"
CRLF = b"\r\n"


def cut_lines(data: bytes, start: int, size: int) -> bytes:
    """About `size` bytes of whole lines from the first line end at or after `start`."""
    if start:
        start = data.index(CRLF, start) + 2
    end = data.find(CRLF, start + size)
    return data[start:] if end < 0 else data[start : end + 2]


def gbk(text: str) -> bytes:
    return text.encode("gbk")


def write(folder: Path, files: dict) -> None:
    folder.mkdir(parents=True, exist_ok=True)
    for old in folder.iterdir():
        old.unlink()
    for name, data in files.items():
        (folder / name).write_bytes(data)


def table_seeds() -> dict:
    five = (ASSETS / "code" / "fiveCode.txt").read_bytes()
    spell = (ASSETS / "code" / "SpellCode.txt").read_bytes()
    line = gbk("|khlg|:中国:-28470") + CRLF
    files = {
        "five_head.txt": cut_lines(five, 0, 4000),
        "five_middle.txt": cut_lines(five, len(five) // 2, 3000),
        "five_words.txt": cut_lines(five, len(five) - 3200, 3000),
        "spell_head.txt": cut_lines(spell, 0, 4000),
        "spell_tail.txt": cut_lines(spell, len(spell) - 2200, 2000),
        # Lines ended by a CR alone, and by an LF alone (which stays in the text).
        "cr_only.txt": cut_lines(five, 0, 600).replace(CRLF, b"\r"),
        "lf_only.txt": cut_lines(spell, 0, 600).replace(CRLF, b"\n"),
        "no_last_line_end.txt": cut_lines(spell, 0, 300)[:-2],
        "sums.txt": CRLF.join(
            b"|a|:" + gbk("啊") + b":" + s
            for s in [
                b"2147483647", b"-2147483648", b"0", b"-0", b"12.5", b"13.5", b"-0.5", b".5",
                b"1e3", b"abc", b"", b" 7", b"+5", b"-", b"--1", b"00000000000000000012",
                b"2147483647.4", b"-2147483648.5",
            ]
        ) + CRLF,
        "sum_overflow.txt": line + b"|a|:" + gbk("啊") + b":2147483648" + CRLF + line,
        "sum_underflow.txt": line + b"|a|:" + gbk("啊") + b":-2147483649" + CRLF + line,
        "fields.txt": CRLF.join(
            [b"", b":", b"::", b":::", b"a", b"|a|:b", b"|a|:b:1:2:3", b":" + gbk("中") + b":5",
             b"|a|::5", b" |a| : b : 5 ", b"\t|a|\t:\tb\t:\t5"]
        ) + CRLF,
        "empty_lines.txt": CRLF * 3 + line + CRLF * 2 + line + b"\r\r\n\n" + line,
        # Bytes that GBK decodes loosely: a lone FF, the euro byte, a lead byte at the end, a
        # four-byte GB18030 sequence, the user-defined area.
        "gbk_loose.txt": b"|a|:\xff:-1" + CRLF + b"|b|:\x80:-2" + CRLF + b"|c|:\x81\x30\x81\x30:-3"
        + CRLF + b"|d|:\xaa\xa1:-4" + CRLF + b"|e|:\xd6",
        "utf8.txt": "|khlg|:中国:-28470\r\n|vs|:中\r\n".encode("utf-8"),
        "deleted.txt": b":" + CRLF + b":" + gbk("中") + b":-9000" + CRLF + line,
        # A repeat prefix (see fuzz_loaders.cpp): a one-line table repeated past a block of 400
        # entries. No seed repeats past the 80,000 entries of the practice load: each run of one
        # takes as long as forty others.
        "repeat_blocks.bin": b"\xf9" + line,
    }
    return files


def text_seeds() -> dict:
    def article(folder: str, size: int) -> bytes:
        first = sorted((ASSETS / folder).iterdir())[0]
        return cut_lines(first.read_bytes(), 0, size)

    files = {
        "spell_article.txt": article("Spellfile", 2500),
        "wb_article.txt": article("wbfile", 2000),
        "english_article.txt": article("Englishfile", 3000),
        "both_hands.txt": article("练习文件/双手并击", 3000),
        "left_hand.txt": article("练习文件/左手练习", 2000),
        "right_hand.txt": article("练习文件/右手练习", 2000),
        "utf8.txt": "\r\n\r\n道可道，非常道。\r\n名可名，非常名。\r\n\r\n无名 abc".encode("utf-8"),
        "utf8_mark.txt": b"\xef\xbb\xbf" + "道可道，非常道。\r\nthe way".encode("utf-8"),
        "mark_only.txt": b"\xef\xbb\xbf",
        # Not UTF-8, so read as GBK: a stray continuation byte, an encoded surrogate.
        "utf8_broken.txt": b"abc\x80def\r\n\xed\xa0\x80ghi\r\n" + gbk("中文hello"),
        "astral.txt": "a\U0001F600b\U00020000cdefg".encode("utf-8"),
        "line_ends.txt": b"a\r\nb\r\r\nc\nd\r\n\r\n\re\r",
        "leading_empty.txt": b"\r\n\r\r\n   \r\nhello world",
        "nul.txt": b"ab\x00cd\x00ef\x00gh",
        "four_letters.txt": b"ABCDE abcd 12345",
        "five_letters.txt": b"abcde",
        "capitals.txt": b"THE QUICK BROWN FOX",
        "gbk_loose.txt": b"\xff\x80abcdef\x81\x30\x81\x30ghij\xd6",
        # 2^15 copies of "a" (see fuzz_texts.cpp): one letter more than the practice reader takes.
        "repeat_letters.bin": b"\xfe" + b"a",
    }
    return files


def main() -> None:
    write(ROOT / "codetables" / "fuzz" / "seeds", table_seeds())
    write(ROOT / "article" / "fuzz" / "seeds", text_seeds())


if __name__ == "__main__":
    main()
