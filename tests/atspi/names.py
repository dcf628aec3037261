"""The window's fields as the desktop's accessibility bus (AT-SPI) gives them to a screen reader.

Usage: names.py CAPTIONS.json
Waits for the programmer's window on the bus, walks it, and checks that every input field is
named as a sighted installer reads it beside the field: the name, its parts joined by " / ", ends
one of the captions `qb7 show --json` prints; the section tree and the picture buttons are named.
Prints how many fields are so named; exits 1 when any is not.
"""
import json
import sys
import time

import pyatspi

INPUTS = {"text", "password text", "combo box", "check box", "spin button"}
PICTURES = ["Otwórz program", "Zapisz program", "Odczytaj terminal", "Programowanie terminala"]


def application(timeout):
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            # A window with its page area in it, not one still being built.
            if app and app.name == "qb7-programmer" and app.childCount > 0:
                return app
        time.sleep(0.2)
    sys.exit(f"AT-SPI: no window of qb7-programmer on the bus after {timeout} s")


def nodes(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from nodes(child)


def main():
    with open(sys.argv[1], encoding="utf-8") as f:
        captions = [field["caption"] for field in json.load(f)]
    app = application(120)
    named, unnamed, pictures, trees = 0, [], set(), []
    for node in nodes(app):
        role = node.getRoleName()
        if role == "tree":
            trees.append(node.name)
        elif role == "push button" and node.name in PICTURES:
            pictures.add(node.name)
        elif role in INPUTS:
            path = node.name.replace(", ", " / ")
            if path and any(c == path or c.endswith(" / " + path) for c in captions):
                named += 1
            else:
                unnamed.append(f"{role} {node.name!r}")
    print(f"AT-SPI: {named} of {named + len(unnamed)} input fields named as their label")
    for line in unnamed:
        print("  not named as its label:", line)
    missing = [p for p in PICTURES if p not in pictures]
    for p in missing:
        print("  no picture button named", repr(p))
    if trees != ["Sekcje konfiguracji"]:
        print("  the section tree is named", trees)
    ok = named > 0 and not unnamed and not missing and trees == ["Sekcje konfiguracji"]
    sys.exit(0 if ok else 1)


main()
