#!/usr/bin/python3
"""What a screen reader finds in tarvik's and selmor's windows, read over AT-SPI.

  atspi_check.py tarvik   every button a named push button; Press on "Bersihkan"
                          empties the named text box; the list named, its items read
  atspi_check.py selmor   both buttons named push buttons; Press on "Lock Now"
                          (the folder chooser it opens is the caller's to close)

Every wait is bounded; a failure prints what was found and exits 1.
"""
import sys
import time

import pyatspi

BOUND = 20  # seconds for anything to appear


def fail(message):
    print("FAILED: " + message, file=sys.stderr)
    sys.exit(1)


def wait_for(what, probe):
    deadline = time.monotonic() + BOUND
    while True:
        found = probe()
        if found:
            return found
        if time.monotonic() > deadline:
            fail("no " + what)
        time.sleep(0.1)


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def application(name):
    def probe():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == name:
                return app
        return None
    return wait_for("application " + name + " on the accessibility bus", probe)


def actions(node):
    try:
        action = node.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def do(node, name):
    action = node.queryAction()
    for i in range(action.nActions):
        if action.getName(i) == name:
            if not action.doAction(i):
                fail("the action %s of %r was refused" % (name, node.name))
            return
    fail("%r offers no action %s, only %s" % (node.name, name, actions(node)))


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def check_buttons(app, names):
    """Every button of the windows is a push button with its caption as its name and Press.
    Before, each showed as an unnamed filler that could only take the focus."""
    buttons = wait_for("buttons", lambda: [n for n in descendants(app) if n.getRole() == pyatspi.ROLE_PUSH_BUTTON])
    found = sorted(b.name for b in buttons)
    if found != sorted(names):
        fail("push buttons %s, expected %s" % (found, sorted(names)))
    for button in buttons:
        if "Press" not in actions(button):
            fail("%r has no Press action: %s" % (button.name, actions(button)))
    unnamed = [n.getRoleName() for n in descendants(app) if not n.name
               and n.getState().contains(pyatspi.STATE_FOCUSABLE) and n.getState().contains(pyatspi.STATE_SHOWING)]
    if unnamed:
        fail("focusable objects without a name: %s" % unnamed)
    return {b.name: b for b in buttons}


def named(app, role, name):
    def probe():
        for node in descendants(app):
            if node.getRole() == role and node.name == name:
                return node
        return None
    return wait_for("%s named %r" % (pyatspi.roleToString(role) if hasattr(pyatspi, "roleToString") else role, name),
                    probe)


def check_tarvik():
    app = application("tarvik")
    buttons = check_buttons(app, ["Tambah web", "Hapus List Data", "Bersihkan"])
    box = named(app, pyatspi.ROLE_TEXT, "Nama situs yang akan diblokir")
    listing = named(app, pyatspi.ROLE_LIST, "Daftar situs yang diblokir")
    items = wait_for("nine names in the list", lambda: [n.name for n in listing if n is not None]
                     if listing.childCount >= 9 else None)
    if "www.spankbang.com" not in items:
        fail("the list items read %s" % items)
    if text_of(box) == "":
        fail("the text box is empty before Bersihkan")
    do(buttons["Bersihkan"], "Press")
    wait_for("empty text box after Press on Bersihkan", lambda: text_of(box) == "")
    do(buttons["Tambah web"], "SetFocus")
    wait_for("focused state on Tambah web",
             lambda: buttons["Tambah web"].getState().contains(pyatspi.STATE_FOCUSED))
    print("tarvik: three named push buttons, Press on Bersihkan emptied the named text box, "
          "the named list reads %d items" % len(items))


def check_selmor():
    app = application("selmor")
    buttons = check_buttons(app, ["Lock Now", "Unlock"])
    do(buttons["Lock Now"], "Press")
    print("selmor: two named push buttons, Press on Lock Now answered")


if __name__ == "__main__":
    {"tarvik": check_tarvik, "selmor": check_selmor}[sys.argv[1]]()
