#!/usr/bin/env python3
"""Tests of the real windowed game under Xvfb with Mesa's software renderer.

  window_test.py clickthrough EXE WORKDIR
      Starts the game at its entry scene and clicks, with real pointer events
      (xdotool), through the main menu and the level selector into a level and
      presses OK on the instruction panel; each scene must show up in the log.
  window_test.py screenshots EXE WORKDIR
      Pictures of the main menu and of the level: neither is blank and they
      differ. Then a scenario played in the window (success-panel.scn) and
      its picture, and a failing script's exit code.
  window_test.py gles EXE WORKDIR
      The level (level-picture.scn) drawn on an OpenGL ES 3.0 context and on
      the 3.3 core one: the log names each, and the pictures match closely.
  window_test.py damaged-settings EXE WORKDIR
      The game started with each of a table of damaged settings.json files
      in its data directory: it runs, logs the file's place and reason, uses
      the defaults and sets the file aside when it saves a change.
  window_test.py memory EXE WORKDIR
      Twenty levels in a row, each loaded from the main menu and played a
      moment: back at the menu after the last, the process is within 8 MB of
      its size back at the menu after the first.

Buttons are found through the game's --ui-map file, which lists the
pressable buttons on screen with their rectangles.
"""
import json
import os
import shutil
import subprocess
import sys
import time
from pathlib import Path

ASSETS = Path(__file__).resolve().parents[2] / "assets" / "scenes"
TIMEOUT = 90  # seconds for any one step; the software renderer is slow

# The way into a level: in each scene, the button to press (the end of its
# path) and the scene it leads to. The level selector shows a level's panel
# first, whose play button starts it; level 2 opens with the instruction panel.
CLICKS = [
    ("MainMenu", "/PlayButton", "LevelSelector"),
    ("LevelSelector", "/Level02", None),
    ("LevelSelector", "/LevelPanel/PlayButton", "Day_Scene"),
    ("Day_Scene", "/Instruction/OkButton", None),
]


def need(tool):
    if not shutil.which(tool):
        sys.exit(f"{tool} is missing: run scripts/deps.sh (it installs scripts/packages.txt)")


