#!/usr/bin/env python3
"""Writes the emoji picker's table from the Unicode emoji list (Debian's unicode-data package).

Usage: make_emoji_table.py [/usr/share/unicode/emoji/emoji-test.txt] > emoji_table.txt

One line per picker category, in the picker's order: the category's name, a tab, then its
emojis separated by spaces. Only fully-qualified emojis up to Emoji 14.0 (what current desktop
fonts draw), without the skin-tone variants, which the picker does not offer.
"""
import re
import sys

CATEGORIES = ["smileys", "animals", "food", "activities", "places", "objects", "symbols", "flags"]
GROUPS = {
    "Smileys & Emotion": "smileys",
    "People & Body": "smileys",
    "Animals & Nature": "animals",
    "Food & Drink": "food",
    "Activities": "activities",
    "Travel & Places": "places",
    "Objects": "objects",
    "Symbols": "symbols",
    "Flags": "flags",
}
SKIN_TONES = {0x1F3FB, 0x1F3FC, 0x1F3FD, 0x1F3FE, 0x1F3FF}
LINE = re.compile(r"^([0-9A-F ]+);\s*fully-qualified\s*#\s*\S+\s+E(\d+)\.(\d+)\s")


def main():
    source = sys.argv[1] if len(sys.argv) > 1 else "/usr/share/unicode/emoji/emoji-test.txt"
    table = {name: [] for name in CATEGORIES}
    category = None
    with open(source, encoding="utf-8") as lines:
        for line in lines:
            if line.startswith("# group:"):
                category = GROUPS.get(line.split(":", 1)[1].strip())
                continue
            match = LINE.match(line)
            if not match or category is None:
                continue
            if (int(match.group(2)), int(match.group(3))) > (14, 0):
                continue
            points = [int(code, 16) for code in match.group(1).split()]
            if SKIN_TONES.intersection(points):
                continue
            table[category].append("".join(chr(point) for point in points))
    for name in CATEGORIES:
        sys.stdout.write(name + "\t" + " ".join(table[name]) + "\n")


if __name__ == "__main__":
    main()
