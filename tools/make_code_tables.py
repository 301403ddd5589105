#!/usr/bin/env python3
"""Makes the shipped code tables assets/code/SpellCode.txt and assets/code/fiveCode.txt.

Needs Python 3 and the Debian packages rime-data-wubi, rime-data-pinyin-simp and unicode-data
(apt-get install rime-data-wubi rime-data-pinyin-simp unicode-data). They are inputs of this
developer tool only, not of the build.

    python3 tools/make_code_tables.py [output folder, default assets/code]

SpellCode.txt: the Ziranma shuangpin codes of the 6,763 GB2312 characters, most frequent first,
every reading of a character as one alternative code, its most frequent reading first. Readings
and frequencies come from pinyin_simp; the few characters it lacks take their readings from
Unihan (kTGHZ2013, else kXHC1983, else kMandarin).

fiveCode.txt: the wubi 86 codes of every single character that GBK encodes, then words of two to
four characters by weight, at most 80,000 entries in all; all codes of a text in one field,
shortest first, then by weight, but a word of characters that all have codes takes the one code
that the wubi 86 word rule gives from their full codes (the source gives a few words codes that
break the rule; words such as T恤 keep theirs); sorted by the text's sum of GBK values, largest
first, equal sums by weight. Codes holding a "z" (wildcards, symbols) are left out.

Both files are GBK with CR LF after every line. The licence texts of the sources are written
beside them.
"""

import bz2
import collections
import pathlib
import shutil
import sys
import unicodedata

RIME = pathlib.Path("/usr/share/rime-data")
UNIHAN_READINGS = pathlib.Path("/usr/share/unicode/Unihan_Readings.txt.bz2")
LICENCES = pathlib.Path("/usr/share/common-licenses")
DEBIAN_DOC = pathlib.Path("/usr/share/doc")

# The practice program takes at most 80,000 five-stroke entries; the shipped table leaves room for
# a thousand words that learners add with the editor before that limit is reached.
MAX_FIVE_ENTRIES = 79000

# Ziranma shuangpin.
INITIALS = {"zh": "v", "ch": "i", "sh": "u"}
PLAIN_INITIALS = set("bpmfdtnlgkhjqxrzcsyw")
FINALS = {
    "iu": "q", "ia": "w", "ua": "w", "uan": "r", "van": "r", "ue": "t", "ve": "t",
    "ing": "y", "uai": "y", "uo": "o", "un": "p", "vn": "p", "ong": "s", "iong": "s",
    "iang": "d", "uang": "d", "en": "f", "eng": "g", "ang": "h", "ian": "m", "an": "j",
    "iao": "c", "ao": "k", "ai": "l", "ei": "z", "ie": "x", "ui": "v", "v": "v", "ou": "b",
    "in": "n", "a": "a", "o": "o", "e": "e", "i": "i", "u": "u",
}
NO_INITIAL = {
    "a": "aa", "o": "oo", "e": "ee", "ang": "ah", "eng": "eg",
    "ai": "ai", "an": "an", "ao": "ao", "ei": "ei", "en": "en", "er": "er", "ou": "ou",
}


def shuangpin(syllable):
    """The two-letter code of a toneless pinyin syllable (ü written v), or None outside the scheme
    (m, n, ng, hm and the like)."""
    if syllable in NO_INITIAL:
        return NO_INITIAL[syllable]
    initial = syllable[:2] if syllable[:2] in INITIALS else syllable[:1]
    final = syllable[len(initial):]
    key = INITIALS.get(initial) or (initial if initial in PLAIN_INITIALS else None)
    if key is None or final not in FINALS:
        return None
    return key + FINALS[final]


def toneless(reading):
    """A Unihan reading (zhōng, lǜ, ê) as a toneless syllable with ü written v."""
    reading = unicodedata.normalize("NFD", reading.lower()).replace("u\u0308", "v")
    return "".join(c for c in reading if not unicodedata.combining(c))


