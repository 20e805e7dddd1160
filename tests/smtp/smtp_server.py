#!/usr/bin/env python3
"""A test SMTP server for the mail tests.

Listens on 127.0.0.1:<port>, offers STARTTLS with the given certificate and
requires it before AUTH; accepts the login user/secret only. Every accepted
message is stored as a numbered .eml file in <store>, after a line
"X-Envelope-To:" with the envelope's recipients and a line "X-Session:"
saying whether the session had switched to TLS and logged in. The recipient
refused@example.test is refused.

Beside it, on a free port of its own choosing, a plain server without
STARTTLS and without logins stores into the same folder: a relay that would
take mail in clear text.

Once both listen it writes the plain server's port into <ready> (when given),
so the caller knows the ports are its own and not another server's.

Usage: smtp_server.py <port> <cert> <key> <store> <user> <password> [<ready>]
"""
import asyncio
import itertools
import os
import socket
import ssl
import sys

from aiosmtpd.controller import Controller
from aiosmtpd.smtp import AuthResult, LoginPassword

REFUSED = "refused@example.test"


class Store:
    def __init__(self, folder):
        self.folder = folder
        self.numbers = itertools.count(1)

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address.lower() == REFUSED:
            return "550 5.1.1 Mailbox unavailable"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        name = os.path.join(self.folder, "%06d.eml" % next(self.numbers))
        with open(name + ".part", "wb") as out:
            out.write(("X-Envelope-To: %s\r\n" % ",".join(envelope.rcpt_tos)).encode())
            out.write(("X-Session: tls=%s auth=%s\r\n" % (
                "yes" if session.ssl else "no",
                "yes" if session.authenticated else "no")).encode())
            out.write(envelope.original_content)
        os.rename(name + ".part", name)
        return "250 Message accepted"


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


def main():
    port, cert, key, store, user, password = sys.argv[1:7]
    context = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    context.minimum_version = ssl.TLSVersion.TLSv1_2
    context.load_cert_chain(cert, key)

    def authenticate(server, session, envelope, mechanism, auth_data):
        ok = isinstance(auth_data, LoginPassword) and auth_data.login.decode() == user \
            and auth_data.password.decode() == password
        return AuthResult(success=ok)

    handler = Store(store)
    controller = Controller(handler, hostname="127.0.0.1", port=int(port),
                            tls_context=context, require_starttls=True,
                            authenticator=authenticate, auth_required=False,
                            auth_require_tls=True)
    controller.start()
    plain = Controller(handler, hostname="127.0.0.1", port=free_port())
    plain.start()
    if len(sys.argv) > 7:
        with open(sys.argv[7] + ".part", "w") as ready:
            ready.write("%d\n" % plain.port)
        os.rename(sys.argv[7] + ".part", sys.argv[7])
    try:
        asyncio.get_event_loop().run_forever()
    except KeyboardInterrupt:
        pass
    finally:
        plain.stop()
        controller.stop()


if __name__ == "__main__":
    main()
