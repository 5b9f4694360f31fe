#!/usr/bin/env python3
"""The browser build in a real browser: serves the page on 127.0.0.1, loads it in Debian's
headless Chromium and checks that

- the demo plays through in the page ("demo complete", the same line as the desktop's);
- the saved settings survive a reload: the page loaded again plays a second demo that starts
  from the coins of the first and ends as the desktop's second run on the same store does;
- the main menu and a game look as the desktop's --shots of the same moments;
- a visit fetches the voice lines of its language only, and another language's once the child
  picks it with the menu's flag.

Usage: browser_test.py SITE_DIR DESKTOP_NESTLING [WORK_DIR]
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

here = os.path.dirname(os.path.abspath(__file__))
sys.path[:0] = [here, os.path.join(here, "..", "..", "tools")]
import cdp  # noqa: E402
import images  # noqa: E402
from web_serve import serve  # noqa: E402

WIDTH, HEIGHT = 1280, 800
# The screens compared: a scene, shot as the desktop shoots a scene that became active (its
# first shot comes ShotRecorder::kSettleTicks after it), the page stopped at that tick.
SCREENS = ["MainMenu", "BathScene"]
HUB = "SelectionScene"
# The menu's play and flag buttons, in canvas units from the top left of the 1280 x 800 screen.
PLAY_BUTTON = (995, 378)
FLAG_BUTTON = (335, 75)
SETTLE_TICKS = 10
# Two screens of the same moment differ where a sprite moved by a tick or two, or a frame came
# a tick early: a little overall, a few blocks by much. A missing picture, text or letterbox
# is far more.
MEAN_LIMIT, CHANGED_BLOCKS_LIMIT = 6.0, 0.05
# Both sides alike: no sound, and English whatever the machine's or the browser's language.
COMMON = ["--mute", "--lang", "en"]
DEMO_TIMEOUT = 900  # seconds for the page's demo; it runs as fast as the browser can


def desktop(nestling, *args):
    run = subprocess.run([nestling, "--headless", *COMMON, *args], capture_output=True,
                         text=True, timeout=600)
    lines = run.stdout.strip().splitlines()
    return lines[-1] if lines else ""


def looks_alike(page, shot, what, lines=40):
    mean, changed = images.difference(page, shot, lines=lines)
    return (mean < MEAN_LIMIT and changed < CHANGED_BLOCKS_LIMIT,
            f"{what} (mean difference {mean:.1f}, {100 * changed:.1f} % of blocks changed)")


def read(png_file):
    with open(png_file, "rb") as f:
        return images.read_png(f.read())


def screen(browser, work, name):
    """The page now, also written to WORK/page-NAME.png to look at beside the desktop's."""
    png = browser.screenshot()
    with open(os.path.join(work, f"page-{name}.png"), "wb") as f:
        f.write(png)
    return images.read_png(png)


def letterboxed_upright(page, shot, what):
    """A page 800 x 1280: black bars above and below a screen 800 x 500 that is not black
    (and looks as `shot`, if given)."""
    if page[:2] != (HEIGHT, WIDTH):
        return False, f"{what}: a page of {page[0]} x {page[1]}"
    box = HEIGHT * HEIGHT // WIDTH
    top = (WIDTH - box) // 2
    bars = images.blocks(images.crop(page, 0, 0, HEIGHT, top - 2), 8, 4) + images.blocks(
        images.crop(page, 0, top + box + 2, HEIGHT, top - 2), 8, 4)
    inside = images.crop(page, 0, top, HEIGHT, box)
    if max(max(b) for b in bars) > 8:
        return False, f"{what}: the bars above and below the screen are not black"
    if shot is not None:
        return looks_alike(inside, shot, f"{what}: the screen between black bars")
    lit = sum(sum(b) / 3 for b in images.blocks(inside, 16, 10)) / 160
    return lit > 60, f"{what}: a screen between black bars (brightness {lit:.0f})"


def fetched_languages(browser):
    """The languages whose voice lines (lang-CODE.data) the page fetched since it was loaded."""
    names = browser.evaluate("performance.getEntriesByType('resource')"
                             ".map(e => e.name.split('/').pop())")
    return sorted(n[len("lang-"):-len(".data")] for n in names
                  if n.startswith("lang-") and n.endswith(".data"))


def page_demo(browser, url):
    browser.navigate(url)
    first = browser.wait_for_console(lambda t: t.startswith("scene "), 60)
    end = browser.wait_for_console(lambda t: t.startswith("demo "), DEMO_TIMEOUT)
    warnings = [t for _, t in browser.console if t.startswith("settings store:")]
    return first, end, warnings


