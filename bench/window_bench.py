#!/usr/bin/env python3
"""Cromohm's window against a one-label Qt window, side by side in one run.

Start-up to the first painted frame and peak memory, medians over alternating
runs; then, inside Cromohm, a selection's repaint against a full repaint.
The one-label window is also started with a caption in each face Cromohm's
form sets, to show how much of the start-up those faces alone take; and
Cromohm's form itself is shown as Qt builds it, with none of the program's
behaviour, to show what its components alone take.

Offscreen by default. With --desktop, as a user's desktop runs programs: on
an X server (Xvfb) with one D-Bus session bus for the whole run."""
import os
import shutil
import statistics
import subprocess
import sys
import time

GOALS = {"start": 1.2, "memory": 1.2, "repaint": 0.5}


def run(program, *arguments):
    """Starts a program, returns (ns to its first frame, peak RSS in KiB, its output)."""
    environment = dict(os.environ, QT_QPA_PLATFORM=os.environ.get("QT_QPA_PLATFORM", "offscreen"))
    started = time.time_ns()
    child = subprocess.Popen([program, *arguments], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                             env=environment, text=True)
    output = child.stdout.read()
    _, status, usage = os.wait4(child.pid, 0)
    if status != 0:
        sys.exit(f"{program} failed")
    values = dict(line.split() for line in output.splitlines())
    return int(values["first_frame"]) - started, usage.ru_maxrss, values


def quartiles(values):
    """The first and third quartiles, for the spread."""
    ordered = sorted(values)
    return ordered[len(ordered) // 4], ordered[(3 * len(ordered)) // 4]


def in_a_desktop(arguments):
    """Runs this script again on a virtual X server inside one D-Bus session."""
    for tool in ("xvfb-run", "dbus-run-session"):
        if shutil.which(tool) is None:
            sys.exit(f"--desktop needs {tool}")
    environment = dict(os.environ, QT_QPA_PLATFORM="xcb", CROMOHM_BENCH_DESKTOP="1")
    command = ["xvfb-run", "--auto-servernum", "--server-args=-screen 0 1024x768x24", "dbus-run-session", "--",
               sys.executable, os.path.abspath(__file__), *arguments]
    return subprocess.run(command, env=environment, stderr=subprocess.DEVNULL).returncode


def main():
    arguments = sys.argv[1:]
    if "--desktop" in arguments:
        return in_a_desktop([a for a in arguments if a != "--desktop"])
    build = arguments[0] if arguments else "build/release"
    ours_program = os.path.join(build, "bench", "window_startup")
    baseline_program = os.path.join(build, "bench", "baseline_window")
    form_program = os.path.join(build, "bench", "form_window")
    rounds = 21

    ours, baseline, faces, form = [], [], [], []
    # Warm the file cache.
    run(ours_program), run(baseline_program), run(baseline_program, "--form-faces"), run(form_program)
    for _ in range(rounds):
        ours.append(run(ours_program)[:2])
        baseline.append(run(baseline_program)[:2])
        faces.append(run(baseline_program, "--form-faces")[:2])
        form.append(run(form_program)[:2])
    _, _, repaints = run(ours_program, "--repaints")

    start = [statistics.median(t for t, _ in runs) / 1e6 for runs in (ours, baseline, faces, form)]
    spread = [quartiles([t / 1e6 for t, _ in runs]) for runs in (ours, baseline)]
    memory = [statistics.median(m for _, m in runs) / 1024 for runs in (ours, baseline)]
    selection = int(repaints["selection_repaint"]) / 1e6
    full = int(repaints["full_repaint"]) / 1e6

    rows = [
        ("start to first frame", f"{start[0]:.1f} ms", f"{start[1]:.1f} ms", start[0] / start[1], "start"),
        ("  floor: the form's faces", f"{start[2]:.1f} ms", f"{start[1]:.1f} ms", start[2] / start[1], None),
        ("  floor: the form by Qt", f"{start[3]:.1f} ms", f"{start[1]:.1f} ms", start[3] / start[1], None),
        ("peak memory", f"{memory[0]:.1f} MiB", f"{memory[1]:.1f} MiB", memory[0] / memory[1], "memory"),
        ("selection vs full repaint", f"{selection:.3f} ms", f"{full:.3f} ms", selection / full, "repaint"),
    ]
    print(f"{'':28}{'Cromohm':>14}{'reference':>14}{'ratio':>8}{'goal':>8}")
    failed = False
    for name, ours_text, reference_text, ratio, goal in rows:
        verdict = ""
        if goal is not None:
            met = ratio <= GOALS[goal]
            failed |= not met
            verdict = f"{'<= ' + str(GOALS[goal]):>8}  {'met' if met else 'MISSED'}"
        print(f"{name:28}{ours_text:>14}{reference_text:>14}{ratio:>8.2f}{verdict}")
    print(f"start quartiles: Cromohm {spread[0][0]:.1f} to {spread[0][1]:.1f} ms, "
          f"reference {spread[1][0]:.1f} to {spread[1][1]:.1f} ms")
    where = "on Xvfb with one session bus" if os.environ.get("CROMOHM_BENCH_DESKTOP") else \
        f"platform {os.environ.get('QT_QPA_PLATFORM', 'offscreen')}"
    print(f"({rounds} alternating starts each, {where}, medians; reference = a one-label Qt window, "
          f"or for repaints a full repaint of Cromohm's window;\n"
          f" floors = the reference with one caption in each face and size Cromohm's form sets;\n"
          f" Cromohm's form as Qt alone builds and draws it, with its pictures and classic colours)")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
