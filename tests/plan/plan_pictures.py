"""Reading back the plan's pages as pictures, for the plan's command checks."""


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
