#!/usr/bin/env python3
"""A session in the real window, recorded and played back headless.

  record_test.py EXE WORKDIR

Under Xvfb with Mesa's software renderer, the game runs with --record: the
test clicks (xdotool) through the main menu and the level selector into a
level, presses OK on the instruction panel, walks the player with the
keyboard, jumps, turns with the mouse, and takes the focus away, which opens
the pause panel. The recording, played back headless with --script in a fresh
data directory, must end in the same scene with the same saved keys and the
player within 0.1 m (the checks the recorder wrote at its end). The same
recording without its input lines must fail on the player's place: the check
is able to tell.
"""
import os
import re
import signal
import subprocess
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
import window_test  # noqa: E402  (the display, the game's environment, clicking through the menus)

INPUT_LINE = re.compile(r"^(axis|button|key) ")


class RecordedGame(window_test.Game):
    """The game as window_test starts it, recording into `recording`."""

    def __init__(self, exe, work, display, recording):
        self.work = Path(work)
        self.log = self.work / "data" / "hearthside.log"
        self.map = self.work / "ui.json"
        self.display = display
        self.proc = subprocess.Popen(
            [exe, "--data-dir", str(self.work / "data"), "--ui-map", str(self.map), "--record", str(recording)],
            env=window_test.game_env(display), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def xdotool(self, *args):
        subprocess.run(["xdotool", *args], env=window_test.game_env(self.display), check=True)

    def window(self):
        found = subprocess.run(["xdotool", "search", "--name", "^Hearthside$"], env=window_test.game_env(self.display),
                               capture_output=True, text=True).stdout.split()
        if not found:
            sys.exit("the game's window is not there")
        return found[0]

    def close_ad_cards(self, settle=3):
        """Closes the ad cards that come up within `settle` seconds: behind one the game takes no input."""
        end = time.time() + settle
        while time.time() < end:
            doc = self.buttons() or {}
            card = next((b for b in doc.get("buttons", []) if b["path"] == "/AdCard/Close"), None)
            if card:
                self.press(card["x"] + card["w"] // 2, card["y"] + card["h"] // 2)
                print("closed an ad card")
                end = time.time() + settle
                time.sleep(0.5)
            time.sleep(0.1)

    def hold(self, key, seconds):
        self.xdotool("keydown", key)
        time.sleep(seconds)
        self.xdotool("keyup", key)

    def stop(self):
        """Quits as a player closing the window would (SDL turns SIGTERM into a quit)."""
        self.proc.send_signal(signal.SIGTERM)
        try:
            self.proc.wait(timeout=60)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            sys.exit("the game did not quit on SIGTERM")
        if self.proc.returncode != 0:
            sys.exit(f"the game ended with code {self.proc.returncode}:\n" + self.tail())


def play_session(exe, work, recording):
    with window_test.Display() as display:
        game = RecordedGame(exe, work, display, recording)
        try:
            game.wait_scene("Splash")
            for scene, button, leads_to in window_test.CLICKS:
                game.wait_scene(scene)
                game.click(button)
                if leads_to:
                    game.wait_scene(leads_to)
            game.close_ad_cards()
            window = game.window()
            game.xdotool("mousemove", "--window", window, "640", "400")
            game.xdotool("windowfocus", "--sync", window)
            time.sleep(0.5)
            game.hold("w", 1.5)
            game.hold("d", 0.6)
            game.xdotool("key", "space")
            game.xdotool("mousemove_relative", "--", "-40", "0")
            game.hold("w", 0.8)
            # Focus taken away: the level's pause panel opens, and the recording says so.
            game.xdotool("windowunmap", "--sync", window)
            window_test.wait_for("the pause panel", lambda: any(
                b["path"].endswith("/Pause/ResumeButton") for b in (game.buttons() or {}).get("buttons", [])), 30)
            game.xdotool("windowmap", "--sync", window)
            time.sleep(0.5)
        finally:
            if game.proc.poll() is None:
                game.stop()


def play_back(exe, script, data):
    run = subprocess.run([exe, "--headless", "--script", str(script), "--data-dir", str(data)],
                         capture_output=True, text=True, timeout=600)
    return run.returncode, run.stderr


def main(exe, work):
    window_test.need("xdotool")
    work = Path(work)
    recording = work / "session.scn"
    play_session(exe, work / "window", recording)
    text = recording.read_text()
    lines = text.splitlines()
    print(f"recorded {sum(l.startswith('frame ') for l in lines)} frames in {recording}")
    for wanted in ("scene Splash", "press /Canvas/PlayButton", "key W down", "axis Vertical 1",
                   "button Jump down", "call /Controller:GameManager.PauseMenu", 'expect scene.name == "Day_Scene"',
                   "expect prefs.Level == ", "near /"):
        if not any(l.startswith(wanted) for l in lines):
            sys.exit(f"the recording has no line starting {wanted!r}")

    code, err = play_back(exe, recording, work / "playback")
    if code != 0:
        sys.exit(f"the playback did not reach the recorded state (code {code}):\n{err[-3000:]}")
    print("the playback ends in the recorded state")

    still = work / "no-input.scn"
    still.write_text("\n".join(l for l in lines if not INPUT_LINE.match(l)) + "\n")
    code, err = play_back(exe, still, work / "playback-no-input")
    if code != 1 or not re.search(r": expected /\S+ within 0\.1 m of ", err):
        sys.exit(f"without its input the playback should fail on the player's place (code {code}):\n{err[-3000:]}")
    print("without its input it fails on the player's place")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
