#!/usr/bin/python3
"""Every function of src/ fits on a screen: at most 45 lines in C++ and 60 in
JavaScript (a file's own wrapper apart), and no JavaScript file over 300 lines.
Prints each one that is longer and fails if there is one."""
import pathlib
import re
import sys

CPP_MOST, JS_MOST, JS_FILE_MOST = 45, 60, 300


def code_of(line):
    """The line without its comment and with its strings and characters emptied."""
    line = re.sub(r'"(\\.|[^"\\])*"', '""', line)
    line = re.sub(r"'(\\.|[^'\\])*'", "''", line)
    line = re.sub(r"`(\\.|[^`\\])*`", "``", line)
    return re.sub(r"//.*", "", line)


def blocks(lines):
    """Each brace block as (first line, last line, the text before its brace)."""
    stack = []
    for number, line in enumerate(lines, 1):
        code = code_of(line)
        for match in re.finditer(r"[{}]", code):
            if match.group() == "{":
                stack.append((number, code[: match.start()], len(stack)))
            elif stack:
                first, head, depth = stack.pop()
                yield first, number, head, depth


def cpp_faults(path, lines):
    # A function's body opens after its parameter list, on its line or the next.
    for first, last, head, depth in blocks(lines):
        before = head if head.strip() else code_of(lines[first - 2]) if first > 1 else ""
        if depth <= 1 and re.search(r"\)\s*(const\s*)?(noexcept\s*)?(->[^{]*)?$", before):
            if last - first + 1 > CPP_MOST:
                yield f"{path}:{first}: a function of {last - first + 1} lines"


def js_faults(path, lines):
    if len(lines) > JS_FILE_MOST:
        yield f"{path}: {len(lines)} lines"
    for first, last, head, depth in blocks(lines):
        # A file's wrapper: a function called where it stands, "(function () {" or "(() => {".
        wrapper = depth == 0 and re.search(r"\(\s*(async\s+)?(function\b[^{]*|\([^)]*\)\s*=>\s*)$", head)
        if not wrapper and re.search(r"(function\b[^{]*|=>\s*)$", head):
            if last - first + 1 > JS_MOST:
                yield f"{path}:{first}: a function of {last - first + 1} lines"


def main(src):
    faults = []
    for path in sorted(pathlib.Path(src).rglob("*")):
        check = {".cpp": cpp_faults, ".h": cpp_faults, ".js": js_faults}.get(path.suffix)
        if check:
            faults += check(path, path.read_text(encoding="utf-8").split("\n"))
    for fault in faults:
        print("function sizes:", fault)
    if faults:
        sys.exit(1)
    print("function sizes: every function fits")


main(sys.argv[1])
