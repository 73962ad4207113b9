"""What every table generator does with the source it made: write it next to the code that uses
it, print it (--stdout), or compare it with the committed file (--check, exit 1 when it differs)."""

import sys


def emit(text, output, argv):
    if "--stdout" in argv:
        sys.stdout.write(text)
    elif "--check" in argv:
        if not output.exists() or output.read_text() != text:
            print(f"{output} differs from the generator's output", file=sys.stderr)
            return 1
    else:
        output.write_text(text)
    return 0
