#!/usr/bin/env python3
"""Fails when the project's libraries link each other in a circle.

Configures the sources into a scratch folder with CMake's --graphviz and
names every group of the project's libraries (velmaris_*) that reach one
another through their link lists, public or private.
Usage: check-library-cycles.py [source root]
"""
import re
import subprocess
import sys
import tempfile
from pathlib import Path


def graph(root):
    with tempfile.TemporaryDirectory() as folder:
        dot = Path(folder) / "targets.dot"
        subprocess.run(["cmake", "-S", root, "-B", str(Path(folder) / "build"), "-G", "Ninja",
                        "-Wno-dev", f"--graphviz={dot}"], check=True,
                       stdout=subprocess.DEVNULL)
        text = dot.read_text()
    names = dict(re.findall(r'"(node\d+)"\s*\[\s*label\s*=\s*"([^"]+)"', text))
    edges = {}
    for a, b in re.findall(r'"(node\d+)"\s*->\s*"(node\d+)"', text):
        x, y = names.get(a, ""), names.get(b, "")
        if x.startswith("velmaris_") and y.startswith("velmaris_"):
            edges.setdefault(x, set()).add(y)
    return edges


def circles(edges):
    """Tarjan's strongly connected components of more than one library."""
    index, low, stack, on, found = {}, {}, [], set(), []
    counter = [0]

    def visit(v):
        work = [(v, iter(sorted(edges.get(v, ()))))]
        index[v] = low[v] = counter[0]
        counter[0] += 1
        stack.append(v)
        on.add(v)
        while work:
            node, children = work[-1]
            child = next(children, None)
            if child is None:
                work.pop()
                if work:
                    low[work[-1][0]] = min(low[work[-1][0]], low[node])
                if low[node] == index[node]:
                    group = []
                    while True:
                        w = stack.pop()
                        on.discard(w)
                        group.append(w)
                        if w == node:
                            break
                    if len(group) > 1:
                        found.append(sorted(group))
            elif child not in index:
                index[child] = low[child] = counter[0]
                counter[0] += 1
                stack.append(child)
                on.add(child)
                work.append((child, iter(sorted(edges.get(child, ())))))
            elif child in on:
                low[node] = min(low[node], index[child])

    for v in sorted(edges):
        if v not in index:
            visit(v)
    return found


def main():
    if len(sys.argv) > 2:
        sys.exit(__doc__)
    root = sys.argv[1] if len(sys.argv) == 2 else str(Path(__file__).resolve().parent.parent)
    found = circles(graph(root))
    for group in found:
        print("libraries linking each other in a circle: " + " ".join(group))
    sys.exit(1 if found else 0)


if __name__ == "__main__":
    main()