def gb2312_characters():
    """The 6,763 characters of GB2312, in code order."""
    characters = []
    for lead in range(0xB0, 0xF8):
        for trail in range(0xA1, 0xFF):
            if lead == 0xD7 and trail >= 0xFA:
                continue
            characters.append(bytes([lead, trail]).decode("gb2312"))
    return characters


def rime_rows(name):
    """The (text, code, weight) rows of a Rime dictionary, in file order."""
    in_body = False
    with open(RIME / name, encoding="utf-8") as source:
        for line in source:
            line = line.rstrip("\n")
            if line == "...":
                in_body = True
                continue
            if not in_body or not line or line.startswith("#"):
                continue
            columns = line.split("\t")
            weight = float(columns[2]) if len(columns) > 2 and columns[2] else 0.0
            yield columns[0], columns[1], weight


def unihan_readings(wanted):
    """Readings of the characters in `wanted` from Unihan: kTGHZ2013, else kXHC1983, else kMandarin."""
    fields = {}
    with bz2.open(UNIHAN_READINGS, "rt", encoding="utf-8") as source:
        for line in source:
            if line.startswith("#") or not line.strip():
                continue
            point, field, value = line.rstrip("\n").split("\t")
            character = chr(int(point[2:], 16))
            if character in wanted:
                fields.setdefault(character, {})[field] = value
    readings = {}
    for character, found in fields.items():
        for field in ("kTGHZ2013", "kXHC1983", "kMandarin"):
            if field not in found:
                continue
            values = []
            for entry in found[field].split():
                values.extend(entry.split(":")[-1].split(","))
            readings[character] = [toneless(value) for value in values]
            break
    return readings


def spell_table():
    characters = gb2312_characters()
    gb2312 = set(characters)
    weights = collections.defaultdict(lambda: collections.defaultdict(float))
    for text, code, weight in rime_rows("pinyin_simp.dict.yaml"):
        if text in gb2312:
            weights[text][code] = max(weights[text][code], weight)
    lacking = {c for c in characters if c not in weights}
    for character, readings in unihan_readings(lacking).items():
        for syllable in readings:
            weights[character].setdefault(syllable, 0.0)

    lines = []
    for position, character in enumerate(characters):
        readings = sorted(weights[character].items(), key=lambda item: (-item[1], item[0]))
        codes = []
        for syllable, _ in readings:
            code = shuangpin(syllable)
            if code and code not in codes:
                codes.append(code)
        if not codes:
            sys.exit(f"no shuangpin code for {character}: readings {readings}")
        frequency = sum(weights[character].values())
        lines.append((-frequency, position, "|" + "|".join(codes) + "|:" + character))
    lines.sort()
    return [line for _, _, line in lines]


def ansi_sum(text):
    """The sum of the text's GBK values, two-byte characters read as signed 16-bit numbers."""
    data = text.encode("gbk")
    total, i = 0, 0
    while i < len(data):
        if 0x81 <= data[i] <= 0xFE and i + 1 < len(data):
            value = data[i] << 8 | data[i + 1]
            total += value - 0x10000 if value >= 0x8000 else value
            i += 2
        else:
            total += data[i]
            i += 1
    return total


def gbk_encodes(text):
    try:
        return text.encode("gbk").decode("gbk") == text
    except UnicodeError:
        return False


