#!/usr/bin/env python3
"""The rooms' include rule, checked on the source tree.

The source folders are rooms in the order the data flows, bottom first. A file
includes headers of its own room and of the rooms below it, never of a room
above and never of a folder that is no room. There are no exceptions. A stray
include is reported with its file and line.

    include_rule.py SOURCE_DIR
"""
import re
import sys
from pathlib import Path

# Bottom first; the same order as the libraries in CMakeLists.txt.
ROOMS = ("base", "board", "eval", "book", "tablebases", "search", "protocol")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def includes(path):
    for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
        match = INCLUDE.match(line)
        if match:
            yield number, match.group(1)


def faults(root):
    for floor, room in enumerate(ROOMS):
        for path in sorted((root / room).glob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            for number, name in includes(path):
                where = f"{room}/{path.name}:{number}"
                folder = name.split("/", 1)[0] if "/" in name else None
                if folder not in ROOMS:
                    yield f"{where} includes {name}, which is in no room"
                elif ROOMS.index(folder) > floor:
                    below = ", ".join(ROOMS[: floor + 1])
                    yield f"{where} includes {name}; {room}/ may include only {below}"


def main():
    if len(sys.argv) != 2:
        print(__doc__.strip().splitlines()[-1].strip(), file=sys.stderr)
        return 2
    found = list(faults(Path(sys.argv[1])))
    for fault in found:
        print(fault)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
