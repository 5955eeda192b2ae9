#!/usr/bin/env python3
"""Writes the Indonesian and English translation sources from texts.tsv.

texts.tsv holds one text a line: id, Indonesian, English, separated by tabs. A line with a
missing language, a duplicate id or an empty id stops the build with the line number.
"""
import sys
from xml.sax.saxutils import escape


def read_texts(path):
    texts, seen = [], set()
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            parts = line.split("\t")
            if len(parts) != 3 or not all(p.strip() for p in parts):
                sys.exit(f"{path}:{number}: expected 'id<TAB>Indonesian<TAB>English'")
            if parts[0] in seen:
                sys.exit(f"{path}:{number}: duplicate id '{parts[0]}'")
            seen.add(parts[0])
            texts.append(parts)
    return texts


def write_ts(path, language, texts, column):
    with open(path, "w", encoding="utf-8") as f:
        f.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        f.write(f'<TS version="2.1" language="{language}">\n<context>\n<name></name>\n')
        for row in texts:
            f.write(f'<message id="{escape(row[0], {chr(34): "&quot;"})}">\n')
            f.write(f"<source>{escape(row[2])}</source>\n")
            f.write(f"<translation>{escape(row[column])}</translation>\n</message>\n")
        f.write("</context>\n</TS>\n")


if __name__ == "__main__":
    source, indonesian, english = sys.argv[1:4]
    rows = read_texts(source)
    write_ts(indonesian, "id_ID", rows, 1)
    write_ts(english, "en_US", rows, 2)
