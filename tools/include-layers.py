#!/usr/bin/env python3
"""Checks that the game's folders include each other one way.

Every `#include "game/<folder>/..."` in a file under game/<other>/ is an edge from
<other> to <folder>. The check fails (exit code 1) when the edges close a circle,
printing each circle it finds with one include line per edge, and when a folder
includes game/scenes (where scenes are put together, at the top) or game/core
includes another folder (at the bottom). Otherwise it prints the folders from the
bottom up.

usage: tools/include-layers.py [SOURCE_ROOT]   (default: this script's checkout)
       tools/include-layers.py --self-test     (the check finds a circle made for it)
"""
import os
import re
import sys
import tempfile

INCLUDE = re.compile(r'^\s*#\s*include\s+"game/([^/"]+)/([^"]+)"')
TOP = "scenes"
BOTTOM = "core"


def edges_of(root):
    """{(from, to): first include line} and the set of folders under root/game."""
    game = os.path.join(root, "game")
    folders = sorted(d for d in os.listdir(game) if os.path.isdir(os.path.join(game, d)))
    edges = {}
    for folder in folders:
        for dirpath, _, files in os.walk(os.path.join(game, folder)):
            for name in sorted(files):
                if not name.endswith((".h", ".cpp")):
                    continue
                path = os.path.join(dirpath, name)
                with open(path, encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        m = INCLUDE.match(line)
                        if m and m.group(1) != folder:
                            where = f"{os.path.relpath(path, root)}:{number} includes game/{m.group(1)}/{m.group(2)}"
                            edges.setdefault((folder, m.group(1)), where)
    return folders, edges


def circles(folders, edges):
    """The strongly connected parts of more than one folder (Tarjan), each with a
    shortest circle through its first folder."""
    graph = {f: sorted(t for (s, t) in edges if s == f) for f in folders}
    index, low, stack, on_stack, parts = {}, {}, [], set(), []

    def visit(v):
        index[v] = low[v] = len(index)
        stack.append(v)
        on_stack.add(v)
        for w in graph.get(v, []):
            if w not in index:
                visit(w)
                low[v] = min(low[v], low[w])
            elif w in on_stack:
                low[v] = min(low[v], index[w])
        if low[v] == index[v]:
            part = []
            while True:
                w = stack.pop()
                on_stack.discard(w)
                part.append(w)
                if w == v:
                    break
            if len(part) > 1:
                parts.append(sorted(part))

    for f in folders:
        if f not in index:
            visit(f)
    return [(part, shortest_circle(part, graph)) for part in parts]


def shortest_circle(part, graph):
    """A shortest circle from the part's first folder back to it, inside the part."""
    start = part[0]
    inside = set(part)
    paths = {start: [start]}
    queue = [start]
    while queue:
        v = queue.pop(0)
        for w in graph[v]:
            if w == start:
                return paths[v] + [start]
            if w in inside and w not in paths:
                paths[w] = paths[v] + [w]
                queue.append(w)
    return part + [start]


def bottom_up(folders, edges):
    """The folders in an order where each includes only those before it."""
    done, order = set(), []

    def place(f):
        if f in done:
            return
        done.add(f)
        for (s, t) in sorted(edges):
            if s == f:
                place(t)
        order.append(f)

    for f in folders:
        place(f)
    return order


def check(root, out=sys.stdout):
    folders, edges = edges_of(root)
    faults = []
    for part, circle in circles(folders, edges):
        faults.append("circle of includes: " + " -> ".join(circle)
                      + f" (reaching each other both ways: {', '.join(part)})")
        for a, b in zip(circle, circle[1:]):
            faults.append(f"  {a} -> {b}: {edges[(a, b)]}")
    for (s, t), where in sorted(edges.items()):
        if t == TOP:
            faults.append(f"game/{TOP} is the top, yet {s} includes it: {where}")
        if s == BOTTOM:
            faults.append(f"game/{BOTTOM} is the bottom, yet it includes {t}: {where}")
    if faults:
        print("\n".join(faults), file=out)
        return 1
    print(f"{len(folders)} folders, {len(edges)} folder-to-folder edges, no circle; "
          f"bottom up: {' < '.join(bottom_up(folders, edges))}", file=out)
    return 0


def self_test():
    """Three folders in a circle and one clean: the check must fail and name the circle."""
    with tempfile.TemporaryDirectory() as root:
        files = {
            "core/Clock.h": "",
            "combat/Fight.cpp": '#include "game/core/Clock.h"\n#include "game/ui/Dialog.h"\n',
            "ui/Dialog.cpp": '#include "game/shop/Price.h"\n',
            "shop/Price.h": '#pragma once\n#include "game/combat/Fight.h"\n',
        }
        for name, text in files.items():
            path = os.path.join(root, "game", name)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w") as f:
                f.write(text)
        import io
        out = io.StringIO()
        code = check(root, out)
        text = out.getvalue()
        want = "circle of includes: combat -> ui -> shop -> combat"
        if code != 1 or want not in text or "game/shop/Price.h:2 includes game/combat/Fight.h" not in text:
            print("the check missed the circle it was given:\n" + text)
            return 1
        print("the check finds a circle: " + want)
        return 0


def main(argv):
    if argv[1:] == ["--self-test"]:
        return self_test()
    root = argv[1] if len(argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    return check(root)


if __name__ == "__main__":
    sys.exit(main(sys.argv))
