#!/usr/bin/env python3
"""The layers' include rule, checked on the source tree.

Dependencies point one way: frontend uses search and board, search uses board.
board/ includes from search/ and frontend/ only the few shared pieces it needs
(settings, console output, material values, the new-game notice), and search/
includes no protocol driver. A stray include is reported with its file and line.

    include_rule.py SOURCE_DIR
"""
import re
import sys
from pathlib import Path

# What board/ may take from the layers above it.
BOARD_MAY_INCLUDE = {
    "frontend/Config.h",  # settings (variant, options)
    "frontend/Consola.h",  # console output of the board drawing and listings
    "search/EvaluacionMaterial.h",  # material values kept up to date by make/unmake
    "search/NuevaPartida.h",  # the one notice of a new game or a set-up
    "search/Hash.h",  # the variation text goes on along the table's moves...
    "search/Busqueda.h",  # ...as deep as the running iteration
}
# Headers of the protocol drivers, which search/ must not see.
DRIVER = re.compile(r"^frontend/Protocolo\w*\.h$")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def includes(path):
    for number, line in enumerate(path.read_text(errors="replace").splitlines(), 1):
        match = INCLUDE.match(line)
        if match:
            yield number, match.group(1)


def faults(root):
    for folder in ("board", "search"):
        for path in sorted((root / folder).glob("*")):
            if path.suffix not in (".h", ".cpp"):
                continue
            for number, name in includes(path):
                where = f"{folder}/{path.name}:{number}"
                if folder == "board":
                    upper = name.startswith(("search/", "frontend/"))
                    if upper and name not in BOARD_MAY_INCLUDE:
                        yield f"{where} includes {name}; board/ may include only " + ", ".join(
                            sorted(BOARD_MAY_INCLUDE)
                        ) + " from above"
                elif DRIVER.match(name):
                    yield f"{where} includes {name}; search/ includes no protocol driver"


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
