#!/usr/bin/env python3
"""Writes the seed corpus of every fuzz target into fuzz/corpus/<target>/.

Usage: fuzz/make_corpus.py BUILD   (after `make demo BUILD=BUILD`: the seeds
come from examples/, the bundled data files in BUILD/data and the demo game in
BUILD/demo-game, plus a few small inputs made here)."""
import pathlib
import struct
import sys

source = pathlib.Path(__file__).resolve().parent.parent
build = pathlib.Path(sys.argv[1]).resolve()
data, game = build / "data", build / "demo-game"
corpus = source / "fuzz" / "corpus"


def seed(target, name, content):
    folder = corpus / target
    folder.mkdir(parents=True, exist_ok=True)
    (folder / name).write_bytes(content)


def split(first, second):
    """Two files in one input: the length of the first, then both."""
    return struct.pack("<H", len(first)) + first + second


def encode(text):
    return bytes((b + 13) % 256 for b in text.encode("ascii"))


examples = source / "examples"
seed("settings", "example", (examples / "zenomap.src").read_bytes())
seed("settings", "small", b"%ZENOMAP\n# a comment\nNumberOfRaces = 11\nMapSize = 2000\n%OTHER\nx = 1\n")
seed("hostconfig", "example", (examples / "zconfig.src").read_bytes())
seed("hostconfig", "small", b"%zconfig\nNumShips = 999\nPlayerRace = 1,2,3,4,5,6,7,8,9,10,11\n"
     b"AllowWraparoundMap = Yes\nWraparoundRectangle = 1000,1000,3000,3000\n")

seed("mapmask", "plain", b"P2\n# a mask\n4 3\n255\n0 10 20 30\n40 50 60 70\n255 0 0 1\n")
seed("mapmask", "binary", b"P5\n3 2\n# comment\n15\n" + bytes([0, 5, 10, 15, 0, 1]))
seed("mapmask", "sixteen", b"P5 2 2 # one line\r\n65535\r\n" + bytes([0, 0, 0x80, 0x80, 0xff, 0xff, 0, 1]))
seed("mapmask", "sixteen-plain", b"P2\t2 1\n#a\n#b\n65535\t0 65535\n")

texts = [encode("Hello\r"), encode("A longer text\rof two lines\r")]
index = struct.pack("<H", len(texts))
position = 1
for player, text in zip((1, 7), texts):
    index += struct.pack("<HIH", player, position, len(text))
    position += len(text)
seed("messages", "two", split(index, b"".join(texts)))
seed("messages", "empty", split(struct.pack("<H", 0), b""))
seed("messages", "greetings", split((game / "messpnt.ext").read_bytes(), (game / "mess.ext").read_bytes()))

for target, name in [("planets", "pdata.hst"), ("ships", "ship.hst"), ("starbases", "bdata.hst"),
                     ("gameheader", "gen.hst"), ("starmap", "xyplan.dat"), ("wormholes", "wormhole.txt")]:
    seed(target, name, (game / name).read_bytes())
mines = (game / "mines.hst").read_bytes()
seed("minefields", "mines-only", split(mines, b""))
seed("minefields", "both", split(mines, (game / "extmines.hst").read_bytes()))

for name in ["hullspec.dat", "engspec.dat", "beamspec.dat", "torpspec.dat", "truehull.dat"]:
    seed("specs", name, (data / name).read_bytes())
seed("racenames", "race.nm", (data / "race.nm").read_bytes())
seed("planetnames", "planet.nm", (data / "planet.nm").read_bytes())

# auxdata.hst: version, a turn record of zeros (no turn run yet), the
# carried block, then the tagged blocks of version 4 or the fixed sequence of
# version 3.
start = lambda major: bytes([major, 0]) + bytes(20) + bytes(16)
blocks = b""
for block, size in [(1, 501), (2, 338), (3, 2000), (4, 52), (5, 52), (6, 4000), (77, 3)]:
    blocks += struct.pack("<HH", block, size) + bytes(i % 7 for i in range(size))
seed("auxdata", "version4", start(4) + blocks)
seed("auxdata", "version3", start(3) + bytes(501 + 338 + 1002 + 500 * 26 + 13 * 4 + 1002 + 1002))
