#!/usr/bin/python3
"""The page's program instruments for Asyncify only the functions in src/web/web_waits.json
(its ASYNCIFY_ONLY list): a function on the stack of a wait that is not instrumented
cannot be saved and resumed, so the run breaks at that wait. The list must be exactly
the functions of the page's program (src/ but the other hosts and the plan) that call,
directly or through others, one of the imports that sleep (page_wait_for_key, page_pause),
and the runtime's own entries (its main wrappers, named __..., and the dynCall_
trampolines that a call inside try goes through). Prints what is missing or stale.
Usage: web_waits_test.py SRC-DIR"""
import json
import pathlib
import re
import sys

SLEEPING_IMPORTS = {"page_wait_for_key", "page_pause"}
OTHER_PROGRAMS = ("window", "scripted", "plan", "frames")  # folders of src/ not in kite.wasm
NOT_IN_PROGRAM = {"plan_page.cpp", "web_page_constants_main.cpp"}
CALL = re.compile(r"\b([A-Za-z_]\w*)\s*\(")


def code_of(text):
    """The text without its comments, and with its strings and characters emptied."""
    text = re.sub(r"/\*.*?\*/", " ", text, flags=re.S)
    text = re.sub(r'"(\\.|[^"\\\n])*"', '""', text)
    text = re.sub(r"'(\\.|[^'\\\n])*'", "''", text)
    return re.sub(r"//[^\n]*", "", text)


def functions(code):
    """Each function defined at the top of the file (or in a namespace) as (name, body):
    a brace block whose text before it ends with a parameter list."""
    depth, start, head_from = 0, 0, 0
    transparent = 0  # namespace and extern "C" blocks, which hold functions
    for match in re.finditer(r"[{};]", code):
        mark = match.group()
        if depth == transparent:
            if mark == ";" or mark == "}":
                if mark == "}" and transparent:
                    transparent -= 1
                    depth -= 1
                head_from = match.end()
                continue
            head = code[head_from:match.start()]
            if re.search(r"\bnamespace\b[^)]*$|extern\s*\"\"\s*$", head):
                transparent += 1
                depth += 1
                head_from = match.end()
                continue
            start = match.end()
            depth += 1
            name = CALL.findall(head)
            header = name[0] if re.search(r"\)\s*(const\s*)?(noexcept\s*)?$", head) and name else None
        elif mark == "{":
            depth += 1
        elif mark == "}":
            depth -= 1
            if depth == transparent:
                if header:
                    yield header, code[start:match.start()]
                head_from = match.end()


def waiting_functions(src):
    """The program's functions that reach a sleeping import, by their calls."""
    calls = {}
    for path in sorted(pathlib.Path(src).rglob("*.cpp")):
        if path.relative_to(src).parts[0] in OTHER_PROGRAMS or path.name in NOT_IN_PROGRAM:
            continue
        for name, body in functions(code_of(path.read_text(encoding="utf-8"))):
            calls.setdefault(name, set()).update(CALL.findall(body))
    waiting = set(SLEEPING_IMPORTS)
    while True:
        more = {name for name, called in calls.items() if called & waiting} - waiting
        if not more:
            return waiting - SLEEPING_IMPORTS
        waiting |= more


def faults(src, listed):
    """What is wrong with the list `listed` for the program in `src`."""
    runtime = {entry for entry in listed if entry.startswith(("__", "dynCall_"))}
    names = {entry.rstrip("*") for entry in listed if entry not in runtime}
    waiting = waiting_functions(src)
    found = [f"{name} waits but is not in web_waits.json" for name in sorted(waiting - names)]
    found += [f"{name} is in web_waits.json but never waits" for name in sorted(names - waiting)]
    if not runtime >= {"dynCall_*"}:
        found.append("dynCall_* is not in web_waits.json: a wait inside try cannot resume")
    return found


def main(src):
    with open(pathlib.Path(src) / "web" / "web_waits.json") as f:
        listed = json.load(f)
    found = faults(src, listed)
    for fault in found:
        print("web waits:", fault)
    if found:
        sys.exit(1)
    print(f"web waits: the {len(listed)} entries of web_waits.json are the functions that wait")


main(sys.argv[1])