class Display:
    """A private X server; its number is chosen by the server itself."""

    def __enter__(self):
        need("Xvfb")
        r, w = os.pipe()
        self.proc = subprocess.Popen(
            ["Xvfb", "-displayfd", str(w), "-screen", "0", "1280x720x24", "-nolisten", "tcp"],
            pass_fds=(w,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(w)
        with os.fdopen(r) as f:
            number = f.readline().strip()
        if not number:
            sys.exit("Xvfb did not start")
        self.name = ":" + number
        return self

    def __exit__(self, *exc):
        self.proc.terminate()
        self.proc.wait(timeout=10)


def game_env(display):
    env = dict(os.environ, DISPLAY=display.name, LIBGL_ALWAYS_SOFTWARE="1",
               SDL_AUDIODRIVER="dummy", GALLIUM_DRIVER="llvmpipe")
    return env


def wait_for(what, check, timeout=TIMEOUT):
    end = time.time() + timeout
    while time.time() < end:
        got = check()
        if got:
            return got
        time.sleep(0.1)
    sys.exit(f"timed out waiting for {what}")


class Game:
    def __init__(self, exe, work, display):
        self.work = Path(work)
        shutil.rmtree(self.work, ignore_errors=True)
        self.work.mkdir(parents=True)
        self.log = self.work / "data" / "hearthside.log"
        self.map = self.work / "ui.json"
        self.display = display
        self.proc = subprocess.Popen(
            [exe, "--data-dir", str(self.work / "data"), "--ui-map", str(self.map)],
            env=game_env(display), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def close(self):
        if self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.proc.kill()

    def logged(self, line):
        return self.log.exists() and line in self.log.read_text(errors="replace")

    def wait_scene(self, scene):
        line = f'Scene "{scene}" loaded'
        def check():
            if self.proc.poll() is not None:
                sys.exit(f"the game ended (code {self.proc.returncode}) before {scene}:\n" + self.tail())
            return self.logged(line)
        wait_for(f"the scene {scene}", check)
        print(f"reached {scene}")

    def buttons(self):
        try:
            return json.loads(self.map.read_text())
        except (OSError, ValueError):
            return None

    def click(self, suffix):
        """Clicks the button whose path ends in `suffix`, closing ad cards in the way."""
        def find():
            doc = self.buttons()
            if not doc:
                return None
            for b in doc["buttons"]:
                if b["path"] == "/AdCard/Close" or b["path"].endswith(suffix):
                    return b
            return None
        while True:
            b = wait_for(f"the button {suffix}", find)
            self.press(b["x"] + b["w"] // 2, b["y"] + b["h"] // 2)
            if b["path"] != "/AdCard/Close":
                break
            print("closed an ad card")
            time.sleep(0.5)
        wait_for(f"the click on {suffix}", lambda: self.logged("Click " + b["path"]), 30)
        print(f"clicked {b['path']}")

    def press(self, x, y):
        env = game_env(self.display)
        window = subprocess.run(["xdotool", "search", "--name", "^Hearthside$"], env=env,
                                capture_output=True, text=True).stdout.split()
        if not window:
            sys.exit("the game's window is not there")
        subprocess.run(["xdotool", "mousemove", "--window", window[0], str(x), str(y)], env=env, check=True)
        time.sleep(0.2)  # let the game see the pointer arrive before the press
        subprocess.run(["xdotool", "click", "1"], env=env, check=True)

    def tail(self):
        return "\n".join(self.log.read_text(errors="replace").splitlines()[-20:]) if self.log.exists() else ""


def clickthrough(exe, work):
    need("xdotool")
    with Display() as display:
        game = Game(exe, work, display)
        try:
            game.wait_scene("Splash")
            for scene, button, leads_to in CLICKS:
                if not (ASSETS / f"{scene}.json").exists():
                    print(f"no scene {scene} yet: stopping here")
                    return
                game.wait_scene(scene)
                game.click(button)
                if leads_to:
                    game.wait_scene(leads_to)
        finally:
            game.close()


def picture_stats(png):
    out = subprocess.run(["convert", str(png), "-colorspace", "gray", "-format",
                          "%[fx:standard_deviation]", "info:"], capture_output=True, text=True, check=True)
    return float(out.stdout)


def differing_fraction(a, b):
    out = subprocess.run(["compare", "-metric", "AE", "-fuzz", "5%", str(a), str(b), "null:"],
                         capture_output=True, text=True)
    return float(out.stderr.split()[0]) / (1280 * 720)


def screenshots(exe, work):
    need("convert")
    work = Path(work)
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)
    # The main menu's cover lifts after 3 s; 240 fixed frames are 4 s.
    shots = [("MainMenu", 240), ("Day_Scene", 120)]
    shots = [(s, n) for s, n in shots if (ASSETS / f"{s}.json").exists()]
    files = []
    with Display() as display:
        for scene, frames in shots:
            png = work / f"{scene}.png"
            run = subprocess.run([exe, "--data-dir", str(work / "data"), "--scene", scene, "--frames", str(frames),
                                  "--screenshot", str(png)], env=game_env(display), capture_output=True,
                                 text=True, timeout=300)
            if run.returncode != 0:
                sys.exit(f"the picture of {scene} failed (code {run.returncode}):\n" + run.stderr[-2000:])
            spread = picture_stats(png)
            print(f"{scene}: {png}, brightness spread {spread:.3f}")
            if spread < 0.02:
                sys.exit(f"the picture of {scene} is blank")
            files.append(png)
    if len(files) == 2:
        diff = differing_fraction(*files)
        print(f"the pictures differ in {100 * diff:.1f}% of their pixels")
        if diff < 0.05:
            sys.exit("the main menu and the level look the same")
        script_in_window(exe, work, files[1])


def script_in_window(exe, work, level_png):
    here = Path(__file__).resolve().parent
    failing = work / "failing.scn"
    failing.write_text("expect time.frame == -1\n")
    with Display() as display:
        def play(script, png):
            return subprocess.run([exe, "--data-dir", str(work / "script-data"), "--script", str(script),
                                   "--screenshot", str(png)], env=game_env(display), capture_output=True,
                                  text=True, timeout=300)
        png = work / "success.png"
        run = play(here / "success-panel.scn", png)
        if run.returncode != 0:
            sys.exit(f"the script in the window failed (code {run.returncode}):\n" + run.stderr[-2000:])
        spread = picture_stats(png)
        diff = differing_fraction(png, level_png)
        print(f"success panel: {png}, brightness spread {spread:.3f}, {100 * diff:.1f}% unlike the level")
        if spread < 0.02 or diff < 0.05:
            sys.exit("the picture of the success panel is blank or shows the level's start")
        run = play(failing, work / "failing.png")
        if run.returncode != 1:
            sys.exit(f"a failing script in the window exited {run.returncode}, not 1")


def mean_difference(a, b):
    """The mean difference of two pictures' channels, from 0 to 1."""
    out = subprocess.run(["compare", "-metric", "MAE", str(a), str(b), "null:"], capture_output=True, text=True)
    return float(out.stderr.split("(")[1].split(")")[0])


def gles(exe, work):
    need("compare")
    work = Path(work)
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)
    script = Path(__file__).resolve().parent / "level-picture.scn"
    pictures = {}
    with Display() as display:
        for name, extra, api in (("core", [], "Core Profile"), ("gles", ["--gles"], "OpenGL ES 3")):
            data = work / f"{name}-data"
            png = work / f"{name}.png"
            run = subprocess.run([exe, "--data-dir", str(data), "--script", str(script), "--quality", "medium",
                                  "--screenshot", str(png)] + extra, env=game_env(display), capture_output=True,
                                 text=True, timeout=300)
            if run.returncode != 0:
                sys.exit(f"the level on {name} failed (code {run.returncode}):\n" + run.stderr[-2000:])
            gl_line = next((l for l in (data / "hearthside.log").read_text().splitlines() if l.startswith("GL: ")), "")
            print(f"{name}: {gl_line}")
            if api not in gl_line:
                sys.exit(f"the {name} run did not get its context ({api}): {gl_line!r}")
            if picture_stats(png) < 0.02:
                sys.exit(f"the picture on {name} is blank")
            pictures[name] = png
    mean = mean_difference(pictures["core"], pictures["gles"])
    unlike = differing_fraction(pictures["core"], pictures["gles"])
    print(f"ES against core: mean difference {100 * mean:.2f}%, {100 * unlike:.2f}% of pixels off by over 5%")
    if mean > 0.01 or unlike > 0.01:
        sys.exit("the ES picture does not match the core one")


# Damaged settings files, each with the reason the log must give for it.
DAMAGED_SETTINGS = [
    ('{"musicVolume": 1e400}', "line 1, column 17: number overflow parsing '1e400'"),
    ("[" * 100000 + "]" * 100000, "line 1, column 101: nested deeper than 100 levels"),
    ('{"vsync": "yes"}', 'vsync: expected true or false, got "yes"'),
]


def damaged_settings(exe, work):
    work = Path(work)
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)
    # Starts in the menu and saves a change of the music's volume.
    script = work / "change.scn"
    script.write_text("scene MainMenu\nframes 5\ncall /SettingsCanvas:SettingsPanel.SetMusicVolume 0.5\nframes 5\n")
    with Display() as display:
        for i, (text, reason) in enumerate(DAMAGED_SETTINGS):
            data = work / f"data-{i}"
            data.mkdir()
            settings = data / "settings.json"
            settings.write_text(text)
            run = subprocess.run([exe, "--data-dir", str(data), "--script", str(script)],
                                 env=game_env(display), capture_output=True, text=True, timeout=300)
            if run.returncode != 0:
                sys.exit(f"the game with settings {text[:40]!r} failed (code {run.returncode}):\n"
                         + run.stderr[-2000:])
            line = f"Settings: {settings}: {reason}; the defaults are used"
            log = (data / "hearthside.log").read_text()
            if line not in log.splitlines():
                sys.exit(f"no line {line!r} in the log:\n" + log[-2000:])
            aside = data / "settings.json.broken-1"
            if not aside.exists() or aside.read_text() != text:
                sys.exit(f"the damaged file was not set aside as {aside}")
            print(f"{text[:30]!r}...: refused, set aside")


# How much more the process may hold after twenty levels than after one.
MEMORY_SLACK_MB = 8


def memory(exe, work):
    work = Path(work)
    shutil.rmtree(work, ignore_errors=True)
    work.mkdir(parents=True)
    lines = ["scene MainMenu", "frames 10"]
    for level in range(20):
        lines += [f"prefs set Level {level}", "scene Loading", 'until scene.name == "Day_Scene" timeout 30',
                  "frames 30", "scene MainMenu", "frames 10", "print memory.resident", "print memory.heap"]
    script = work / "twenty-levels.scn"
    script.write_text("\n".join(lines) + "\n")
    with Display() as display:
        run = subprocess.run([exe, "--data-dir", str(work / "data"), "--script", str(script)],
                             env=game_env(display), capture_output=True, text=True, timeout=900)
    if run.returncode != 0:
        sys.exit(f"the twenty levels failed (code {run.returncode}):\n" + run.stderr[-2000:])
    read = {"resident": [], "heap": []}
    for line in run.stdout.splitlines():
        if line.startswith("memory."):
            name, value = line[len("memory."):].split(" = ")
            read[name].append(float(value))
    resident, heap = read["resident"], read["heap"]
    if len(resident) != 20:
        sys.exit(f"{len(resident)} memory readings, not 20:\n" + run.stdout[-2000:])
    print("back at the menu after each level, resident MB:", " ".join(f"{r:.0f}" for r in resident))
    print("and the heap MB:", " ".join(f"{h:.0f}" for h in heap))
    if resident[-1] > resident[0] + MEMORY_SLACK_MB:
        sys.exit(f"after twenty levels the process holds {resident[-1]:.1f} MB, "
                 f"{resident[-1] - resident[0]:.1f} MB more than after the first ({resident[0]:.1f} MB)")


if __name__ == "__main__":
    modes = {"clickthrough": clickthrough, "screenshots": screenshots, "gles": gles, "memory": memory,
             "damaged-settings": damaged_settings}
    if len(sys.argv) != 4 or sys.argv[1] not in modes:
        sys.exit(__doc__)
    modes[sys.argv[1]](sys.argv[2], sys.argv[3])
