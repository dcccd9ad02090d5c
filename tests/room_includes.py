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

FOLDER/README.md holds one line that puts the rooms in order, lowest first:

    Order: text < views < document < app

Every room is in it once, and a room's "May use:" line names only rooms
below it: a room above it is refused, and so is a room the order leaves
out.  A single header of a room above is let through as a known exception
and printed, so that each one stays in sight until it is moved.

    room_includes.py SOURCE_ROOT FOLDER
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')
MAY_USE = re.compile(r"^May use:(.*)$")
ORDER = re.compile(r"^Order:(.*)$")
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


def room_order(root, folder, rooms):
    """Each room's place in FOLDER/README.md's "Order:" line (the rooms it
    names), and what is wrong with that line."""
    readme = os.path.join(root, folder, "README.md")
    lines = []
    if os.path.isfile(readme):
        with open(readme, encoding="utf-8") as f:
            lines = [m.group(1) for m in (ORDER.match(line.rstrip("\n")) for line in f) if m]
    if len(lines) != 1:
        return {}, [f'{folder}/README.md: needs one line "Order: ROOM < ROOM ..." (found {len(lines)})']
    names = [n.strip() for n in lines[0].split("<")]
    problems = []
    twice = sorted({n for n in names if names.count(n) > 1})
    if twice:
        problems.append(f"{folder}/README.md: the order names {', '.join(twice)} more than once")
    missing = [r for r in rooms if r not in names]
    if missing:
        problems.append(f"{folder}/README.md: the order leaves out {', '.join(missing)}")
    unknown = [n for n in names if n not in rooms]
    if unknown:
        problems.append(f"{folder}/README.md: the order names {', '.join(unknown)}, which is no room")
    return {name: place for place, name in enumerate(names) if name in rooms}, problems


def order_problems(folder, room, entries, order, exceptions):
    """The entries of `room`'s line that name a room above it; a single header
    of one goes to `exceptions` instead."""
    problems = []
    here = order.get(room.split("/", 1)[1])
    if here is None:
        return problems
    for e in entries:
        parts = e.rstrip("/").split("/")
        if parts[0] != folder:
            continue
        if len(parts) < 2:
            problems.append(f"{room}/README.md: may use {e}, every room at once")
            continue
        if parts[1] not in order:
            continue
        if order[parts[1]] <= here:
            continue
        if len(parts) > 2 and os.path.splitext(e)[1] == ".h":
            exceptions.append(f"{room} may use {e}, of a room above it")
        else:
            problems.append(f"{room}/README.md: may use {e}, a room above {room} in the order")
    return problems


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
    checked, rooms = 0, 0
    names = [n for n in sorted(os.listdir(base)) if os.path.isdir(os.path.join(base, n))]
    order, problems = room_order(root, folder, names)
    for name in sorted(os.listdir(base)):
        if os.path.isfile(os.path.join(base, name)) and name.endswith(SOURCES):
            problems.append(f"{folder}/{name}: lies in no room of {folder}/")
    exceptions = []
    for name in names:
        room = f"{folder}/{name}"
        rooms += 1
        entries, error = may_use(root, room)
        if error:
            problems.append(error)
            continue
        problems.extend(order_problems(folder, room, entries, order, exceptions))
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
    for e in exceptions:
        print(f"exception: {e}")
    if rooms == 0:
        print(f"no room under {folder}/: nothing was checked")
        return 1
    print(f"{rooms} rooms of {folder}/, {checked} includes of the tree, {len(exceptions)} headers of a room above, "
          f"{len(problems)} problems")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
