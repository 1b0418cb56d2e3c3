#!/usr/bin/env python3
"""Checks the source tree's layers against what its CMake files say.

Every folder under src/ that builds a library names, in target_link_libraries, the libraries it
uses. A file may include headers of its own folder and of the folders its library links,
directly or through them; anything else is refused, as are cycles between folders and between
files (a file being its .h and .cpp together).

    check_layers.py SRC_DIR      exit 0 when the tree keeps its layers, 1 with the faults listed
"""
import pathlib
import re
import sys

LIB = re.compile(r"(?:qt_)?add_library\(\s*(zorv_\w+)")
LINKS = re.compile(r"target_link_libraries\(\s*(zorv_\w+)([^)]*)\)", re.S)
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
SOURCES = (".h", ".cpp")


def read_libraries(src):
    """{library: folder} and {library: set of zorv_ libraries it links}."""
    folder_of, links = {}, {}
    for cmake in sorted(src.rglob("CMakeLists.txt")):
        text = cmake.read_text()
        for name in LIB.findall(text):
            folder_of[name] = cmake.parent
            links.setdefault(name, set())
        for name, rest in LINKS.findall(text):
            links.setdefault(name, set()).update(re.findall(r"\bzorv_\w+", rest))
    return folder_of, links


def find_cycle(graph):
    """One cycle of the graph as a list of nodes, or None."""
    state, stack = {}, []

    def visit(node):
        state[node] = "open"
        stack.append(node)
        for nxt in sorted(graph.get(node, ())):
            if state.get(nxt) == "open":
                return stack[stack.index(nxt):] + [nxt]
            if nxt not in state:
                found = visit(nxt)
                if found:
                    return found
        stack.pop()
        state[node] = "done"
        return None

    for node in sorted(graph):
        if node not in state:
            found = visit(node)
            if found:
                return found
    return None


def closure(lib, links, seen=None):
    seen = set() if seen is None else seen
    for dep in links.get(lib, ()):
        if dep not in seen:
            seen.add(dep)
            closure(dep, links, seen)
    return seen


def check(src):
    faults = []
    folder_of, links = read_libraries(src)
    cycle = find_cycle(links)
    if cycle:
        faults.append("libraries link in a cycle: " + " -> ".join(cycle))
        return faults
    lib_of = {folder: lib for lib, folder in folder_of.items()}

    headers = {}
    for path in src.rglob("*.h"):
        headers.setdefault(path.name, []).append(path)
    for name, paths in headers.items():
        if len(paths) > 1:
            faults.append(f"header {name} is in more than one folder: "
                          + ", ".join(str(p.relative_to(src)) for p in paths))

    units = {}
    for path in sorted(src.rglob("*")):
        if path.suffix not in SOURCES or path.parent not in lib_of:
            continue
        lib = lib_of[path.parent]
        allowed = {folder_of[d] for d in closure(lib, links) if d in folder_of} | {path.parent}
        unit = path.with_suffix("")
        units.setdefault(unit, set())
        for name in INCLUDE.findall(path.read_text(errors="replace")):
            target = headers.get(pathlib.PurePath(name).name)
            if not target:
                continue  # generated (moc, ui) or not ours
            target = target[0]
            if target.parent not in allowed:
                faults.append(f"{path.relative_to(src)} includes {name} of "
                              f"{target.parent.relative_to(src)}, which {lib} does not link")
            if target.with_suffix("") != unit:
                units[unit].add(target.with_suffix(""))
    cycle = find_cycle(units)
    if cycle:
        faults.append("files include each other in a cycle: "
                      + " -> ".join(str(u.relative_to(src)) for u in cycle))
    return faults


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    faults = check(pathlib.Path(sys.argv[1]).resolve())
    for fault in faults:
        print(fault)
    sys.exit(1 if faults else 0)


if __name__ == "__main__":
    main()
