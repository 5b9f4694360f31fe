"""Headless Chromium driven over its DevTools protocol, through the pipe it offers on file
descriptors 3 and 4 (--remote-debugging-pipe): no WebSocket client needed, nothing listens on
a port. One page; its console lines are kept with the time they came."""

import base64
import json
import os
import select
import shutil
import subprocess
import tempfile
import time


class BrowserError(Exception):
    pass


def find_chromium():
    for name in ("chromium", "chromium-browser", "google-chrome"):
        path = shutil.which(name)
        if path:
            return path
    raise BrowserError("no Chromium on PATH (tools/web-setup installs Debian's)")


class Browser:
    def __init__(self, width, height):
        self.profile = tempfile.mkdtemp(prefix="nestling-chromium-")
        to_browser_r, self._to_browser = os.pipe()
        self._from_browser, from_browser_w = os.pipe()
        args = [find_chromium(), "--headless=new", "--remote-debugging-pipe",
                f"--user-data-dir={self.profile}", f"--window-size={width},{height}",
                "--no-first-run", "--no-default-browser-check", "--mute-audio", "about:blank"]
        if os.geteuid() == 0:
            args.append("--no-sandbox")  # Chromium refuses root with its sandbox on

        def pipes_on_3_and_4():
            os.dup2(to_browser_r, 3)
            os.dup2(from_browser_w, 4)

        # The child's 3 and 4 are set before it closes what it does not keep.
        self.process = subprocess.Popen(args, pass_fds=(3, 4), preexec_fn=pipes_on_3_and_4,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(to_browser_r)
        os.close(from_browser_w)
        self._buffer = b""
        self._committed = False  # the main frame took a new document since the last look
        self._next_id = 0
        self.console = []  # (seconds since the last navigation, text)
        self._navigated = time.monotonic()
        target = self.call("Target.createTarget", url="about:blank")["targetId"]
        self.session = self.call("Target.attachToTarget", targetId=target,
                                 flatten=True)["sessionId"]
        self.page("Runtime.enable")
        self.page("Page.enable")
        self.set_viewport(width, height)

    def close(self):
        try:
            self.call("Browser.close")
        except (BrowserError, OSError):
            pass
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        os.close(self._to_browser)
        os.close(self._from_browser)
        shutil.rmtree(self.profile, ignore_errors=True)

    def _send(self, message):
        os.write(self._to_browser, json.dumps(message).encode() + b"\0")

    def _receive(self, timeout):
        while b"\0" not in self._buffer:
            ready, _, _ = select.select([self._from_browser], [], [], timeout)
            if not ready:
                return None
            chunk = os.read(self._from_browser, 1 << 20)
            if not chunk:
                raise BrowserError("Chromium closed its pipe")
            self._buffer += chunk
        raw, self._buffer = self._buffer.split(b"\0", 1)
        message = json.loads(raw)
        if message.get("method") == "Page.frameNavigated" and \
                "parentId" not in message["params"]["frame"]:
            self._committed = True
        if message.get("method") == "Runtime.consoleAPICalled":
            args = message["params"]["args"]
            text = " ".join(str(a.get("value", a.get("description", ""))) for a in args)
            self.console.append((time.monotonic() - self._navigated, text))
        elif message.get("method") == "Runtime.exceptionThrown":
            details = message["params"]["exceptionDetails"]
            text = details.get("exception", {}).get("description", details.get("text", ""))
            self.console.append((time.monotonic() - self._navigated, "exception: " + text))
        return message

    def call(self, method, session=None, **params):
        self._next_id += 1
        message = {"id": self._next_id, "method": method, "params": params}
        if session:
            message["sessionId"] = session
        self._send(message)
        while True:
            reply = self._receive(60)
            if reply is None:
                raise BrowserError(f"no answer to {method}")
            if reply.get("id") == self._next_id:
                if "error" in reply:
                    raise BrowserError(f"{method}: {reply['error']}")
                return reply.get("result", {})

    def page(self, method, **params):
        return self.call(method, session=self.session, **params)

    def set_viewport(self, width, height, touch=False):
        """The page's size in CSS pixels at one device pixel each; a phone's or a tablet's
        touch screen when `touch` (a resize or a rotation, as the page sees them)."""
        self.page("Emulation.setDeviceMetricsOverride", width=width, height=height,
                  deviceScaleFactor=1, mobile=touch)
        self.page("Emulation.setTouchEmulationEnabled", enabled=touch)

    def navigate(self, url):
        """Loads `url`; returns once the new page is there, its console empty (what the old
        page still said on its way out is dropped)."""
        self._navigated = time.monotonic()
        self.page("Page.navigate", url=url)
        end = time.monotonic() + 60
        while not self._committed:
            if time.monotonic() > end:
                raise BrowserError(f"{url} did not load")
            self._receive(1.0)
        self._committed = False
        self.console.clear()

    def wait_for_console(self, predicate, timeout):
        """The first console line (seconds, text) that satisfies predicate, or None."""
        seen = 0
        end = time.monotonic() + timeout
        while True:
            for line in self.console[seen:]:
                if predicate(line[1]):
                    return line
            seen = len(self.console)
            left = end - time.monotonic()
            if left <= 0:
                return None
            self._receive(min(left, 1.0))

    def tap(self, x, y):
        """A finger down and up at (x, y) in CSS pixels, as a touch screen gives it."""
        point = [{"x": x, "y": y}]
        self.page("Input.dispatchTouchEvent", type="touchStart", touchPoints=point)
        self.wait_for_console(lambda t: False, 0.15)
        self.page("Input.dispatchTouchEvent", type="touchEnd", touchPoints=[])

    def screenshot(self):
        """The page as PNG bytes."""
        return base64.b64decode(self.page("Page.captureScreenshot", format="png")["data"])

    def evaluate(self, expression):
        result = self.page("Runtime.evaluate", expression=expression, returnByValue=True)
        if "exceptionDetails" in result:
            raise BrowserError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")
