#!/usr/bin/python3
# Reads the running zorv's windows as a screen reader does, through AT-SPI, and checks them.
# Usage: atspi_tree.py <file shown in the reader>; prints "ok"/"FAIL" lines, exits 1 on a failure.
import sys
import time

import pyatspi

expected = open(sys.argv[1], "rb").read().decode("utf-8")
expected = "".join(line + "\r\n" for line in expected.splitlines())
failed = 0


def check(what, condition):
    global failed
    print(("ok   - " if condition else "FAIL - ") + what)
    failed += 0 if condition else 1


def find(acc, predicate, depth=0):
    if acc is None or depth > 12:
        return None
    if predicate(acc):
        return acc
    for i in range(acc.childCount):
        found = find(acc.getChildAtIndex(i), predicate, depth + 1)
        if found is not None:
            return found
    return None


app = None
for _ in range(50):  # the program registers with the bus shortly after it starts
    desktop = pyatspi.Registry.getDesktop(0)
    app = next((a for a in desktop if a is not None and a.name == "Zorvelle"), None)
    if app is not None:
        break
    time.sleep(0.1)
check("the program is on the accessibility bus", app is not None)
if app is None:
    sys.exit(1)

main = find(app, lambda a: a.name == "ZORV 2.1" and a.getRoleName() == "frame")
check("the main window is a frame named by its caption", main is not None)
for name, role in [("Drives", "combo box"), ("Directories", "tree"), ("Files", "list"),
                   ("Path", "text"), ("Execute Program", "push button"),
                   ("View Text File", "push button"), ("About", "push button"),
                   ("Done", "push button")]:
    found = find(main, lambda a: a.name == name)
    check(f"the main window has a {role} named {name}",
          found is not None and found.getRoleName() == role)

# The directory list by ear: the program starts in a folder without subfolders, so every item is
# the open directory or above it, one level deeper each, the last the open one.
tree = find(main, lambda a: a.name == "Directories")
items = [tree.getChildAtIndex(i) for i in range(tree.childCount)] if tree is not None else []
# Qt 6.4 gives tree items the AT-SPI role of a table cell, as in its own tree views (a list's
# items are list items).
check("the directory list's items are tree items",
      len(items) >= 2 and all(i.getRole() in (pyatspi.ROLE_TREE_ITEM, pyatspi.ROLE_TABLE_CELL)
                              for i in items))
check("each directory item says its level",
      all(i.description.startswith(f"level {n + 1},") for n, i in enumerate(items)))
check("the last directory item is the open directory",
      bool(items) and items[-1].description.endswith("the open directory"))
check("the open directory and its ancestors are expanded",
      all(i.getState().contains(pyatspi.STATE_EXPANDED) for i in items))
drives = find(main, lambda a: a.name == "Drives")
popup = drives.getChildAtIndex(0) if drives is not None and drives.childCount == 1 else None
check("the drive list gives its items through its popup list",
      popup is not None and popup.childCount >= 1 and
      any(popup.getChildAtIndex(i).name == "/" for i in range(popup.childCount)))

reader = find(app, lambda a: a.name == "ZORV 2.1 Textfile Reader")
check("the reader is a frame", reader is not None and reader.getRoleName() == "frame")
area = find(reader, lambda a: a.getRole() == pyatspi.ROLE_TEXT)
check("the reader holds a text area", area is not None)
if area is not None:
    check("the text area is named after the file",
          area.name == "Text of " + sys.argv[1].rsplit("/", 1)[-1])
    text = area.queryText()
    check("the text area's character count is the text's", text.characterCount == len(expected))
    check("reading the whole text gives the file's lines", text.getText(0, -1) == expected)
    line = text.getTextAtOffset(0, pyatspi.TEXT_BOUNDARY_LINE_START)
    check("the first line reads by itself", line[0] == expected.split("\r\n")[0] + "\r\n")
sys.exit(1 if failed else 0)
