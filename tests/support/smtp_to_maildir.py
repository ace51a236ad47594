#!/usr/bin/python3
"""A loopback SMTP server for tests: files each accepted recipient's mail into that
recipient's Maildir and refuses every other recipient.

Usage: smtp_to_maildir.py PORT_FILE ADDRESS=MAILDIR [ADDRESS=MAILDIR ...]
It listens on 127.0.0.1 at a free port, writes the port into PORT_FILE once it accepts
connections, and stops on SIGTERM or after ten minutes."""

import mailbox
import os
import signal
import socket
import sys
import time

from aiosmtpd.controller import Controller


class MaildirHandler:
    def __init__(self, boxes):
        self.boxes = boxes

    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address.lower() not in self.boxes:
            return "550 no such user here"
        envelope.rcpt_tos.append(address)
        return "250 OK"

    async def handle_DATA(self, server, session, envelope):
        for address in envelope.rcpt_tos:
            mailbox.Maildir(self.boxes[address.lower()], create=True).add(envelope.original_content)
        return "250 Message accepted for delivery"


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def main():
    port_file = sys.argv[1]
    boxes = dict(arg.split("=", 1) for arg in sys.argv[2:])
    boxes = {address.lower(): path for address, path in boxes.items()}
    port = free_port()
    controller = Controller(MaildirHandler(boxes), hostname="127.0.0.1", port=port)
    controller.start()
    with open(port_file + ".part", "w") as f:
        f.write(str(port))
    os.rename(port_file + ".part", port_file)
    stop = []
    signal.signal(signal.SIGTERM, lambda *_: stop.append(1))
    deadline = time.time() + 600
    while not stop and time.time() < deadline:
        time.sleep(0.05)
    controller.stop()


if __name__ == "__main__":
    main()
