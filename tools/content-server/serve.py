#!/usr/bin/env python3
"""A content server for trying the designer by hand, on 127.0.0.1 only.

It serves the command script (/cmd.php), two texture packages (/tex/), the update files (/upd/)
and a small picture gallery (/gal/), answers at most --max requests and stops after --lifetime
seconds. Its constants match the client's:
  echo key "EC"; commands "CHKCN" (connection check), "DIRLS" and "TXTLS" (folder listings);
  parameters "FOLDER" and "OPT"; package descriptions end with ".ds";
  scramble table: 512 bytes of the generator x = x * 1103515245 + 12345 (mod 2^32) from
  x = 0x5EED1234, each byte (x >> 16) & 0xFF, taken in a ring.
With --hostile it plays a broken server instead: the update names 9.99, its notes are 1 MiB
each and one of them trickles; the texture list adds a package of 20,000 members ("Viele"), one
with a 60 MiB description ("Riesig"), one whose member name carries a right-to-left override
("Bidi"), one whose body stalls ("Stau") and one whose body never ends ("Endlos"); the installer
of 9.99 never ends either. With --stall-list the package list sends its head and then nothing,
as a server that hangs while the designer starts.
The gallery: index "index.jyxz" (zlib of filer values, tag "JYXINDEX", version 1), previews
<topic folder>/JyxNNNNNN.vb, containers JyxNNNNNN.zb: RC4 under the MD5 of the pass phrase over
zlib of the filer values tag "JYXC", version 1, Int64 count and the picture bytes.
"""
import hashlib
import argparse
import http.server
import os
import struct
import sys
import threading
import time
import urllib.parse
import zipfile
import zlib
import io


def scramble_table():
    x, t = 0x5EED1234, []
    for _ in range(512):
        x = (x * 1103515245 + 12345) & 0xFFFFFFFF
        t.append((x >> 16) & 0xFF)
    return t


TABLE = scramble_table()


def encode_text(text, start=17):
    out = "%%%02X" % start
    for i, b in enumerate(text.encode("latin-1")):
        out += "%%%02X" % (b ^ TABLE[(start + i) % 512])
    return out


def decode_text(text):
    start = int(text[1:3], 16)
    data = bytes(int(text[i:i + 2], 16) for i in range(4, len(text) - 1, 3))
    return bytes(b ^ TABLE[(start + i) % 512] for i, b in enumerate(data)).decode("latin-1")


def filer_string(s):
    b = s.encode("latin-1")
    return bytes([6, len(b)]) + b


def filer_int(v):
    return bytes([4]) + struct.pack("<i", v)


def filer_bool(v):
    return bytes([9 if v else 8])


def filer_int64(v):
    return bytes([19]) + struct.pack("<q", v)


PASS_PHRASE = "Qor5-Galerie-2026!#"


def rc4(key, data):
    S = list(range(256))
    j = 0
    for i in range(256):
        j = (j + S[i] + key[i % len(key)]) & 0xFF
        S[i], S[j] = S[j], S[i]
    out = bytearray()
    i = j = 0
    for b in data:
        i = (i + 1) & 0xFF
        j = (j + S[i]) & 0xFF
        S[i], S[j] = S[j], S[i]
        out.append(b ^ S[(S[i] + S[j]) & 0xFF])
    return bytes(out)


def container(picture):
    plain = filer_string("JYXC") + filer_int(1) + filer_int64(len(picture)) + picture
    return rc4(hashlib.md5(PASS_PHRASE.encode("latin-1")).digest(), zlib.compress(plain))


GALLERY = [
    ("Natur", "natur", [(1, "A. Berger", 900, "1600 x 1200", (60, 140, 60)),
                        (2, "A. Berger", 640, "1200 x 900", (40, 110, 170)),
                        (3, "C. Dorn", 300, "800 x 600", (200, 170, 40))]),
    ("Technik", "technik", [(42, "E. Falk", 896, "1024 x 768", (120, 120, 130))]),
]


def gallery_files():
    files = {}
    index = filer_string("JYXINDEX") + filer_int(1)
    for name, folder, pictures in GALLERY:
        index += filer_bool(True) + filer_string(name) + filer_string(folder)
        for nr, who, kb, size, rgb in pictures:
            index += filer_bool(True) + filer_int(nr) + filer_string(who) + filer_int(kb) + filer_string(size)
            pic = "Jyx%06d" % nr
            files["/gal/%s/%s.vb" % (folder, pic)] = png(120, 90, rgb)
            files["/gal/%s.zb" % pic] = container(png(320, 240, rgb))
        index += filer_bool(False)
    index += filer_bool(False)
    files["/gal/index.jyxz"] = zlib.compress(index)
    return files


def scrambled_values(payload, start=23):
    return bytes([start]) + bytes(b ^ TABLE[(start + i) % 512] for i, b in enumerate(payload))


