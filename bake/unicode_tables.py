#!/usr/bin/env python3
"""Prints src/engine/data/unicode_tables.hpp: the format characters that the rule for links and the
escaping of error lines look up.

Usage, from the project's folder, with the formatter that ./check uses:
    python3 bake/unicode_tables.py | clang-format-19 --assume-filename=x.hpp > src/engine/data/unicode_tables.hpp
It runs only by hand: the header is committed, and the build never runs Python. The table follows the Unicode version
of the Python that prints it, which the header names, and adds the format characters of later versions that are
listed below.
"""

import unicodedata

# Format characters that versions later than Python's added, refused with the rest all the same.
LATER_FORMAT = {(15, 0): [(0x13439, 0x1343F)]}


def ranges(chosen):
    """The characters that `chosen` takes, merged into ranges."""
    found = []
    for code in range(0x110000):
        if not chosen(chr(code)):
            continue
        if found and found[-1][1] == code - 1:
            found[-1] = (found[-1][0], code)
        else:
            found.append((code, code))
    return found


def merged(spans):
    result = []
    for first, last in sorted(spans):
        if result and first <= result[-1][1] + 1:
            result[-1] = (result[-1][0], max(last, result[-1][1]))
        else:
            result.append((first, last))
    return result


def table(name, spans):
    """A C++ array of the ranges, for clang-format to lay out."""
    cells = ", ".join(f"{{0x{first:04X}, 0x{last:04X}}}" for first, last in spans)
    return f"inline constexpr Range {name}[] = {{{cells}}};"


def main():
    version = unicodedata.unidata_version
    later = [each for each in sorted(LATER_FORMAT) if each > tuple(map(int, version.split(".")))]
    format_added = "".join(
        f", and U+{first:04X} to U+{last:04X}, which Unicode {'.'.join(map(str, each))} added to it"
        for each in later
        for first, last in LATER_FORMAT[each]
    )
    added = [span for each in later for span in LATER_FORMAT[each]]
    formats = merged(ranges(lambda c: unicodedata.category(c) == "Cf") + added)
    print(f"""\
// Printed by bake/unicode_tables.py from Python's unicodedata, Unicode {version}: print it again, not edit it.
#pragma once

namespace engine::unicode {{

// From `first` to `last`, both included.
struct Range {{
  char32_t first;
  char32_t last;
}};

// Every character of general category Cf{format_added}.
{table("kFormat", formats)}

}}  // namespace engine::unicode""")


if __name__ == "__main__":
    main()
