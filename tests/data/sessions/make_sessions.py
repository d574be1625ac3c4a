#!/usr/bin/env python3
"""Writes the recorded controller sessions in this folder: NAME.session, the bytes a
controller sent with the millisecond at which each piece arrived, and NAME.expected, the
records a recording of it must give. The formats are described in README.md.

Each session is a table of what the controller sends and when. The expected records come
from a small model of the program written here from the protocol and the recording rules,
not from the program's code: frames are cut at CR and checked with this script's own
CRC-8/MAXIM; "RP", "RA" and "ES" set the position, readings, input number and GPS status;
each one-second tick first counts the freshness down and then, every interval, takes a
record. Run python3 tests/data/sessions/make_sessions.py and commit what it writes.
"""

import os

HERE = os.path.dirname(os.path.abspath(__file__))

FIX = 0x04
INPUT = 0x08
FRESH = 0x10
DIFF = 0x20
FRESH_SECONDS = 10
HISTORY_DEPTH = 3


def crc8(body):
    crc = 0
    for byte in body:
        for _ in range(8):
            mix = (crc ^ byte) & 1
            crc >>= 1
            byte >>= 1
            if mix:
                crc ^= 0x8C
    return crc


assert crc8(b"123456789") == 0xA1 and crc8(b"OP 1") == 0x20 and crc8(b"KA") == 0xA0


def frame(body, lower=False):
    digits = ("%02x" if lower else "%02X") % crc8(body.encode("ascii"))
    return ("#%s:%s\r" % (body, digits)).encode("ascii")


def bad_checksum(body):
    """The frame with its checksum one off, as a flipped bit on the line leaves it."""
    good = frame(body)
    wrong = "%02X" % ((crc8(body.encode("ascii")) + 1) & 0xFF)
    return good[:-3] + wrong.encode("ascii") + b"\r"


class Session:
    def __init__(self, name, note, interval_seconds, averaging, ticks):
        self.name = name
        self.note = note
        self.interval_seconds = interval_seconds
        self.averaging = averaging
        self.ticks = ticks
        self.chunks = []  # (millisecond, bytes)

    def at(self, ms, data):
        self.chunks.append((ms, data))

    def ordered(self):
        return sorted(self.chunks, key=lambda chunk: chunk[0])


# ---------------------------------------------------------------------------------------
# The sessions.

def drive_south_west():
    """A drive through a city south and west of Greenwich, recorded every 2 seconds."""
    s = Session("drive_south_west", "a drive south and west of Greenwich, one position and one "
                "reading a second, recorded every 2 seconds", interval_seconds=2,
                averaging=False, ticks=20)
    s.at(100, frame("ES 8"))
    s.at(180, frame("VI 3 2 1"))
    s.at(2300, frame("ES 16"))
    s.at(9300, frame("ES 20"))
    s.at(15300, frame("ES 9"))
    s.at(18300, frame("ES 32"))  # fixes reported by the other of the two bits
    s.at(13700, frame("ZZ 1"))  # a keyword this program does not know: ignored, not refused
    readings = [(31, 12, 0, 4), (35, 14, 0, 4), (40, 17, 1, 5), (52, 21, 1, 5), (61, 30, 2, 6),
                (77, 38, 2, 6), (93, 41, 3, 7), (104, 47, 3, 7), (150, 66, 4, 8), (255, 90, 5, 9),
                (212, 101, 6, 0), (180, 110, 7, 0), (160, 97, 9, 1), (141, 80, 11, 1),
                (122, 71, 12, 2), (100, 60, 14, 2), (90, 52, 15, 3), (71, 40, 16, 3),
                (0, 33, 18, 4), (0, 255, 19, 4)]
    for second in range(20):
        latitude = -124573320 - 720 * second - (second * second) % 7
        longitude = -210173760 - 900 * second + (second % 3) * 11
        position = "RP %d %d" % (latitude, longitude)
        r = readings[second]
        input_number = 0 if second < 9 else (second - 9) // 2 + 1
        reading = "RA %d %d %d %d %d" % (*r, input_number)
        if second == 7:
            # The position comes in two pieces, the second after the tick at 8 s, and the
            # reading that follows it is damaged on the line.
            whole = frame(position)
            s.at(7400, whole[:9])
            s.at(8030, whole[9:])
            s.at(8060, bad_checksum(reading))
            continue
        if second == 11:
            # The reading loses its CR, so it and the next position make one bad line.
            s.at(11400, frame(position))
            s.at(11450, frame(reading)[:-1])
            continue
        if second == 13:
            s.at(13400, frame(position))
            s.at(13450, frame(reading, lower=True))
            continue
        if second == 15:
            reading = "RA %d %d %d %d" % r  # no input number: the last one stands
        s.at(second * 1000 + 400, frame(position))
        s.at(second * 1000 + 450, frame(reading))
    return s


