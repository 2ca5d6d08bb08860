"""What a screen reader reads of Cromohm's window, through the real AT-SPI stack.

Run inside a D-Bus session with the accessibility bus started, with Cromohm
running on a display; exits non-zero with the first discrepancy."""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

EXPECTED_ORDER = [
    ("label", "Seleccione los colores de cada franja"),
    ("combo box", "Franja 1: primera cifra, Amarillo, cifra 4"),
    ("combo box", "Franja 2: segunda cifra, Amarillo, cifra 4"),
    ("combo box", "Franja 3: multiplicador, Amarillo, por 10000"),
    ("combo box", "Franja 4: tolerancia, Dorado, 5 por ciento"),
    ("image", "Resistor"),
    ("label", "Valor del resistor:"),
    ("label", "440000 ohmios"),
    ("label", "440 kiloohmios"),
    ("label", "0.44 megaohmios"),
    ("label", "Tolerancia, más o menos"),
    ("label", "tolerancia 5 por ciento"),
    ("label", "Grupo Ohmia"),
    ("image", "Logotipo de Grupo Ohmia"),
    ("push button", "ver Software"),
    ("push button", "ver Libros"),
    ("list", "Libros"),
]


def fail(message):
    print(f"FAIL: {message}")
    sys.exit(1)


def pump(seconds):
    """Lets AT-SPI deliver what is pending."""
    end = time.time() + seconds
    context = GLib.MainContext.default()
    while time.time() < end:
        context.iteration(False)
        time.sleep(0.01)


def wait_for(what, condition, seconds=30):
    end = time.time() + seconds
    while time.time() < end:
        if condition():
            return
        pump(0.1)
    fail(what)


def find_application(name):
    found = []

    def look():
        for application in pyatspi.Registry.getDesktop(0):
            if application is not None and application.name == name:
                found.append(application)
                return True
        return False

    wait_for(f"no application named {name} on the accessibility bus", look, 60)
    return found[0]


def main():
    frame = find_application("cromohm")[0]
    if frame.getRoleName() != "frame" or frame.name != "Cromohm 1.0":
        fail(f"the window is a {frame.getRoleName()} named {frame.name!r}")

    children = list(frame)
    read = [(child.getRoleName(), child.name) for child in children]
    print("reads:", *(f"{role}: {name}" for role, name in read), sep="\n  ")
    if read[: len(EXPECTED_ORDER)] != EXPECTED_ORDER:
        fail("the reading order or the names differ from what is expected")
    unnamed = [role for role, name in read if not name]
    if unnamed or any(role == "filler" for role, _ in read):
        fail(f"unnamed or filler children: {unnamed}")
    for child in children:
        if not child.getState().contains(pyatspi.STATE_SHOWING):
            fail(f"{child.name!r} is in the tree but not showing")

    resistor = children[5]
    if resistor.description != "Resistor: amarillo, amarillo, amarillo, dorado":
        fail(f"the resistor is described as {resistor.description!r}")
    first_list = children[1]
    if first_list.description:
        fail(f"the first list repeats {first_list.description!r} on every visit")

    # A band change with a real key, heard on the list that has the focus.
    heard = []

    # What each event carries (a new name; whether a notice now shows), which
    # is what a screen reader speaks, besides what its source answers when asked.
    def hear(event):
        source = event.source
        if source is not None:
            data = event.detail1 if event.type.startswith("object:state-changed") else event.any_data
            heard.append((event.type, source.getRoleName(), source.name, data))

    # The events a screen reader listens to; Qt announces a list's new name
    # only to those that also listen to value changes, as Orca does.
    pyatspi.Registry.registerEventListener(
        hear,
        "object:property-change:accessible-name",
        "object:value-changed",
        "object:selection-changed",
        "object:state-changed:showing",
    )
    pump(0.5)
    # The window gets the keyboard first: without a window manager, keys go
    # wherever the X server's focus happens to be.
    subprocess.run(["xdotool", "search", "--sync", "--name", "^Cromohm 1.0$", "windowfocus", "--sync"],
                   check=True, timeout=60)
    first_list.queryComponent().grabFocus()
    wait_for("the first list takes no focus", lambda: first_list.getState().contains(pyatspi.STATE_FOCUSED))
    subprocess.run(["xdotool", "key", "Down"], check=True, timeout=60)  # the next colour, Azul

    wait_for(
        f"the list's name did not become its new colour: {first_list.name!r}",
        lambda: first_list.name == "Franja 1: primera cifra, Azul, cifra 6",
    )
    wait_for(
        "no notice announced the change",
        lambda: any(kind.endswith("showing") and role == "notification" for kind, role, _, _ in heard),
    )
    pump(0.5)
    print("heard:", *heard, sep="\n  ")
    if not any(kind.endswith("accessible-name") and role == "combo box" and data == "Franja 1: primera cifra, Azul, cifra 6"
               for kind, role, _, data in heard):
        fail("no name change of the list carried its new name")
    notices = [(name, data) for kind, role, name, data in heard if kind.endswith("showing") and role == "notification"]
    if notices != [("Azul, cifra 6. 640 kiloohmios, 5 por ciento", 1)]:
        fail(f"the change was announced as {notices}")
    if list(frame)[7].name != "640000 ohmios" or resistor.description != "Resistor: azul, amarillo, amarillo, dorado":
        fail("the results or the resistor's description did not follow the change")
    print("ok: the window reads as expected, and a band change is heard")


if __name__ == "__main__":
    main()
