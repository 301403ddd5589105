#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Makes the shipped code tables assets/code/SpellCode*.txt and assets/code/fiveCode.txt.

Needs Python 3 and the Debian packages rime-data-wubi, rime-data-pinyin-simp and unicode-data
(apt-get install rime-data-wubi rime-data-pinyin-simp unicode-data). They are inputs of this
developer tool only, not of the build.

    python3 tools/make_code_tables.py [output folder, default assets/code]

A shuangpin table for every scheme of codetables/schemes.json, named there ("table"):
SpellCode.txt, the Ziranma shuangpin codes of the 6,763 GB2312 characters, most frequent first,
every reading of a character as one alternative code, its most frequent reading first; the same
characters in the same order with the codes of each other scheme (SpellCode-flypy.txt, …), each
the spelling Rime's speller of the scheme ("rime.base", double_pinyin_<id>) gives the reading,
made from the scheme's keys ("keys"). The readings behind the codes go to
codetables/tests/data/spellreadings.txt for the test that checks every table against Rime's rules.
Readings and frequencies come from pinyin_simp; the few characters it lacks take their readings
from Unihan (kTGHZ2013, else kXHC1983, else kMandarin).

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
import json
import pathlib
import shutil
import sys
import textwrap
import unicodedata

RIME = pathlib.Path("/usr/share/rime-data")
UNIHAN_READINGS = pathlib.Path("/usr/share/unicode/Unihan_Readings.txt.bz2")
LICENCES = pathlib.Path("/usr/share/common-licenses")
DEBIAN_DOC = pathlib.Path("/usr/share/doc")
SOURCE_ROOT = pathlib.Path(__file__).resolve().parent.parent
READINGS_FIXTURE = SOURCE_ROOT / "codetables/tests/data/spellreadings.txt"
SCHEME_TABLE = SOURCE_ROOT / "codetables/schemes.json"

# The practice program takes at most 80,000 five-stroke entries; the shipped table leaves room for
# a thousand words that learners add with the editor before that limit is reached.
MAX_FIVE_ENTRIES = 79000

# The shuangpin schemes, in the order of their table codetables/schemes.json, by Rime's id (the
# settings file and the input method name them so), each with its table file and its keys: the
# keys of zh, ch, sh and the key of every final; a single-letter final a, o, e, i, u, v is its own
# letter unless the scheme says otherwise. Syllables with no initial are written by the scheme's
# own rule (keys.zero_initial, one of ZERO_INITIAL_RULES).
PLAIN_INITIALS = set("bpmfdtnlgkhjqxrzcsyw")
SINGLE_FINALS = {"a": "a", "o": "o", "e": "e", "i": "i", "u": "u", "v": "v"}


def finals(keys):
    """A scheme's finals from {key: "final final ..."}, over the single-letter finals."""
    table = dict(SINGLE_FINALS)
    for key, names in keys.items():
        for name in names.split():
            table[name] = key
    return table


# "doubled" (Ziranma, Xiaohe): a syllable of one letter doubles it; of two letters it is itself; a
# longer one is its first letter and the key of its final (ang ah, eng eg).
def natural_zero_initial(syllable, scheme):
    if len(syllable) == 1:
        return syllable * 2
    if len(syllable) == 2:
        return syllable
    final = scheme["finals"].get(syllable)
    return syllable[0] + final if final else None


# "o" (Microsoft, Intelligent ABC): o stands for the missing initial, then the key of the whole
# final.
def o_zero_initial(syllable, scheme):
    final = scheme["finals"].get(syllable)
    return "o" + final if final else None


# "first_letter" (Pinyin Jiajia): the first letter of the syllable stands for the initial, then
# the key of the whole final (ai as, ou op, er eq).
def first_letter_zero_initial(syllable, scheme):
    final = scheme["finals"].get(syllable)
    return syllable[0] + final if final else None


ZERO_INITIAL_RULES = {
    "doubled": natural_zero_initial,
    "o": o_zero_initial,
    "first_letter": first_letter_zero_initial,
}


def read_schemes(path=SCHEME_TABLE):
    """The schemes of the table, by id, in its order: each with its file, its English name, its
    initials and finals and its rule for syllables with no initial."""
    with open(path, encoding="utf-8") as source:
        rows = json.load(source)["schemes"]
    schemes = {}
    for row in rows:
        keys = row["keys"]
        rule = keys["zero_initial"]
        if rule not in ZERO_INITIAL_RULES:
            sys.exit(f"{path}: {row['id']}: no rule zero_initial {rule!r} "
                     f"(one of {', '.join(ZERO_INITIAL_RULES)})")
        schemes[row["id"]] = {
            "file": row["table"],
            "english": row["english"],
            "initials": dict(keys["initials"]),
            "finals": finals(keys["finals"]),
            "zero_initial": ZERO_INITIAL_RULES[rule],
            "examples": row["examples"],
        }
    return schemes