def dropout_averaging():
    """A walk north and west of Greenwich, averaged, with the cable out for 13 seconds."""
    s = Session("dropout_averaging", "a walk north and west of Greenwich with averaging, "
                "two replies a second, recorded every 3 seconds, the controller cut off "
                "from 8 to 21 seconds", interval_seconds=3, averaging=True, ticks=27)
    s.at(100, frame("ES 52"))
    step = 0

    def report(ms, step):
        latitude = 177417720 + 31 * step + (step % 4)
        longitude = -443234520 - 17 * step - (step % 5)
        channel1 = (40 + 13 * step) % 256
        s.at(ms, frame("RP %d %d" % (latitude, longitude)))
        s.at(ms + 50, frame("RA %d %d %d %d 0" % (channel1, 200 - step, 7 + step % 2, 255)))

    for half in range(16):  # 250 ms to 7750 ms
        report(250 + 500 * half, step)
        step += 1
    # The cable is pulled in the middle of a position frame; what came of it stays in the
    # program's receive buffer, and the first frame after the cable is back joins it.
    s.at(8250, frame("RP 177418300 -443235000")[:12])
    s.at(21100, frame("ST link restored"))
    s.at(21200, frame("ES 8"))
    s.at(22800, frame("ES 52"))
    # Sparse at first: two positions and one reading before the record at 24 s.
    s.at(23400, frame("RP 177418912 -443235777"))
    s.at(23450, frame("RA 11 150 8 250 0"))
    s.at(23900, frame("RP 177418951 -443235800"))
    for half in range(6):  # 24250 ms to 26750 ms
        report(24250 + 500 * half, step)
        step += 1
    return s


SESSIONS = [drive_south_west(), dropout_averaging()]


# ---------------------------------------------------------------------------------------
# The model.

def parse_hex(text):
    value = 0
    for c in text:
        if c not in "0123456789abcdefABCDEF":
            break
        value = (value << 4) + int(c, 16)
    return value


def valid_body(line):
    if len(line) < 4 or line[0:1] != b"#" or line[-3:-2] != b":":
        return None
    body = line[1:-3]
    if crc8(body) != parse_hex(line[-2:].decode("latin-1")) & 0xFF:
        return None
    return body.decode("ascii")


def leading_numbers(text, limit):
    numbers = []
    for word in text.split(" ")[:limit]:
        try:
            numbers.append(int(word))
        except ValueError:
            break
    return numbers


def trunc_div(a, b):
    q = abs(a) // b
    return q if a >= 0 else -q


