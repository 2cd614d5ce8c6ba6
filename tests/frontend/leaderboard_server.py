#!/usr/bin/env python3
"""A local leaderboard server for the tests: the board reader and the lap
time submission the game talks to, a help page, an empty page, and modes
that make it misbehave. Serves on 127.0.0.1 at a free port, which it prints
on its first line of output.

Usage: leaderboard_server.py SALT REQUEST_LOG

Every request line it receives (apart from /control) is appended to
REQUEST_LOG. GET /control?mode=M[&body=B] switches the mode: normal, hang
(answers nothing for a minute), slow (answers after 1.5 s), status500 (every
page answers 500 with "Time submitted!" in its body), fixed (the board
answers B).
"""
import hashlib
import http.server
import sys
import threading
import time
import urllib.parse

SALT = sys.argv[1].encode("latin-1")
REQUEST_LOG = sys.argv[2]
BASE = "/leaderboard/"

state = {"mode": "normal", "body": b""}
boards = {}  # track number -> list of (time, name bytes, country bytes)
lock = threading.Lock()


def query_bytes(query):
    """The query's values as the bytes they encode, not as text."""
    return {key: values[0] for key, values in urllib.parse.parse_qs(
        query, keep_blank_values=True, encoding="latin-1").items()}


def latin(text):
    return text.encode("latin-1")


class Handler(http.server.BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.0"

    def log_message(self, *args):
        pass

    def answer(self, status, body):
        self.send_response(status)
        self.send_header("Content-Type", "text/plain; charset=iso-8859-1")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def do_GET(self):
        target = urllib.parse.urlsplit(self.path)
        if target.path == "/control":
            values = query_bytes(target.query)
            with lock:
                state["mode"] = values["mode"]
                state["body"] = latin(values.get("body", ""))
            self.answer(200, b"ok")
            return
        with open(REQUEST_LOG, "a", encoding="latin-1") as log:
            log.write(self.requestline + "\n")
        mode = state["mode"]
        if mode == "hang":
            time.sleep(60)
            return
        if mode == "slow":
            time.sleep(1.5)
        if mode == "status500":
            self.answer(500, b"<html><body>Time submitted!</body></html>")
            return
        self.route(target, mode)

    def route(self, target, mode):
        values = query_bytes(target.query)
        if target.path == BASE + "kvtaleaderboard.php":
            body = state["body"] if mode == "fixed" else self.board(values)
            self.answer(200, body)
        elif target.path == BASE + "submittime.php":
            self.answer(200, self.submit(values))
        elif target.path == "/help":
            self.answer(200, b"<html><body>Help</body></html>")
        elif target.path == "/empty":
            self.answer(200, b"")
        else:
            self.answer(404, b"<html><body>Not found</body></html>")

    @staticmethod
    def board(values):
        with lock:
            rows = sorted(boards.get(values.get("trackno", ""), []))
        return b"".join(name + b"," + country + b"," + str(lap).encode() + b","
                        for lap, name, country in rows)

    @staticmethod
    def submit(values):
        try:
            name, track = latin(values["name"]), values["trackno"]
            lap, country = values["laptime"], latin(values["country"])
            digest = values["mdfive"]
        except KeyError:
            return b"Missing field"
        expected = hashlib.md5(name + latin(track) + latin(lap) + country + SALT).hexdigest()
        if digest != expected:
            return b"Wrong digest"
        with lock:
            boards.setdefault(track, []).append((int(lap), name, country))
        return b"<p>Time submitted!</p>"


def main():
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), Handler)
    server.daemon_threads = True
    print(server.server_address[1], flush=True)
    server.serve_forever()


if __name__ == "__main__":
    main()
