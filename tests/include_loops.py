#!/usr/bin/env python3
"""Finds the include loops among the units of a folder (a unit is NAME.h with
its NAME.cpp): unit A leads to unit B when A's header or source includes
B's header.  A loop means no unit of it can be understood, tested or moved
without the others.  Prints every loop, one unit after another back to its
first, and exits 1 when there is one.

    include_loops.py SOURCE_ROOT FOLDER
"""
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def units(root, folder):
    """Every unit under root/folder, with the units its files include."""
    graph = {}
    for base, _, files in os.walk(os.path.join(root, folder)):
        for name in files:
            stem, ext = os.path.splitext(name)
            if ext not in (".h", ".cpp"):
                continue
            unit = os.path.relpath(os.path.join(base, stem), root)
            targets = graph.setdefault(unit, set())
            with open(os.path.join(base, name), encoding="utf-8") as f:
                for line in f:
                    m = INCLUDE.match(line)
                    if m and m.group(1).startswith(folder + "/") and m.group(1).endswith(".h"):
                        target = m.group(1)[: -len(".h")]
                        if target != unit:
                            targets.add(target)
    return {u: sorted(t for t in ts if t in graph) for u, ts in graph.items()}


def loops(graph):
    """The strongly connected components of more than one unit (Tarjan)."""
    index, low, on_stack, stack, found = {}, {}, set(), [], []
    counter = [0]

    def visit(start):
        work = [(start, iter(graph[start]))]
        index[start] = low[start] = counter[0]
        counter[0] += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            unit, edges = work[-1]
            advanced = False
            for nxt in edges:
                if nxt not in index:
                    index[nxt] = low[nxt] = counter[0]
                    counter[0] += 1
                    stack.append(nxt)
                    on_stack.add(nxt)
                    work.append((nxt, iter(graph[nxt])))
                    advanced = True
                    break
                if nxt in on_stack:
                    low[unit] = min(low[unit], index[nxt])
            if advanced:
                continue
            work.pop()
            if work:
                low[work[-1][0]] = min(low[work[-1][0]], low[unit])
            if low[unit] == index[unit]:
                component = []
                while True:
                    u = stack.pop()
                    on_stack.discard(u)
                    component.append(u)
                    if u == unit:
                        break
                if len(component) > 1:
                    found.append(sorted(component))

    for unit in sorted(graph):
        if unit not in index:
            visit(unit)
    return found


def cycle_through(graph, component):
    """One way round the loop from its first unit, for the message."""
    members = set(component)
    first = component[0]
    path, seen = [first], {first}
    # A breadth-first search back to the first unit inside the component.
    previous = {}
    frontier = [first]
    while frontier:
        nxt_frontier = []
        for u in frontier:
            for v in graph[u]:
                if v not in members:
                    continue
                if v == first:
                    way = [u]
                    while way[-1] != first:
                        way.append(previous[way[-1]])
                    return list(reversed(way)) + [first]
                if v not in seen:
                    seen.add(v)
                    previous[v] = u
                    nxt_frontier.append(v)
        frontier = nxt_frontier
    return path


def main():
    if len(sys.argv) != 3:
        print(__doc__.strip().splitlines()[-1].strip())
        return 2
    root, folder = sys.argv[1], sys.argv[2]
    graph = units(root, folder)
    if not graph:
        print(f"no unit under {root}/{folder}: nothing was checked")
        return 1
    found = loops(graph)
    for component in found:
        print(f"include loop of {len(component)} units: " + " -> ".join(cycle_through(graph, component)))
    print(f"{len(graph)} units of {folder}/, {len(found)} include loops")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