class Model:
    def __init__(self, session):
        self.session = session
        self.latitude = self.longitude = 0
        self.readings = [0, 0, 0, 0]
        self.input_number = 0
        self.gps = 0
        self.freshness = 0
        self.positions = []  # newest first, since the last record
        self.reading_history = []
        self.countdown = session.interval_seconds
        self.invalid_lines = 0
        self.records = []

    def handle(self, body):
        keyword = body[:2].upper()
        args = body[3:]
        if keyword == "RP":
            numbers = leading_numbers(args, 2)
            if len(numbers) >= 1:
                self.latitude = numbers[0]
            if len(numbers) >= 2:
                self.longitude = numbers[1]
            self.freshness = FRESH_SECONDS
            if self.session.averaging:
                self.positions = [(self.latitude, self.longitude)] + self.positions[:HISTORY_DEPTH - 1]
        elif keyword == "RA":
            numbers = leading_numbers(args, 5)
            for channel, value in enumerate(numbers[:4]):
                self.readings[channel] = value & 0xFF
            if len(numbers) == 5:
                self.input_number = numbers[4] & 0xFF
            self.freshness = FRESH_SECONDS
            if self.session.averaging:
                self.reading_history = [list(self.readings)] + self.reading_history[:HISTORY_DEPTH - 1]
        elif keyword == "ES":
            numbers = leading_numbers(body[2:].strip(), 1)
            if numbers:
                self.gps = numbers[0] & 0xFF

    def take_values(self):
        if not self.session.averaging:
            return self.latitude, self.longitude, list(self.readings)
        if self.positions:
            n = len(self.positions)
            latitude = trunc_div(sum(p[0] for p in self.positions), n)
            longitude = trunc_div(sum(p[1] for p in self.positions), n)
        else:
            latitude, longitude = self.latitude, self.longitude
        if not self.reading_history:
            readings = list(self.readings)
        elif len(self.reading_history) == 2:
            readings = [(a + b) >> 1 for a, b in zip(*self.reading_history)]
        else:
            readings = [sum(column) // len(column) for column in zip(*self.reading_history)]
        self.positions = []
        self.reading_history = []
        return latitude, longitude, readings

    def tick(self, number):
        if self.freshness > 0:
            self.freshness -= 1
        self.countdown -= 1
        if self.countdown > 0:
            return
        latitude, longitude, readings = self.take_values()
        flags = 0
        if self.input_number != 0:
            flags |= INPUT
        if self.freshness > 0:
            flags |= FRESH
        if self.gps & 0x30:
            flags |= FIX
        if self.gps & 0x04:
            flags |= DIFF
        self.records.append((number, flags, self.input_number, readings, latitude, longitude))
        self.countdown = self.session.interval_seconds

    def run(self):
        chunks = self.session.ordered()
        pending = b""
        at = 0
        for number in range(1, self.session.ticks + 1):
            while at < len(chunks) and chunks[at][0] < number * 1000:
                pending += chunks[at][1]
                at += 1
                while b"\r" in pending:
                    line, pending = pending.split(b"\r", 1)
                    body = valid_body(line)
                    if body is None:
                        self.invalid_lines += 1
                    else:
                        self.handle(body)
            self.tick(number)
        assert at == len(chunks), "every byte arrives before the last tick"


# ---------------------------------------------------------------------------------------
# The files.

def escape(data):
    out = []
    for b in data:
        if b == 0x5C:
            out.append("\\\\")
        elif b == 0x0D:
            out.append("\\r")
        elif b == 0x0A:
            out.append("\\n")
        elif 0x20 <= b < 0x7F:
            out.append(chr(b))
        else:
            out.append("\\x%02X" % b)
    if out and out[0] == " ":
        out[0] = "\\x20"
    if out and out[-1] == " ":
        out[-1] = "\\x20"
    return "".join(out)


def write(session):
    model = Model(session)
    model.run()
    with open(os.path.join(HERE, session.name + ".session"), "w", encoding="ascii", newline="\n") as f:
        f.write("# %s: %s.\n" % (session.name, session.note))
        f.write("# Written by tests/data/sessions/make_sessions.py; the format is in README.md.\n")
        for ms, data in session.ordered():
            f.write("%d %s\n" % (ms, escape(data)))
    with open(os.path.join(HERE, session.name + ".expected"), "w", encoding="ascii", newline="\n") as f:
        f.write("# The records of %s.session; the format is in README.md.\n" % session.name)
        f.write("interval_seconds %d\n" % session.interval_seconds)
        f.write("averaging %d\n" % (1 if session.averaging else 0))
        f.write("ticks %d\n" % session.ticks)
        f.write("invalid_lines %d\n" % model.invalid_lines)
        f.write("record_count %d\n" % len(model.records))
        for i, (tick, flags, number, readings, latitude, longitude) in enumerate(model.records):
            f.write("record %d tick %d flags 0x%02X input %d readings %d %d %d %d "
                    "latitude %d longitude %d\n" % (i, tick, flags, number, *readings, latitude, longitude))


def main():
    for session in SESSIONS:
        write(session)


if __name__ == "__main__":
    main()