def five_table():
    codes = {}  # text -> {code: weight}, in order of first appearance
    for text, code, weight in rime_rows("wubi86.dict.yaml"):
        if "z" in code or not 1 <= len(text) <= 4 or not gbk_encodes(text):
            continue
        if any(c in text for c in ":|\r\n"):
            continue
        known = codes.setdefault(text, {})
        known[code] = max(known.get(code, weight), weight)

    order = {text: position for position, text in enumerate(codes)}
    weight = {text: max(found.values()) for text, found in codes.items()}
    singles = [text for text in codes if len(text) == 1]
    words = sorted((text for text in codes if len(text) > 1), key=lambda t: (-weight[t], order[t]))
    chosen = singles + words[: MAX_FIVE_ENTRIES - len(singles)]
    chosen.sort(key=lambda t: (-ansi_sum(t), -weight[t], order[t]))

    fields = {text: merged_codes(found) for text, found in codes.items()}
    for text in words:
        if all(character in fields for character in text):
            fields[text] = [word_code([full_code(fields[character]) for character in text])]

    return [f"|{'|'.join(fields[text])}|:{text}:{ansi_sum(text)}" for text in chosen]


def merged_codes(found):
    """All codes of a text in the order of its field: shortest first, then by weight."""
    ordered = sorted(found.items(), key=lambda item: (len(item[0]), -item[1], item[0]))
    return [code for code, _ in ordered]


def full_code(codes):
    """A character's full code among its codes (in field order): the longest, and of several
    longest the first, the most frequent. Short codes drop letters, so only the full code gives
    the first letters that the word rule takes."""
    longest = max(len(code) for code in codes)
    return next(code for code in codes if len(code) == longest)


def word_code(full_codes):
    """The wubi 86 code of a word from the full codes of its characters: of two characters the
    first two letters of each; of three the first letter of the first two and the first two of the
    last; of four or more the first letter of the first three and of the last."""
    if len(full_codes) == 2:
        return full_codes[0][:2] + full_codes[1][:2]
    if len(full_codes) == 3:
        return full_codes[0][:1] + full_codes[1][:1] + full_codes[2][:2]
    return "".join(code[:1] for code in full_codes[:3]) + full_codes[-1][:1]


def write_table(path, lines):
    with open(path, "wb") as out:
        for line in lines:
            out.write(line.encode("gbk") + b"\r\n")
    print(f"{path}: {len(lines)} lines")


NOTICE = """\
Sources of the code tables in this folder

Both tables are made by tools/make_code_tables.py from Debian's data packages. They are derived
works: the files below were selected, merged, re-encoded (GBK, CR LF) and, for SpellCode.txt,
turned from pinyin into Ziranma shuangpin codes; in fiveCode.txt every word whose characters have
codes takes the code that the wubi 86 word rule gives from them, where the source has others.

fiveCode.txt
  From wubi86.dict.yaml of rime-data-wubi (upstream rime-wubi), copyright GONG Chen
  <chen.sst@gmail.com> and Yu Yuwei <acevery@gmail.com>; derived from ibus-table, based on the
  original work of Wang Yongmin (public domain). Licence: GNU Lesser General Public License,
  version 3 (LGPL-3, which incorporates GPL-3; both texts are beside this notice).

SpellCode.txt
  Readings and frequencies from pinyin_simp.dict.yaml of rime-data-pinyin-simp (upstream
  rime-pinyin-simp), copyright GONG Chen <chen.sst@gmail.com>, derived from the Android Pinyin
  IME. Licence: Apache License, version 2.0 (Apache-2.0, beside this notice).
  Readings of the characters that file lacks from Unihan_Readings.txt of unicode-data, copyright
  Unicode, Inc., under the Unicode licence (Unicode-License, beside this notice).
"""


def write_licences(folder):
    (folder / "NOTICE").write_text(NOTICE, encoding="utf-8")
    for name in ("LGPL-3", "GPL-3", "Apache-2.0"):
        shutil.copyfile(LICENCES / name, folder / name)
    shutil.copyfile(DEBIAN_DOC / "unicode-data" / "copyright", folder / "Unicode-License")


def main():
    folder = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "assets/code")
    folder.mkdir(parents=True, exist_ok=True)
    write_table(folder / "SpellCode.txt", spell_table())
    write_table(folder / "fiveCode.txt", five_table())
    write_licences(folder)


if __name__ == "__main__":
    main()
