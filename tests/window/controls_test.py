#!/usr/bin/env python3
"""The controls in the real window under Xvfb, with real key and pointer events.

  controls_test.py EXE WORKDIR

One session from the main menu into level 9 and back out:
  - the settings panel: its slider knob grabbed at the end of the track, its
    size captions at 150% with the panel still on the screen, F11 changing
    the fullscreen caption while it is open, Esc closing it;
  - keyboard focus: the main menu's buttons take focus, Tab moves it, Esc
    opens the leave dialog and Esc again closes it; Return presses the
    instruction panel's OK;
  - a held Esc in the level selector opens the shop and goes no further;
  - in the level, Pause, Controls and OK bring the pause panel back, still
    paused, and Resume plays on.

Waits are on the game's log and its --ui-map file (buttons, sliders, focus,
whether the game is stopped), never on time alone.
"""
import json
import sys
import time
from pathlib import Path

import window_test


class Session(window_test.Game):
    def xdotool(self, *args):
        import subprocess
        subprocess.run(["xdotool", *args], env=window_test.game_env(self.display), check=True)

    def window(self):
        import subprocess
        found = subprocess.run(["xdotool", "search", "--name", "^Hearthside$"],
                               env=window_test.game_env(self.display), capture_output=True, text=True).stdout.split()
        if not found:
            sys.exit("the game's window is not there")
        return found[0]

    def doc(self):
        return self.buttons() or {}

    def button(self, suffix):
        return next((b for b in self.doc().get("buttons", []) if b["path"].endswith(suffix)), None)

    def slider(self, suffix):
        return next((s for s in self.doc().get("sliders", []) if s["path"].endswith(suffix)), None)

    def wait_map(self, what, check):
        def poll():
            if self.proc.poll() is not None:
                sys.exit(f"the game ended (code {self.proc.returncode}) waiting for {what}:\n" + self.tail())
            return check(self.doc())
        got = window_test.wait_for(what, poll)
        print(f"saw {what}")
        return got

    def key(self, name):
        self.xdotool("key", name)

    def log_count(self, line):
        return self.log.read_text(errors="replace").splitlines().count(line) if self.log.exists() else 0

    def close_ad_cards(self):
        """Closes ad cards until the button `suffix` shows: behind a card the game takes no input."""
        card = self.button("/AdCard/Close")
        while card:
            self.press(card["x"] + card["w"] // 2, card["y"] + card["h"] // 2)
            time.sleep(0.5)
            card = self.button("/AdCard/Close")

    def show(self, suffix):
        """Waits for a button, closing ad cards in the way."""
        def check(doc):
            self.close_ad_cards()
            return self.button(suffix)
        return self.wait_map(f"the button {suffix}", check)


def settings_panel(game):
    game.click("/SettingsButton")
    back = game.show("/SettingsCanvas/Box/BackButton")
    # Two steps up the interface sizes, 1 to 1.5: the panel keeps to the screen.
    for caption in ("Interface size: 125%", "Interface size: 150%"):
        game.click("/SettingsCanvas/Box/ScaleButton")
        game.wait_map(caption, lambda d: (b := game.button("/ScaleButton")) and b["text"] == caption)
    for suffix in ("/SettingsCanvas/Box/BackButton", "/SettingsCanvas/Box/FullscreenButton"):
        b = game.button(suffix)
        if b["y"] < 0 or b["y"] + b["h"] > 720 or b["x"] < 0 or b["x"] + b["w"] > 1280:
            sys.exit(f"{suffix} is off the screen at 150%: {b}")

    # The master volume is full: its knob hangs half over the track's right end.
    s = game.slider("/MasterSlider")
    if not s or abs(s["value"] - 1) > 1e-3:
        sys.exit(f"the master volume slider is not at its end: {s}")
    knob = 0.9 * s["h"]
    x, y = int(s["x"] + s["w"] + knob / 4), s["y"] + s["h"] // 2
    middle = s["x"] + s["w"] // 2
    window = game.window()
    game.xdotool("mousemove", "--window", window, str(x), str(y))
    time.sleep(0.2)
    game.xdotool("mousedown", "1")
    game.xdotool("mousemove", "--window", window, str(middle), str(y))
    game.xdotool("mouseup", "1")
    game.wait_map("the knob dragged to the middle",
                  lambda d: (v := game.slider("/MasterSlider")) and abs(v["value"] - 0.5) < 0.05)

    # F11 while the panel is open: its caption follows.
    game.key("F11")
    game.wait_map("Fullscreen: On", lambda d: (b := game.button("/FullscreenButton")) and b["text"] == "Fullscreen: On")
    game.key("F11")
    game.wait_map("Fullscreen: Off", lambda d: (b := game.button("/FullscreenButton")) and b["text"] == "Fullscreen: Off")

    # Back to 100% for the rest of the session, then Esc closes the panel.
    for caption in ("Interface size: 75%", "Interface size: 100%"):
        game.click("/SettingsCanvas/Box/ScaleButton")
        game.wait_map(caption, lambda d: (b := game.button("/ScaleButton")) and b["text"] == caption)
    game.key("Escape")
    game.wait_map("the settings panel closed", lambda d: not game.button("/SettingsCanvas/Box/BackButton")
                  and game.button("/PlayButton"))
    if game.button("/ExitCanvas/NoButton"):
        sys.exit("Esc on the settings panel opened the leave dialog too")


def menu_focus(game):
    first = game.wait_map("a focused button", lambda d: d.get("focused"))
    game.key("Tab")
    game.wait_map("the focus moved on", lambda d: d.get("focused") and d["focused"] != first)
    # The menu's back key acts while held: held until the leave dialog shows.
    game.xdotool("keydown", "Escape")
    try:
        game.show("/ExitCanvas/NoButton")
    finally:
        game.xdotool("keyup", "Escape")
    game.key("Escape")
    game.wait_map("the leave dialog closed", lambda d: not game.button("/ExitCanvas/NoButton") and game.button("/PlayButton"))


def held_back_key(game):
    """Esc held from the selector: the shop opens and waits for a new press."""
    game.show("/Level00")  # no ad card in front: behind one the game takes no keys
    menus = game.log_count('Scene "MainMenu" loaded')
    game.xdotool("keydown", "Escape")
    try:
        game.wait_scene("Inappurchase")
        # Still held: a click in the shop goes through while nothing else has loaded.
        game.click("/NextButton")
    finally:
        game.xdotool("keyup", "Escape")
    if game.log_count('Scene "MainMenu" loaded') != menus:
        sys.exit("a held Esc went on from the shop to the main menu")
    # A new press, held until it has acted (the shop's back key acts while held).
    game.xdotool("keydown", "Escape")
    try:
        window_test.wait_for("the main menu again", lambda: game.log_count('Scene "MainMenu" loaded') > menus)
    finally:
        game.xdotool("keyup", "Escape")


def into_level(game):
    game.click("/PlayButton")
    game.wait_scene("LevelSelector")
    game.click("/Level09")
    game.click("/LevelPanel/PlayButton")
    game.wait_scene("Day_Scene")
    # Return presses the instruction panel's OK, which has the focus.
    game.show("/Instruction/OkButton")
    game.wait_map("the OK focused", lambda d: d.get("focused", "").endswith("/Instruction/OkButton"))
    game.key("Return")
    window_test.wait_for("the OK pressed", lambda: game.logged("Click /UI/Popups/Instruction/OkButton"))
    game.show("/PlayMode/PauseButton")


def pause_controls_ok(game):
    game.click("/PlayMode/PauseButton")
    game.wait_map("the pause panel", lambda d: game.button("/Pause/ResumeButton") and d.get("stopped"))
    game.click("/ControlSettings/SettingButton")
    game.click("/ControlSettings/OkButton")
    game.wait_map("the pause panel again, still paused",
                  lambda d: game.button("/Pause/ResumeButton") and d.get("stopped")
                  and not game.button("/ControlSettings/OkButton"))
    game.click("/Pause/ResumeButton")
    game.wait_map("play going on", lambda d: not d.get("stopped") and game.button("/PlayMode/PauseButton"))


def main(exe, work):
    window_test.need("xdotool")
    with window_test.Display() as display:
        game = Session(exe, work, display)
        try:
            game.wait_scene("MainMenu")
            game.show("/PlayButton")
            # Keys go to the window under the pointer.
            game.xdotool("mousemove", "--window", game.window(), "20", "20")
            settings_panel(game)
            menu_focus(game)
            game.click("/PlayButton")
            game.wait_scene("LevelSelector")
            held_back_key(game)
            into_level(game)
            pause_controls_ok(game)
        finally:
            game.close()


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
