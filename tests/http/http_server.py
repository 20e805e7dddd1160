#!/usr/bin/env python3
"""A test HTTP and HTTPS server for the notification tests.

Listens on 127.0.0.1:<https-port> (TLS with the given certificate) and on
127.0.0.1:<http-port> (plain). Each test has its own folder <store>/<mark>,
where <mark> is the first label of a "<mark>.localhost" host name or else the
first segment of the path. Every request is stored there as a numbered file
(request line, headers, an empty line, the body) and answered with what the
test wrote into <store>/<mark>/answer: the status on the first line, the body
after it (without the file: 200 and "OK"); <store>/<mark>/answer.<n>, when
there is one, answers the n-th request instead, and a number of seconds in
<store>/<mark>/delay holds every answer back that long (a slow server). A
proxy's CONNECT is stored and answered the same way; no tunnel is opened.

Once both listen it creates <ready>, so the caller knows the ports are its own.

Usage: http_server.py <https-port> <http-port> <cert> <key> <store> <ready>
"""
import os
import ssl
import sys
import threading
import time
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer

MAX_BODY = 1024 * 1024


class Handler(BaseHTTPRequestHandler):
    protocol_version = "HTTP/1.0"
    lock = threading.Lock()

    def mark(self):
        host = (self.headers.get("Host") or "").split(":")[0]
        if host.endswith(".localhost"):
            return host[: -len(".localhost")]
        return self.path.lstrip("/").split("/")[0].split("?")[0]

    def handle_any(self):
        mark = self.mark()
        if not mark or "/" in mark or mark.startswith("."):
            self.send_error(400)
            return
        length = int(self.headers.get("Content-Length") or 0)
        if length > MAX_BODY:
            self.send_error(413)
            return
        body = self.rfile.read(length) if length else b""
        folder = os.path.join(self.server.store, mark)
        os.makedirs(folder, exist_ok=True)
        with Handler.lock:
            number = len([n for n in os.listdir(folder) if n.endswith(".req")]) + 1
            name = os.path.join(folder, "%06d.req" % number)
            with open(name + ".part", "wb") as out:
                out.write(("%s %s\r\n" % (self.command, self.path)).encode())
                out.write(str(self.headers).replace("\n", "\r\n").encode())
                out.write(body)
            os.rename(name + ".part", name)
        status, answer = 200, b"OK"
        for chosen_name in ("answer.%d" % number, "answer"):
            try:
                with open(os.path.join(folder, chosen_name), "rb") as chosen:
                    first, _, rest = chosen.read().partition(b"\n")
                    status, answer = int(first.strip()), rest
                break
            except FileNotFoundError:
                pass
        try:
            with open(os.path.join(folder, "delay"), "rb") as delay:
                time.sleep(min(float(delay.read().strip() or 0), 30))
        except FileNotFoundError:
            pass
        self.send_response(status)
        self.send_header("Content-Type", "text/html")
        self.send_header("Content-Length", str(len(answer)))
        self.end_headers()
        self.wfile.write(answer)

    do_GET = handle_any
    do_POST = handle_any
    do_CONNECT = handle_any  # a proxy's tunnel request is stored too, never opened

    def log_message(self, *args):
        pass


def serve(port, store, context=None):
    server = ThreadingHTTPServer(("127.0.0.1", port), Handler)
    server.store = store
    if context:
        server.socket = context.wrap_socket(server.socket, server_side=True)
    thread = threading.Thread(target=server.serve_forever, daemon=True)
    thread.start()
    return thread


def main():
    https_port, http_port, cert, key, store, ready = sys.argv[1:7]
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.minimum_version = ssl.TLSVersion.TLSv1_2
    context.load_cert_chain(cert, key)
    threads = [serve(int(https_port), store, context), serve(int(http_port), store)]
    open(ready, "w").close()
    for thread in threads:
        thread.join()


if __name__ == "__main__":
    main()
