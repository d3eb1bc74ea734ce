#!/usr/bin/env python3
"""The window left alone on a new game's playground under Xvfb: the share of one core
the game's process uses (user and system time from /proc over the measured seconds),
after it has settled. Xvfb's own time is not counted. The window runs as a player
would start it, on a fresh data folder of its own.

Usage: bench/idle_window.py GAME [SECONDS] [SETTLE_SECONDS]
       (e.g. bench/idle_window.py build/bench/app/murkle-arena 30 5)
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time


def cpu_seconds(pid):
    # Fields 14 and 15 of /proc/PID/stat, after the command name in brackets.
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return (int(fields[11]) + int(fields[12])) / os.sysconf("SC_CLK_TCK")


def free_display():
    for number in range(90, 200):
        if not os.path.exists(f"/tmp/.X11-unix/X{number}") and not os.path.exists(f"/tmp/.X{number}-lock"):
            return number
    sys.exit("no free X display number")


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    game = os.path.abspath(sys.argv[1])
    seconds = float(sys.argv[2]) if len(sys.argv) > 2 else 30
    settle = float(sys.argv[3]) if len(sys.argv) > 3 else 5
    display = free_display()
    xvfb = subprocess.Popen(["Xvfb", f":{display}", "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    folder = tempfile.mkdtemp(prefix="idle-window-")
    try:
        for _ in range(100):
            if os.path.exists(f"/tmp/.X11-unix/X{display}"):
                break
            time.sleep(0.05)
        environment = dict(os.environ, DISPLAY=f":{display}")
        environment.pop("WAYLAND_DISPLAY", None)
        window = subprocess.Popen([game, "--data-dir", folder, "--quiet"], env=environment,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        try:
            time.sleep(settle)
            if window.poll() is not None:
                sys.exit(f"the window ended early with status {window.returncode}")
            start_cpu, start = cpu_seconds(window.pid), time.monotonic()
            time.sleep(seconds)
            used, wall = cpu_seconds(window.pid) - start_cpu, time.monotonic() - start
            print(f"idle window: {100 * used / wall:.1f} % of a core ({used:.2f} s CPU in {wall:.1f} s)")
        finally:
            window.terminate()
            window.wait(timeout=30)
    finally:
        xvfb.terminate()
        xvfb.wait(timeout=30)
        shutil.rmtree(folder, ignore_errors=True)


if __name__ == "__main__":
    main()
