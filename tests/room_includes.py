#!/usr/bin/env python3
"""Checks that each room of a folder includes only what its README.md says it
may use.  A room is a folder directly under FOLDER; its README.md holds one
line

    May use: model, toolkit, editor/text, editor/document/session.h

naming folders of the source tree (a layer such as model, or another room
such as editor/text) and single headers (a room above it reached through one
header only).  A room always uses itself.  Every #include "..." of a .h or
.cpp file in the room that names a file of the source tree must lie in the
room or in an entry of that line.  Prints each include that does not, with
its file, line and what the room may use, and exits 1 when there is one, or
when a room has no such line, names what does not exist, or a source file
lies outside every room.

    room_includes.py SOURCE_ROOT FOLDER
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
MAY_USE = re.compile(r"^May use:(.*)$")
SOURCES = (".h", ".cpp")


def may_use(root, room):
    """The entries of the room's "May use:" line, or an error text."""
    readme = os.path.join(root, room, "README.md")
    if not os.path.isfile(readme):
        return None, f"{room}/README.md: missing (it says what {room} may use)"
    with open(readme, encoding="utf-8") as f:
        lines = [m.group(1) for m in (MAY_USE.match(line.rstrip("\n")) for line in f) if m]
    if len(lines) != 1:
        return None, f'{room}/README.md: needs one line "May use: ..." (found {len(lines)})'
    entries = [e.strip() for e in lines[0].split(",") if e.strip()]
    for e in entries:
        if not os.path.exists(os.path.join(root, e)):
            return None, f"{room}/README.md: may use {e}, which does not exist"
    return entries, None


def allowed(include, room, entries):
    if include.startswith(room + "/"):
        return True
    return any(include == e or include.startswith(e.rstrip("/") + "/") for e in entries)


def main():
    if len(sys.argv) != 3:
        print(__doc__.strip().splitlines()[-1].strip())
        return 2
    root, folder = sys.argv[1], sys.argv[2].strip("/")
    base = os.path.join(root, folder)
    if not os.path.isdir(base):
        print(f"{base}: no such folder: nothing was checked")
        return 1
    problems, checked, rooms = [], 0, 0
    for name in sorted(os.listdir(base)):
        if os.path.isfile(os.path.join(base, name)) and name.endswith(SOURCES):
            problems.append(f"{folder}/{name}: lies in no room of {folder}/")
    for name in sorted(os.listdir(base)):
        room = f"{folder}/{name}"
        if not os.path.isdir(os.path.join(root, room)):
            continue
        rooms += 1
        entries, error = may_use(root, room)
        if error:
            problems.append(error)
            continue
        for here, _, files in sorted(os.walk(os.path.join(root, room))):
            for file in sorted(files):
                if not file.endswith(SOURCES):
                    continue
                path = os.path.join(here, file)
                shown = os.path.relpath(path, root)
                with open(path, encoding="utf-8") as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if not m:
                            continue
                        include = m.group(1)
                        # Only the tree's own files: a library's header is the build's business.
                        if not os.path.isfile(os.path.join(root, include)):
                            continue
                        checked += 1
                        if not allowed(include, room, entries):
                            problems.append(f'{shown}:{number}: #include "{include}"  '
                                            f'({room} may use: {", ".join(entries)})')
    for p in problems:
        print(p)
    if rooms == 0:
        print(f"no room under {folder}/: nothing was checked")
        return 1
    print(f"{rooms} rooms of {folder}/, {checked} includes of the tree, {len(problems)} outside what a room may use")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
