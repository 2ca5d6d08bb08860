"""Drives Cromohm with real key presses and asserts on what Orca says.

Orca hands each text to a voice that writes it to the file named by SPOKEN,
one text per line, after the speech server has applied its own symbols: what
is in the file is what a user would hear."""
import os
import subprocess
import sys
import time

SPOKEN = os.environ["SPOKEN"]
LIMIT = 20  # seconds to wait for speech; a loaded machine is slow, a silent one fails

# What no voice is to be given: a unit or a sign it would read as a symbol.
SYMBOLS = ["Ω", "omega", "±", "%", "+/-", "porciento", "percent"]

failures = []


def spoken_since(offset):
    """What was said since an offset, as one line: Orca hands a voice one
    sentence at a time."""
    with open(SPOKEN, "rb") as spoken:
        spoken.seek(offset)
        return " ".join(spoken.read().decode("utf-8", errors="replace").split())


def quiet(seconds=1.0):
    """Waits until nothing more has been said for a while."""
    size, since = os.path.getsize(SPOKEN), time.monotonic()
    deadline = since + LIMIT
    while time.monotonic() < deadline:
        time.sleep(0.05)
        now = os.path.getsize(SPOKEN)
        if now != size:
            size, since = now, time.monotonic()
        elif time.monotonic() - since >= seconds:
            return


def answered(offset):
    """Waits until Orca says something after an offset, then until it is quiet."""
    deadline = time.monotonic() + LIMIT / 2
    while os.path.getsize(SPOKEN) == offset and time.monotonic() < deadline:
        time.sleep(0.05)
    quiet(0.5)


def heard(what, keys, expected, unexpected=(), one_by_one=False):
    """Presses the keys and waits until every expected text has been said;
    one by one, each after Orca has answered the one before, where a loaded
    machine would otherwise let Orca take them before it has moved. Keys
    pressed one by one are pressed again once where Orca did not say it all."""
    start = 0
    if keys:
        quiet()
        start = os.path.getsize(SPOKEN)
        if one_by_one:
            for _ in range(2):
                for key in keys[1:]:
                    offset = os.path.getsize(SPOKEN)
                    subprocess.run(["xdotool", keys[0], key], check=True)
                    answered(offset)
                if all(text in spoken_since(start) for text in expected):
                    break
        else:
            subprocess.run(["xdotool", *keys], check=True)
    pressed = time.monotonic()
    deadline = pressed + LIMIT
    while time.monotonic() < deadline:
        said = spoken_since(start)
        if all(text in said for text in expected):
            break
        time.sleep(0.05)
    delay = time.monotonic() - pressed
    quiet()
    said = spoken_since(start)
    print(f"{what} ({delay:.2f} s): {said}", flush=True)
    missing = [text for text in expected if text not in said]
    extra = [text for text in unexpected if text in said]
    if missing:
        failures.append(f"{what}: not heard {missing}")
    if extra:
        failures.append(f"{what}: heard {extra}")


def main():
    heard("start", [], ["Cromohm 1.0", "Franja 1: primera cifra, Amarillo, cifra 4"])

    # Tab reads the band, its colour and meaning, and not the whole result again.
    heard("Tab", ["key", "Tab"], ["Franja 2: segunda cifra, Amarillo, cifra 4"], ["ohmios"])
    heard("Tab", ["key", "Tab"], ["Franja 3: multiplicador, Amarillo, por 10000"], ["ohmios"])
    heard("Tab", ["key", "Tab"], ["Franja 4: tolerancia, Dorado, 5 por ciento"], ["ohmios"])
    heard("Shift+Tab", ["key", "shift+Tab", "shift+Tab", "shift+Tab"], ["Franja 1: primera cifra"])

    # Changes on a closed list: the new colour with its meaning, and the value.
    heard("Down", ["key", "Down"], ["Azul, cifra 6. 640 kiloohmios, 5 por ciento"])
    heard("End", ["key", "End"], ["Violeta, cifra 7. 740 kiloohmios, 5 por ciento"])
    heard("type-ahead", ["type", "r"], ["Rojo, cifra 2. 240 kiloohmios, 5 por ciento"])

    # The opened list reads its entries with their meaning; the choice is heard as above.
    heard("Alt+Down", ["key", "alt+Down"], [])
    heard("Up in the list", ["key", "Up"], ["Plateado, cifra 8"])
    heard("Enter in the list", ["key", "Return"], ["Plateado, cifra 8. 840 kiloohmios, 5 por ciento"])

    # The value dialog: its preview after typing, the change when accepted, its reason when refused.
    heard("Ctrl+F", ["key", "ctrl+f"], ["Buscar colores por valor"])
    heard("typing 4k7", ["type", "4k7"], ["4,7 kiloohmios; amarillo, violeta, rojo"])
    heard("Enter", ["key", "Return"], ["amarillo, violeta, rojo, dorado. 4,7 kiloohmios, 5 por ciento"])
    heard("Ctrl+F", ["key", "ctrl+f"], ["Buscar colores por valor"])
    heard("typing 4k7x", ["type", "4k7x"], ["Letra desconocida"])
    heard("refused Enter", ["key", "Return"], ["Letra desconocida"])
    # Orca's review (desktop keys, Num Lock off: 8 reads the line, 7 the one before, 9 the next) finds
    # the field and the later reason, from whichever line review starts on.
    heard("review", ["key", "KP_Up", "KP_Home", "KP_Home", "KP_Page_Up", "KP_Page_Up", "KP_Page_Up"],
          ["Valor: 4k7x", "Letra desconocida"], ["4k7x8"], one_by_one=True)
    heard("Escape", ["key", "Escape"], ["Cromohm 1.0"])

    heard("Ctrl+C", ["key", "ctrl+c"],
          ["Copiado: 4,7 kiloohmios, más o menos 5 por ciento (amarillo, violeta, rojo, dorado)"])
    heard("Shift+F10", ["key", "shift+F10"], ["Copiar valor"])
    heard("Escape", ["key", "Escape"], [])

    # The catalogue switch: ver Software is the fifth stop after band 1.
    heard("to ver Software", ["key"] + ["Tab"] * 5, ["ver Software"])
    heard("ver Software", ["key", "space"], ["Catálogo: Programas, 3 títulos"])
    heard("ver Libros", ["key", "Tab", "space"], ["Catálogo: Libros, 8 títulos"])

    everything = spoken_since(0)
    symbols = [symbol for symbol in SYMBOLS if symbol.casefold() in everything.casefold()]
    if symbols:
        failures.append(f"symbols reached the voice: {symbols}")

    if failures:
        print("FAILED:", *failures, sep="\n  ")
        sys.exit(1)
    print("ok: every change, result and reason was heard in words")


if __name__ == "__main__":
    main()