SCHEMES = read_schemes()
DEFAULT_SCHEME = next(iter(SCHEMES))


def shuangpin(syllable, scheme_id=DEFAULT_SCHEME):
    """The two-letter code of a toneless pinyin syllable (ü written v) in a scheme, or None outside
    the scheme (m, n, ng, hm and the like)."""
    scheme = SCHEMES[scheme_id]
    if syllable[:1] in ("a", "o", "e"):
        return scheme["zero_initial"](syllable, scheme)
    initial = syllable[:2] if syllable[:2] in scheme["initials"] else syllable[:1]
    final = syllable[len(initial):]
    key = scheme["initials"].get(initial) or (initial if initial in PLAIN_INITIALS else None)
    if key is None or final not in scheme["finals"] or final == "er":
        return None
    return key + scheme["finals"][final]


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


def spell_readings():
    """The GB2312 characters, most frequent first, each with its readings, most frequent first."""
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

    ordered = []
    for position, character in enumerate(characters):
        readings = sorted(weights[character].items(), key=lambda item: (-item[1], item[0]))
        frequency = sum(weights[character].values())
        ordered.append((-frequency, position, character, [syllable for syllable, _ in readings]))
    ordered.sort()
    return [(character, syllables) for _, _, character, syllables in ordered]


def spell_table(readings, scheme_id):
    lines = []
    for character, syllables in readings:
        codes = []
        for syllable in syllables:
            code = shuangpin(syllable, scheme_id)
            if code and code not in codes:
                codes.append(code)
        if not codes:
            sys.exit(f"no {scheme_id} code for {character}: readings {syllables}")
        lines.append("|" + "|".join(codes) + "|:" + character)
    return lines


def reading_lines(readings):
    """The syllables behind each character's codes, for the test that checks every scheme's table
    against Rime's spelling rules: "双:shuang"."""
    return [character + ":" + " ".join(s for s in syllables if shuangpin(s))
            for character, syllables in readings]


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
works: the files below were selected, merged, re-encoded (GBK, CR LF) and, for the shuangpin
tables, turned from pinyin into the codes of a shuangpin scheme; in fiveCode.txt every word whose characters have
codes takes the code that the wubi 86 word rule gives from them, where the source has others.

fiveCode.txt
  From wubi86.dict.yaml of rime-data-wubi (upstream rime-wubi), copyright GONG Chen
  <chen.sst@gmail.com> and Yu Yuwei <acevery@gmail.com>; derived from ibus-table, based on the
  original work of Wang Yongmin (public domain). Licence: GNU Lesser General Public License,
  version 3 (LGPL-3, which incorporates GPL-3; both texts are beside this notice).

{shuangpin_tables}
  Readings and frequencies from pinyin_simp.dict.yaml of rime-data-pinyin-simp (upstream
  rime-pinyin-simp), copyright GONG Chen <chen.sst@gmail.com>, derived from the Android Pinyin
  IME. Licence: Apache License, version 2.0 (Apache-2.0, beside this notice).
  Readings of the characters that file lacks from Unihan_Readings.txt of unicode-data, copyright
  Unicode, Inc., under the Unicode licence (Unicode-License, beside this notice).
"""


def notice():
    """The notice, naming the shuangpin table of every scheme."""
    tables = ", ".join(f"{scheme['file']} ({scheme['english']})" for scheme in SCHEMES.values())
    return NOTICE.format(shuangpin_tables=textwrap.fill(tables, width=99, break_on_hyphens=False))


def write_licences(folder):
    (folder / "NOTICE").write_text(notice(), encoding="utf-8")
    for name in ("LGPL-3", "GPL-3", "Apache-2.0"):
        shutil.copyfile(LICENCES / name, folder / name)
    shutil.copyfile(DEBIAN_DOC / "unicode-data" / "copyright", folder / "Unicode-License")


def main():
    folder = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "assets/code")
    folder.mkdir(parents=True, exist_ok=True)
    readings = spell_readings()
    for scheme_id, scheme in SCHEMES.items():
        lines = spell_table(readings, scheme_id)
        for character, code in scheme["examples"].items():
            if f"|{code}|:{character}" not in lines:
                sys.exit(f"{scheme_id}: {character} is not {code} alone, as its examples say")
        write_table(folder / scheme["file"], lines)
    write_table(folder / "fiveCode.txt", five_table())
    write_licences(folder)
    with open(READINGS_FIXTURE, "w", encoding="utf-8", newline="\n") as out:
        out.write("\n".join(reading_lines(readings)) + "\n")
    print(f"{READINGS_FIXTURE}: {len(readings)} lines")


if __name__ == "__main__":
    main()
