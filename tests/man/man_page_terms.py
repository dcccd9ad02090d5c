#!/usr/bin/env python3
"""Every menu title and item and every key of the help screen appears in the
manual page qxledit(6), under its Swedish name and its English one (from
po/en.po) where the two differ.

Usage: man_page_terms.py DUMP_PROGRAM MAN_PAGE EN_PO
DUMP_PROGRAM prints the program's own tables (menu_keys_dump.cpp); the page
is rendered by groff as a reader sees it, lines joined.
"""
import re
import subprocess
import sys


def po_catalog(path):
    """msgid -> msgstr of a PO file (single and continued lines)."""
    catalog = {}
    key = None
    field = None
    parts = {"msgid": [], "msgstr": []}

    def flush():
        if key is not None:
            msgid = "".join(parts["msgid"])
            msgstr = "".join(parts["msgstr"])
            if msgid and msgstr:
                catalog[msgid] = msgstr

    def unquote(s):
        return bytes(s[1:-1], "utf-8").decode("unicode_escape").encode("latin-1").decode("utf-8")

    for raw in open(path, encoding="utf-8"):
        line = raw.strip()
        if line.startswith("msgid "):
            flush()
            key = True
            parts = {"msgid": [unquote(line[6:])], "msgstr": []}
            field = "msgid"
        elif line.startswith("msgstr "):
            field = "msgstr"
            parts["msgstr"].append(unquote(line[7:]))
        elif line.startswith('"') and field:
            parts[field].append(unquote(line))
        elif not line or line.startswith("#"):
            field = None if not line else field
    flush()
    return catalog


def rendered(page):
    text = subprocess.run(
        ["groff", "-man", "-Tutf8", "-rLL=4000n", "-rHY=0", "-P-cbou", page],
        check=True, capture_output=True, text=True).stdout
    # groff prints - as a hyphen and \- as a minus sign; a reader types both
    # as "-".
    text = text.replace("\u2010", "-").replace("\u2212", "-")
    return re.sub(r"\s+", " ", text)


def main():
    dump, page, po = sys.argv[1:4]
    lines = subprocess.run([dump], check=True, capture_output=True, text=True).stdout.splitlines()
    catalog = po_catalog(po)
    text = rendered(page)
    missing = []
    checked = 0
    for line in dict.fromkeys(lines):  # a key listed in several groups once
        kind, swedish = line.split("\t", 1)
        if kind == "heading":
            continue
        english = catalog.get(swedish)
        if english is None:
            missing.append(f"{kind} \"{swedish}\" has no English text in {po}")
            continue
        for name in {swedish, english}:
            checked += 1
            if name not in text:
                missing.append(f"{kind} \"{swedish}\": \"{name}\" is not in {page}")
    if not lines:
        missing.append(f"{dump} printed nothing")
    for m in missing:
        print("FAIL: " + m)
    if missing:
        sys.exit(1)
    print(f"PASS: {checked} names of {len(lines)} menu and help lines are in the page")


if __name__ == "__main__":
    main()
