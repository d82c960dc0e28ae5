#!/usr/bin/env python3
"""Where the module's bytes go: its sections, and its functions by size.

Reads a .wasm built with function names kept, e.g. in a scratch folder:

    cmake -S . -B build/wasm-names -G Ninja \\
      -DCMAKE_TOOLCHAIN_FILE=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake \\
      -DCMAKE_BUILD_TYPE=MinSizeRel -DCMAKE_EXE_LINKER_FLAGS=--profiling-funcs \\
      -DEMBERWASTE_SITE_DIR=$PWD/build/site-names
    cmake --build build/wasm-names -j4
    scripts/wasm-sizes.py build/wasm-names/web/emberwaste.wasm

Each group's "gzip" is its bytes compressed on their own: a guide to what it costs
to download, not an exact share of the whole.
"""
import argparse
import re
import zlib
from collections import defaultdict

SECTION_NAMES = {0: "custom", 1: "type", 2: "import", 3: "function", 4: "table", 5: "memory",
                 6: "global", 7: "export", 8: "start", 9: "element", 10: "code", 11: "data",
                 12: "datacount"}


def leb(data, at):
    """An unsigned LEB128 number at `at`: (value, the offset after it)."""
    value = shift = 0
    while True:
        byte = data[at]
        at += 1
        value |= (byte & 0x7F) << shift
        shift += 7
        if not byte & 0x80:
            return value, at


def sections(data):
    at, found = 8, []
    while at < len(data):
        kind = data[at]
        size, at = leb(data, at + 1)
        found.append((kind, at, size))
        at += size
    return found


def imported_functions(data, start):
    count, at = leb(data, start)
    functions = 0
    for _ in range(count):
        for _ in range(2):  # module and field names
            length, at = leb(data, at)
            at += length
        kind = data[at]
        at += 1
        if kind == 0:  # a function: its type index
            _, at = leb(data, at)
            functions += 1
        elif kind == 1:  # a table: element type, limits
            flags, at = leb(data, at + 1)
            _, at = leb(data, at)
            if flags & 1:
                _, at = leb(data, at)
        elif kind == 2:  # a memory: limits
            flags, at = leb(data, at)
            _, at = leb(data, at)
            if flags & 1:
                _, at = leb(data, at)
        elif kind == 3:  # a global: type, mutability
            at += 2
    return functions


def function_names(data, start, size):
    length, at = leb(data, start)
    if data[at:at + length] != b"name":
        return {}
    at += length
    names = {}
    while at < start + size:
        subsection = data[at]
        length, at = leb(data, at + 1)
        if subsection == 1:
            count, here = leb(data, at)
            for _ in range(count):
                index, here = leb(data, here)
                name_length, here = leb(data, here)
                names[index] = data[here:here + name_length].decode("utf-8", "replace")
                here += name_length
        at += length
    return names


def group_of(name):
    """A rough owner for a function, by its name."""
    if "nlohmann" in name:
        return "nlohmann/json"
    if "__function" in name:
        return "std::function"
    if name.startswith(("std::", "void std::", "bool std::")):
        return "std"
    match = re.match(r"([A-Za-z_][A-Za-z_0-9]*)::", name)
    if match and not name.startswith("__"):
        return match.group(1)
    return "libc, runtime, entry points"


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("wasm")
    parser.add_argument("--top", type=int, default=40, help="how many of the largest functions to list")
    parser.add_argument("--width", type=int, default=160, help="where to cut long names")
    args = parser.parse_args()

    data = open(args.wasm, "rb").read()
    if data[:4] != b"\0asm":
        raise SystemExit(f"{args.wasm}: not a wasm module")
    found = sections(data)
    imports = names = None
    for kind, start, size in found:
        if kind == 2:
            imports = imported_functions(data, start)
        if kind == 0 and names is None:
            names = function_names(data, start, size) or None

    print("sections (bytes, gzip -9 on their own):")
    for kind, start, size in found:
        if kind in (0, 10, 11) or size > 1024:
            gz = len(zlib.compress(data[start:start + size], 9))
            print(f"  {SECTION_NAMES.get(kind, kind):9} {size:8} {gz:8}")

    functions, groups = [], defaultdict(bytearray)
    for kind, start, size in found:
        if kind != 10:
            continue
        count, at = leb(data, start)
        for index in range(count):
            body, after = leb(data, at)
            name = (names or {}).get((imports or 0) + index, f"function {index}")
            functions.append((body, name))
            groups[group_of(name)] += data[after:after + body]
            at = after + body
    if not names:
        print("no function names: build with --profiling-funcs to list them")
        return

    print("\ncode by group (bytes, gzip -9 on their own):")
    for group, code in sorted(groups.items(), key=lambda item: -len(item[1]))[:30]:
        print(f"  {len(code):8} {len(zlib.compress(bytes(code), 9)):8}  {group}")

    print(f"\nthe {args.top} largest functions (bytes):")
    for body, name in sorted(functions, reverse=True)[:args.top]:
        print(f"  {body:8}  {name[:args.width]}")


if __name__ == "__main__":
    main()
