#!/usr/bin/python3
# The running zorv's accessible objects as a screen reader reaches them through AT-SPI, one
# "role<TAB>name" line each.
# Usage: atspi_names.py                every object of its windows and message boxes
#        atspi_names.py menu COMMAND   runs COMMAND (a right click), then prints the items of the
#                                      menu it opens
#        atspi_names.py list COMMAND   the same for a popup list (the path field's completions)
#        atspi_names.py focus COMMAND  runs COMMAND (keys), then prints each object the program
#                                      says has gained the focus, as a screen reader hears of it
#        atspi_names.py told COMMAND   runs COMMAND (keys), then prints "role<TAB>name<TAB>
#                                      description" for each object whose description the
#                                      program says has changed (the find bar's count, say)
# Popups are not among the application's children: a screen reader learns of one from the
# event that shows it, and so does this script. Exits 1 when the program or the popup is not
# found.
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib


def name(acc):
    # The program puts zero-width spaces into long paths so that they wrap; nobody hears them.
    return acc.name.replace("\u200b", "")


def walk(acc, depth=0):
    if acc is None or depth > 15:
        return
    print(f"{acc.getRoleName()}\t{name(acc)}")
    for i in range(acc.childCount):
        walk(acc.getChildAtIndex(i), depth + 1)


def find_program():
    for _ in range(50):  # the program registers with the bus shortly after it starts
        app = next((a for a in pyatspi.Registry.getDesktop(0)
                    if a is not None and a.name == "Zorvelle"), None)
        if app is not None:
            return app
        time.sleep(0.1)
    return None


def print_menu(command, role=pyatspi.ROLE_POPUP_MENU):
    shown = []

    def on_showing(event):
        menu = event.source
        if (event.detail1 == 1 and menu.getRole() == role
                and menu.getApplication().name == "Zorvelle" and not shown):
            shown.append(menu)
            walk(menu)
            pyatspi.Registry.stop()

    def run():
        subprocess.run(command, check=False)
        return False

    pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
    GLib.timeout_add(200, run)  # once the listener is in place
    GLib.timeout_add(5000, pyatspi.Registry.stop)
    pyatspi.Registry.start()
    return bool(shown)


def print_focus(command):
    told = []

    def on_focused(event):
        if event.detail1 == 1 and event.source.getApplication().name == "Zorvelle":
            told.append(event.source)
            print(f"{event.source.getRoleName()}\t{name(event.source)}", flush=True)

    def run():
        subprocess.run(command, check=False)
        return False

    pyatspi.Registry.registerEventListener(on_focused, "object:state-changed:focused")
    GLib.timeout_add(500, run)  # once the program knows that somebody listens
    GLib.timeout_add(3000, pyatspi.Registry.stop)
    pyatspi.Registry.start()
    return bool(told)


def print_told(command):
    told = []

    def on_described(event):
        source = event.source
        if source.getApplication().name == "Zorvelle" and source.description:
            told.append(source)
            print(f"{source.getRoleName()}\t{name(source)}\t{source.description}", flush=True)

    def run():
        subprocess.run(command, check=False)
        return False

    pyatspi.Registry.registerEventListener(on_described,
                                           "object:property-change:accessible-description")
    GLib.timeout_add(500, run)  # once the program knows that somebody listens
    GLib.timeout_add(8000, pyatspi.Registry.stop)
    pyatspi.Registry.start()
    return bool(told)


program = find_program()
if program is None:
    sys.exit(1)
if sys.argv[1:2] == ["menu"]:
    sys.exit(0 if print_menu(sys.argv[2:]) else 1)
if sys.argv[1:2] == ["list"]:
    sys.exit(0 if print_menu(sys.argv[2:], pyatspi.ROLE_LIST) else 1)
if sys.argv[1:2] == ["focus"]:
    sys.exit(0 if print_focus(sys.argv[2:]) else 1)
if sys.argv[1:2] == ["told"]:
    sys.exit(0 if print_told(sys.argv[2:]) else 1)
walk(program)
