#!/usr/bin/env python3
"""Fails when files of core/ include each other in a circle: a header and its source are one
unit, and no unit may reach itself through the units it includes (a registry that its
members include back, a layout that includes the writers that read it). Also fails on any
Qt header in core/. Usage: CheckCoreIncludes.py SOURCE_DIR"""
import os
import re
import sys

root = sys.argv[1]
units = {}
qt = []
for folder, _, files in os.walk(os.path.join(root, "core")):
    for name in files:
        if not name.endswith((".h", ".cpp")):
            continue
        path = os.path.relpath(os.path.join(folder, name), root)
        text = open(os.path.join(root, path), encoding="utf-8").read()
        unit = path.rsplit(".", 1)[0]
        included = re.findall(r'#include "(core/[^"]+)"', text)
        units.setdefault(unit, set()).update(i.rsplit(".", 1)[0] for i in included)
        if re.search(r"#include <Q[A-Za-z]", text):
            qt.append(path)

graph = {u: {v for v in deps if v in units and v != u} for u, deps in units.items()}
circles = []
state = {}


def visit(unit, path):
    state[unit] = "open"
    for next_unit in sorted(graph[unit]):
        if state.get(next_unit) == "open":
            circles.append(path[path.index(next_unit):] + [next_unit])
        elif next_unit not in state:
            visit(next_unit, path + [next_unit])
    state[unit] = "done"


for unit in sorted(graph):
    if unit not in state:
        visit(unit, [unit])
for circle in circles:
    print("core files include each other: " + " -> ".join(circle))
for path in qt:
    print("core includes Qt: " + path)
sys.exit(1 if circles or qt else 0)
