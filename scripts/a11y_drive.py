"""Drives the suite's programs the way a user does, through the accessibility bus (AT-SPI)
and the mouse and keyboard of an X server. Used by scripts/screenshots."""

import subprocess
import time

import pyatspi


def app(name, timeout=30):
    end = time.time() + timeout
    while time.time() < end:
        for candidate in pyatspi.Registry.getDesktop(0):
            if candidate is not None and candidate.name == name:
                return candidate
        time.sleep(0.3)
    raise SystemExit(f"no application {name!r} on the accessibility bus")


def showing(acc):
    try:
        return acc.getState().contains(pyatspi.STATE_SHOWING)
    except Exception:
        return False


def find(root, pred, timeout=10):
    end = time.time() + timeout
    while time.time() < end:
        hit = pyatspi.findDescendant(root, lambda a: a is not None and pred(a), True)
        if hit is not None:
            return hit
        time.sleep(0.2)
    return None


def named(root, name, role=None, timeout=10):
    hit = find(root, lambda a: a.name == name and (role is None or a.getRoleName() == role) and showing(a), timeout)
    if hit is None:
        raise SystemExit(f"not found: {role or 'control'} {name!r}")
    return hit


def click_at(acc, pause=0.5):
    extents = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    x, y = extents.x + extents.width // 2, extents.y + extents.height // 2
    subprocess.run(["xdotool", "mousemove", str(x), str(y), "click", "1"], check=False)
    time.sleep(pause)


def click(root, name, role="push button"):
    click_at(named(root, name, role))


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "60", *names], check=False)
    time.sleep(0.3)


def type_keys(root, label, text):
    """Types into the edit named by `label`: click, select all, type."""
    click_at(named(root, label, "text"))
    keys("ctrl+a")
    subprocess.run(["xdotool", "type", "--delay", "60", text], check=False)
    time.sleep(0.5)


def choose(root, label, item):
    """Opens the list that `label` names and clicks `item`."""
    target = None
    tag = find(root, lambda a: a.getRoleName() == "label" and a.name == label, 5)
    if tag is not None:
        for relation in tag.getRelationSet():
            if relation.getRelationType() == pyatspi.RELATION_LABEL_FOR:
                target = relation.getTarget(0)
    if target is None:
        target = named(root, label)
    choose_in(target, item)


def choose_in(widget, item):
    entries = widget
    if widget.getRoleName() == "combo box":
        click_at(widget)
        entries = widget[0]
    for entry in entries:
        if entry.name == item:
            click_at(entry)
            return
    raise SystemExit(f"no entry {item!r} among {[e.name for e in entries]}")


def cell(root, text):
    hit = find(root, lambda a: a.getRoleName() == "table cell" and a.name == text and showing(a))
    if hit is None:
        raise SystemExit(f"no tree entry {text!r}")
    return hit


def shot(path, settle=0.8):
    time.sleep(settle)
    subprocess.run(["import", "-window", "root", path], check=True)
