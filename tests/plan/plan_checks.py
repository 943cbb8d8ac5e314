"""What the plan command's checks share: the failures found and the check that records
one, the command run with its arguments (the command's path is the check's argument),
and its pages read back as pictures."""
import subprocess
import sys

TOOL = sys.argv[1]
failures = []


def check(condition, message):
    if not condition:
        failures.append(message)
        print("FAIL:", message)


def plan(*args):
    """The command's run with these arguments: its status and its output as text."""
    return subprocess.run([TOOL, *args], capture_output=True, text=True)


def read_pgm(path):
    """A binary greyscale picture (pdftoppm -gray): its width, height and rows of bytes."""
    with open(path, "rb") as f:
        data = f.read()
    fields, at = [], 0
    while len(fields) < 4:  # P5, width, height, maximum
        while data[at:at + 1].isspace():
            at += 1
        start = at
        while not data[at:at + 1].isspace():
            at += 1
        fields.append(data[start:at])
    width, height = int(fields[1]), int(fields[2])
    pixels = data[at + 1:]
    return width, height, [pixels[y * width:(y + 1) * width] for y in range(height)]