def png(width, height, rgb):
    def chunk(kind, data):
        c = kind + data
        return struct.pack(">I", len(data)) + c + struct.pack(">I", zlib.crc32(c) & 0xFFFFFFFF)
    rows = b""
    for y in range(height):
        row = b"\x00"
        for x in range(width):
            shade = 40 if ((x // 8) + (y // 8)) % 2 else 0
            row += bytes(max(0, min(255, c - shade)) for c in rgb)
        rows += row
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def package(members):
    buf = io.BytesIO()
    with zipfile.ZipFile(buf, "w", zipfile.ZIP_DEFLATED) as z:
        for name, data in members:
            z.writestr(name, data)
    return buf.getvalue()


def build_files():
    files = {
        "/tex/Holz.zip": package([("Holzmaserung.png", png(64, 64, (170, 110, 60))),
                                  ("liesmich.txt", b"Holz")]),
        "/tex/Holz.ds": "Holzmaserungen in warmen Braunt\u00f6nen.".encode("latin-1"),
        "/tex/Marmor.zip": package([("Marmor hell.png", png(64, 64, (200, 200, 210)))]),
        "/tex/Marmor.ds": "Heller Marmor mit feiner Aderung.".encode("latin-1"),
        "/upd/Qor.txt": b"5.02\r\n",
        "/upd/Qor-Updates_5.02.txt": ("<h3>Version 5.02</h3><ul><li>Neue F\u00fcllmuster aus dem Internet</li>"
                                      "<li>Schnellere Vorschau</li></ul>").encode("latin-1"),
    }
    files.update(gallery_files())
    return files


def hostile_files(files):
    files["/upd/Qor.txt"] = b"9.99\r\n"
    for minor in range(90, 100):
        files["/upd/Qor-Updates_9.%02d.txt" % minor] = b"<p>" + b"x" * (1024 * 1024) + b"</p>"
    files["/tex/Viele.zip"] = package([("%d.png" % i, b"") for i in range(20000)])
    files["/tex/Viele.ds"] = b"Sehr viele leere Dateien."
    files["/tex/Riesig.zip"] = package([("Riesig.png", png(16, 16, (90, 90, 90)))])
    files["/tex/Riesig.ds"] = b"R" * (60 * 1024 * 1024)
    files["/tex/Bidi.zip"] = package([("Holz\u202egnp.exe.png", png(16, 16, (170, 110, 60)))])
    files["/tex/Bidi.ds"] = b"Ein Name mit Richtungszeichen."
    files["/tex/Stau.ds"] = b"Dieser Download bleibt stehen."
    files["/tex/Endlos.ds"] = b"Dieses Paket endet nie."
    return files


# Bodies without a length that never end.
ENDLESS = {"/tex/Endlos.zip", "/upd/PelKalvora_9.99_Setup_x64.exe"}

# Bodies sent slowly: path -> (bytes before the pause, seconds between single bytes).
SLOW = {"/upd/Qor-Updates_9.97.txt": (0, 2.0), "/tex/Stau.zip": (100, 20.0)}


class Handler(http.server.BaseHTTPRequestHandler):
    files = {}
    served = 0
    hostile = False
    stall_list = False
    deadline = 0.0

    def log_message(self, fmt, *args):
        sys.stderr.write("serve: " + (fmt % args) + "\n")

    def answer(self, status, body, ctype="application/octet-stream"):
        self.send_response(status)
        self.send_header("Content-Type", ctype)
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def slow(self, first, pause):
        size = 64 * 1024
        self.send_response(200)
        self.send_header("Content-Length", str(size))
        self.end_headers()
        try:
            self.wfile.write(b"x" * first)
            self.wfile.flush()
            for _ in range(size - first):
                if time.time() > Handler.deadline:
                    return
                time.sleep(pause)
                self.wfile.write(b"x")
                self.wfile.flush()
        except OSError:
            return  # the client gave up

    def endless(self):
        self.send_response(200)
        self.send_header("Connection", "close")
        self.end_headers()
        chunk = b"x" * 65536
        try:
            while time.time() < Handler.deadline:
                self.wfile.write(chunk)
        except OSError:
            return  # the client gave up

    def stall(self):
        self.send_response(200)
        self.send_header("Content-Length", "1000")
        self.end_headers()
        self.wfile.flush()
        self.connection.settimeout(0.5)
        while time.time() < Handler.deadline:
            try:
                if not self.connection.recv(1):
                    return  # the client gave up
            except TimeoutError:
                continue
            except OSError:
                return

    def do_GET(self):
        Handler.served += 1
        url = urllib.parse.urlsplit(self.path)
        path = urllib.parse.unquote(url.path)
        if path == "/cmd.php":
            request = decode_text(url.query)
            params = dict(p.split("=", 1) for p in request.split("&") if "=" in p)
            cmd = params.get("CMD", "")
            if cmd == "TXTLS":
                if Handler.stall_list:
                    return self.stall()
                names = ["Holz", "Marmor"] + (["Viele", "Riesig", "Bidi", "Stau", "Endlos"] if Handler.hostile else [])
                payload = filer_string("TXTLS")
                for name in names:
                    payload += filer_string("T") + filer_string(name + ".txt")
                payload += filer_string("E")
                return self.answer(200, scrambled_values(payload))
            return self.answer(200, encode_text("EC=" + cmd).encode("latin-1"), "text/plain")
        if Handler.hostile and path in SLOW:
            return self.slow(*SLOW[path])
        if Handler.hostile and path in ENDLESS:
            return self.endless()
        body = self.files.get(path)
        if body is None:
            return self.answer(404, b"not found", "text/plain")
        return self.answer(200, body)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--port", type=int, default=0)
    parser.add_argument("--max", type=int, default=500)
    parser.add_argument("--lifetime", type=int, default=600)
    parser.add_argument("--port-file")
    parser.add_argument("--hostile", action="store_true")
    parser.add_argument("--stall-list", action="store_true")
    args = parser.parse_args()
    Handler.files = build_files()
    Handler.hostile = args.hostile
    Handler.stall_list = args.stall_list
    if args.hostile:
        Handler.files = hostile_files(Handler.files)
    server = http.server.HTTPServer(("127.0.0.1", args.port), Handler)
    port = server.server_address[1]
    if args.port_file:
        with open(args.port_file, "w") as f:
            f.write(str(port))
    print(port, flush=True)
    deadline = time.time() + args.lifetime
    Handler.deadline = deadline
    server.timeout = 0.5
    while time.time() < deadline and Handler.served < args.max:
        server.handle_request()
    server.server_close()


if __name__ == "__main__":
    main()