def main():
    site, nestling = sys.argv[1], os.path.abspath(sys.argv[2])
    work = sys.argv[3] if len(sys.argv) > 3 else tempfile.mkdtemp(prefix="nestling-web-test-")
    failures, passed = [], []

    def check(ok, what):
        print(("ok:   " if ok else "FAIL: ") + what, flush=True)
        (passed if ok else failures).append(what)

    # The desktop's answers: two demos on one store, then a shot of each screen on it.
    store = os.path.join(work, "desktop-data")
    shutil.rmtree(store, ignore_errors=True)  # a work folder used before starts afresh
    want = [desktop(nestling, "--demo", "--data-dir", store) for _ in range(2)]
    shots = {}
    for scene in SCREENS + [HUB]:
        shot_dir = os.path.join(work, "desktop-" + scene)
        desktop(nestling, "--scene", scene, "--ticks", str(SETTLE_TICKS + 1), "--shots",
                shot_dir, "--data-dir", store)
        taken = sorted(os.listdir(shot_dir)) if os.path.isdir(shot_dir) else []
        shots[scene] = os.path.join(shot_dir, taken[0]) if taken else None

    server = serve(site)
    base = f"http://127.0.0.1:{server.server_address[1]}/?mute&lang=en&"
    browser = cdp.Browser(WIDTH, HEIGHT)
    try:
        started = time.monotonic()
        first, end, warnings = page_demo(browser, base + "demo&fast")
        # A figure to read, not a limit to pass: speed is for the benchmarks.
        print(f"      the first scene came {first[0]:.2f} s after the page was asked for"
              if first else "      no scene came", flush=True)
        got = end[1] if end else f"no end within {DEMO_TIMEOUT} s"
        check(got == want[0], f"the page's demo: {got!r} (desktop: {want[0]!r})")
        print(f"      the demo took {time.monotonic() - started:.0f} s in the page", flush=True)
        check(not warnings, f"no store warnings ({warnings})")
        # The page fetched the voice lines of the language it plays in, no other.
        fetched = fetched_languages(browser)
        check(fetched == ["en"], f"the page fetched the voice lines of English only ({fetched})")

        # A reload: the saved coins are there, and the second demo ends as the desktop's.
        _, end, warnings = page_demo(browser, base + "demo&fast")
        got = end[1] if end else f"no end within {DEMO_TIMEOUT} s"
        check(got == want[1], f"after a reload, the page's demo: {got!r} (desktop: {want[1]!r})")
        check(not warnings, f"no store warnings after the reload ({warnings})")

        for scene in SCREENS:
            browser.navigate(f"{base}scene={scene}&ticks={SETTLE_TICKS + 1}")
            stopped = browser.wait_for_console(lambda t: t == "game stopped", 60)
            if stopped is None or shots[scene] is None:
                check(False, f"{scene}: a page screen and a desktop shot")
                continue
            check(*looks_alike(screen(browser, work, scene), read(shots[scene]),
                               f"{scene} looks as on the desktop"))
            check(browser.evaluate("getComputedStyle(document.getElementById('status'))"
                                   ".display") == "none",
                  f"{scene}: the page's loading note is gone")

        # A tablet turned upright while the menu runs: the page follows, the screen letterboxed
        # at 1.6 across it; loaded upright, the screen is the desktop's.
        browser.navigate(f"{base}scene=MainMenu")
        browser.wait_for_console(lambda t: False, 2)
        browser.set_viewport(HEIGHT, WIDTH, touch=True)
        browser.wait_for_console(lambda t: False, 1)
        check(*letterboxed_upright(screen(browser, work, "upright"), None, "turned upright"))
        browser.navigate(f"{base}scene=MainMenu&ticks={SETTLE_TICKS + 1}")
        browser.wait_for_console(lambda t: t == "game stopped", 60)
        check(*letterboxed_upright(screen(browser, work, "upright-MainMenu"),
                                   read(shots["MainMenu"]), "loaded upright"))

        # A finger on the upright tablet: a tap on the menu's play button opens the hub (its
        # bottom strip, the road with the hint's banner, is the desktop's; above it the hub
        # may have scrolled).
        browser.navigate(f"{base}scene=MainMenu")
        browser.wait_for_console(lambda t: False, 2)
        box, top = HEIGHT * HEIGHT // WIDTH, (WIDTH - HEIGHT * HEIGHT // WIDTH) // 2
        scale = HEIGHT / 1280
        sound = "Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state"
        before = browser.evaluate(sound)
        browser.tap(PLAY_BUTTON[0] * scale, top + PLAY_BUTTON[1] * scale)
        browser.wait_for_console(lambda t: False, 4)
        after = browser.evaluate(sound)
        check(before != "running" and after == "running",
              f"the sound starts with the first tap ({before} before it, {after} after)")
        check(browser.evaluate("document.fullscreenElement !== null"),
              "the first tap asks for full screen")
        page = images.crop(screen(browser, work, "tapped"), 0, top, HEIGHT, box)
        hub = read(shots[HUB])
        strip = 120  # canvas units
        check(*looks_alike(images.crop(page, 0, box - int(strip * scale), HEIGHT,
                                       int(strip * scale)),
                           images.crop(hub, 0, 800 - strip, 1280, strip),
                           "a tap on the menu's play button opens the hub", lines=4))

        # A tap on the menu's flag changes the language: now the page fetches that language's
        # voice lines (the next after English), and only those. The language is saved: this
        # comes last, and every page above asks for English in its address anyway.
        browser.navigate(f"{base}scene=MainMenu")
        browser.wait_for_console(lambda t: False, 2)
        before = fetched_languages(browser)
        browser.tap(FLAG_BUTTON[0] * scale, top + FLAG_BUTTON[1] * scale)
        browser.wait_for_console(lambda t: False, 3)
        after = fetched_languages(browser)
        chosen = browser.evaluate("languages[languages.indexOf('en') + 1]")
        check(before == ["en"] and after == sorted(["en", chosen]),
              f"a tap on the flag fetches the voice of {chosen} ({before} before, {after} after)")
    finally:
        browser.close()
        server.shutdown()

    print(f"browser: {len(passed)} passed, {len(failures)} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
