#!/usr/bin/env python3
"""Writes one large RTF document: the header of a stored document, its body
repeated until the file reaches the size asked for, and the closing brace.

  large_document.py SOURCE.rtf OUT.rtf [MEGABYTES]   (default 40)
The body is everything from the first \\pard to the document's last '}'.
A whole-process reader then spends its time on the same text a user reads,
at a size where starting the process does not count.
"""
import sys


def main():
    source, out = sys.argv[1], sys.argv[2]
    megabytes = float(sys.argv[3]) if len(sys.argv) > 3 else 40
    data = open(source, "rb").read()
    start = data.find(b"\\pard")
    end = data.rstrip().rfind(b"}")
    if start < 0 or end <= start:
        sys.exit(f"{source}: no body between the first \\pard and the last brace")
    header, body = data[:start], data[start:end]
    copies = max(1, int((megabytes * 1e6 - len(header)) // len(body)))
    with open(out, "wb") as f:
        f.write(header)
        for _ in range(copies):
            f.write(body)
        f.write(b"}\r\n")


if __name__ == "__main__":
    main()
