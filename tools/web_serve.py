#!/usr/bin/env python3
"""Serves the browser build's folder on 127.0.0.1 (wasm with its own type, as browsers want
it). Usage: web_serve.py SITE_DIR [PORT]; the test imports serve()."""

import functools
import http.server
import sys
import threading


class Handler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript",
                      ".data": "application/octet-stream"}

    def log_message(self, *args):
        pass


def serve(site, port=0):
    """A server for `site` on 127.0.0.1 (any free port for 0), answering on its own thread."""
    handler = functools.partial(Handler, directory=site)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return server


if __name__ == "__main__":
    server = serve(sys.argv[1], int(sys.argv[2]) if len(sys.argv) > 2 else 8080)
    print(f"serve-web: open http://127.0.0.1:{server.server_address[1]}/ "
          "(flags in the address: ?demo, ?scene=BathScene, ?mute; Ctrl-C stops)", flush=True)
    try:
        threading.Event().wait()
    except KeyboardInterrupt:
        server.shutdown()
