#!/usr/bin/env python3
"""Writes the sample data files in tests/data/datafiles/ and, beside each NAME.DAT, the
text file NAME.expected that says what reading it must give.

The bytes are laid out here field by field with struct, from the documented file layout
and never from the program's reader or writer, so a fault there cannot hide behind the
same fault here. Each sample is one table: its header fields, names, records and tags.
Both kinds of file are committed; run this again (python3 tests/data/make_samples.py)
only to change a sample, and commit what it writes.

The .expected format, one item a line ('#' lines are comments):
  outcome ok | cut_short | corrupted | incorrect_format
                          cut_short: read, but the file ended inside its records
  start_time N / interval_seconds N / interval_meters N / distance_mode N
  input_channel N         the header's input channel, which also becomes the setting
  input_channel unchanged the file has none: the header takes the current setting
  cal_file C TEXT         channel C (1..4), TEXT to the end of the line (may be empty)
  channel_name C TEXT     or: channel_names unchanged (the file has none)
  record_count N, then N lines:
      record I flags 0xFF input N readings A B C D latitude N longitude N time N
  tag_count N, then N lines: tag INDEX TEXT     or: tags unchanged (the file has none)
  rewrite identical       saving the file read gives back the very same bytes
"""

import calendar
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "datafiles")

HEADER_SIZE = 26
CAL_NAME_SIZE = 260
CHANNEL_NAME_SIZE = 32
TAG_TEXT_SIZE = 51
TRAILER = b"[End]\0"
STORE_CAPACITY = 16000

# Record flags.
FIX = 0x04      # GPS giving position fixes
INPUT = 0x08    # the input number field holds the VSX3300 input
FRESH = 0x10    # a position or reading reply came in the last 10 seconds
DIFF = 0x20     # differential correction active

# What a reader takes for the fields a version lacks.
ABSENT_INTERVAL_SECONDS = 5
ABSENT_INTERVAL_METERS = 500
ABSENT_DISTANCE_MODE = 0


def header_line(version):
    return ("[ORVANE - data file v%s]" % version).encode("ascii") + b"\0"


def utc(year, month, day, hour, minute, second=0):
    return calendar.timegm((year, month, day, hour, minute, second))


def mas(degrees):
    """Degrees as milliseconds of arc, the unit of every stored position."""
    return int(round(degrees * 3600000))


def text_field(text, size, filler=b""):
    """NUL-terminated text in a field of fixed size. The bytes after the NUL are zeros,
    or, as an old program's uninitialised buffers left them, the filler repeated."""
    raw = text.encode("ascii") + b"\0"
    assert len(raw) <= size, (text, size)
    rest = size - len(raw)
    if filler:
        tail = (filler * (rest // len(filler) + 1))[:rest]
    else:
        tail = b"\0" * rest
    return raw + tail


class Sample:
    def __init__(self, name, version, note, start_time, cal_files, records,
                 interval_seconds=None, interval_meters=None, distance_mode=None,
                 input_channel=None, channel_names=None, tags=None, filler=b""):
        self.name = name
        self.version = version
        self.note = note
        self.start_time = start_time
        self.interval_seconds = interval_seconds
        self.interval_meters = interval_meters
        self.distance_mode = distance_mode
        self.input_channel = input_channel
        self.cal_files = cal_files
        self.channel_names = channel_names
        self.records = records  # (flags, input, (r1, r2, r3, r4), latitude, longitude, time)
        self.tags = tags or []  # (record index, text)
        self.filler = filler
        minor = int(version.split(".")[1])
        self.has_interval_seconds = minor >= 1
        self.has_meters_and_mode = minor >= 2
        self.has_input_channel = minor >= 1
        self.has_tags = minor >= 2
        self.has_times = minor >= 3
        self.has_channel_names = minor >= 4

    def bytes(self, record_count=None):
        out = bytearray(header_line(self.version))
        out += struct.pack("<I", self.start_time)
        if self.has_interval_seconds:
            out += struct.pack("<i", self.interval_seconds)
        if self.has_meters_and_mode:
            out += struct.pack("<iB", self.interval_meters, self.distance_mode)
        if self.has_input_channel:
            out += struct.pack("<h", self.input_channel)
        for name in self.cal_files:
            out += text_field(name, CAL_NAME_SIZE, self.filler)
        if self.has_channel_names:
            for name in self.channel_names:
                out += text_field(name, CHANNEL_NAME_SIZE, self.filler)
        count = len(self.records) if record_count is None else record_count
        out += struct.pack("<i", count)
        for flags, number, readings, latitude, longitude, time in self.records:
            out += struct.pack("<BB4Bii", flags, number, *readings, latitude, longitude)
            if self.has_times:
                out += struct.pack("<I", time)
        if self.has_tags:
            out += struct.pack("<i", len(self.tags))
            for index, text in self.tags:
                out += struct.pack("<i", index) + text_field(text, TAG_TEXT_SIZE, self.filler)
            out += TRAILER
        return bytes(out)

    def record_size(self):
        return 18 if self.has_times else 14

    def records_offset(self):
        """Where the first record starts."""
        return len(self.bytes()) - len(self.records) * self.record_size() - (
            4 + len(self.tags) * (4 + TAG_TEXT_SIZE) + len(TRAILER) if self.has_tags else 0)

    def expected(self, records=None, rewrite=False):
        """The lines a successful read must give. records: the records read, when not all."""
        cut_short = records is not None
        records = self.records if records is None else records
        lines = ["outcome %s" % ("cut_short" if cut_short else "ok"), "start_time %d" % self.start_time]
        lines.append("interval_seconds %d" % (
            self.interval_seconds if self.has_interval_seconds else ABSENT_INTERVAL_SECONDS))
        if self.has_meters_and_mode:
            lines += ["interval_meters %d" % self.interval_meters,
                      "distance_mode %d" % self.distance_mode]
        else:
            lines += ["interval_meters %d" % ABSENT_INTERVAL_METERS,
                      "distance_mode %d" % ABSENT_DISTANCE_MODE]
        if self.has_input_channel:
            lines.append("input_channel %d" % self.input_channel)
        else:
            lines.append("input_channel unchanged")
        for c, name in enumerate(self.cal_files):
            lines.append(("cal_file %d %s" % (c + 1, name)).rstrip())
        if self.has_channel_names:
            for c, name in enumerate(self.channel_names):
                lines.append(("channel_name %d %s" % (c + 1, name)).rstrip())
        else:
            lines.append("channel_names unchanged")
        lines.append("record_count %d" % len(records))
        for i, (flags, number, readings, latitude, longitude, time) in enumerate(records):
            lines.append("record %d flags 0x%02X input %d readings %d %d %d %d "
                         "latitude %d longitude %d time %d" % (
                             i, flags, number, *readings, latitude, longitude,
                             time if self.has_times else 0))
        if self.has_tags:
            lines.append("tag_count %d" % len(self.tags))
            for index, text in self.tags:
                lines.append(("tag %d %s" % (index, text)).rstrip())
        else:
            lines.append("tags unchanged")
        if rewrite:
            lines.append("rewrite identical")
        return lines


def check_sample(s):
    assert len(s.cal_files) == 4
    assert all(len(name) <= CAL_NAME_SIZE - 1 for name in s.cal_files)
    if s.has_channel_names:
        assert len(s.channel_names) == 4
        assert all(len(name) <= CHANNEL_NAME_SIZE - 1 for name in s.channel_names)
    for flags, number, readings, latitude, longitude, time in s.records:
        assert 0 <= flags <= 255 and 0 <= number <= 255 and len(readings) == 4
        assert all(0 <= r <= 255 for r in readings)
    for index, text in s.tags:
        assert 0 <= index < len(s.records) and len(text) <= TAG_TEXT_SIZE - 1
        assert text == text.strip(), "the expected file cannot keep outer spaces"


# ---------------------------------------------------------------------------------------
# The samples.

# 1.0: a harbour survey in the southern and eastern hemispheres. No intervals, no input
# channel, no times, no tags, no trailer; names written by an old program that left its
# buffers' earlier contents after the NUL.
HARBOUR = Sample(
    "v1_0_harbour", "1.0", "a harbour survey south and east, as the first version stored it",
    start_time=utc(1998, 3, 2, 9, 15),
    cal_files=["C:\\SURVEY\\CAL\\ANT1.CAL", "C:\\SURVEY\\CAL\\ANT2.CAL", "", "DEFAULT.CAL"],
    filler=b"C:\\WINDOWS\\TEMP\\~SV0042.TMP\0\xcc\xcc",
    records=[
        (0x00, 0, (0, 0, 0, 0), 0, 0, 0),
        (FRESH, 0, (41, 38, 0, 0), mas(-41.28650), mas(174.77620), 0),
        (FRESH | FIX, 0, (57, 44, 3, 0), mas(-41.28712), mas(174.77701), 0),
        (FRESH | FIX, 0, (88, 71, 12, 1), mas(-41.28790), mas(174.77815), 0),
        (FRESH | FIX, 0, (255, 203, 40, 2), mas(-41.28833), mas(174.77980), 0),
        (FIX, 0, (255, 255, 255, 255), mas(-41.28901), mas(174.78102), 0),
        (FRESH | FIX, 0, (140, 99, 17, 0), mas(-41.28977), mas(174.78231), 0),
    ])

# 1.1: a ridge drive with the VSX3300 stepping inputs 1 to 4 on channel 3.
RIDGE = Sample(
    "v1_1_ridge", "1.1", "a ridge drive with the input switch stepping, south and east",
    start_time=utc(2001, 7, 19, 13, 40), interval_seconds=10, input_channel=2,
    cal_files=["C:\\ORVANE\\CAL\\Ridge 900.cal", "C:\\ORVANE\\CAL\\Ridge 1800.cal",
               "C:\\ORVANE\\CAL\\VSX input.cal", ""],
    filler=b"\xcd",
    records=[
        (FRESH | FIX | INPUT, 1, (120, 64, 201, 0), mas(-33.92490), mas(18.42410), 0),
        (FRESH | FIX | INPUT, 2, (118, 66, 187, 0), mas(-33.92388), mas(18.42575), 0),
        (FRESH | FIX | INPUT, 3, (121, 61, 143, 0), mas(-33.92301), mas(18.42720), 0),
        (FRESH | FIX | INPUT, 4, (119, 59, 96, 0), mas(-33.92217), mas(18.42867), 0),
        (FRESH | INPUT, 1, (110, 55, 210, 0), mas(-33.92217), mas(18.42867), 0),
        (INPUT, 2, (110, 55, 210, 0), mas(-33.92217), mas(18.42867), 0),
        (FRESH | FIX | INPUT, 3, (97, 52, 150, 0), mas(-33.92095), mas(18.43102), 0),
        (FRESH | FIX | INPUT, 4, (93, 47, 0, 0), mas(-33.91980), mas(18.43330), 0),
    ])

# 1.2: a coastal survey west of Greenwich, recorded by distance, with tags (out of record
# order, as the program keeps them) and no record times.
COAST = Sample(
    "v1_2_coast", "1.2", "a coastal survey west of Greenwich, by distance, with tags",
    start_time=utc(2004, 11, 5, 8, 5), interval_seconds=5, interval_meters=250,
    distance_mode=1, input_channel=0,
    cal_files=["D:\\Cal\\Coast ch1.cal", "D:\\Cal\\Coast ch2.cal", "D:\\Cal\\Coast ch3.cal",
               "D:\\Cal\\Coast ch4.cal"],
    filler=b"tag text of an earlier survey\0",
    records=[
        (FRESH | FIX, 0, (12, 30, 0, 255), mas(38.72230), mas(-9.13930), 0),
        (FRESH | FIX, 0, (15, 33, 2, 255), mas(38.72024), mas(-9.14181), 0),
        (FRESH | FIX | DIFF, 0, (22, 41, 5, 250), mas(38.71811), mas(-9.14420), 0),
        (FRESH | FIX | DIFF, 0, (37, 52, 9, 244), mas(38.71590), mas(-9.14662), 0),
        (FRESH | DIFF, 0, (61, 70, 14, 231), mas(38.71372), mas(-9.14901), 0),
        (FRESH | FIX | DIFF, 0, (80, 91, 20, 219), mas(38.71150), mas(-9.15139), 0),
        (FRESH | FIX, 0, (104, 117, 31, 200), mas(38.70931), mas(-9.15380), 0),
        (FRESH | FIX, 0, (0, 0, 0, 0), mas(38.70712), mas(-9.15622), 0),
        (FRESH | FIX, 0, (133, 140, 47, 176), mas(38.70490), mas(-9.15861), 0),
        (FRESH | FIX, 0, (150, 162, 60, 151), mas(38.70271), mas(-9.16100), 0),
    ],
    tags=[(0, "Start at the lighthouse"), (7, "Bridge - every channel lost"), (4, "Car park")])

# 1.3: a valley south and west of the equator and Greenwich, with record times, a record
# carrying bits the program never sets, and a tag text of the full fifty characters.
_VALLEY_T0 = utc(2006, 5, 14, 10, 0)
VALLEY = Sample(
    "v1_3_valley", "1.3", "a valley survey south and west, with record times",
    start_time=_VALLEY_T0 - 30, interval_seconds=15, interval_meters=1000, distance_mode=0,
    input_channel=3,
    cal_files=["C:\\Program Files\\ORVANE\\Default.cal", "C:\\Survey\\Valley\\UHF.cal",
               "C:\\Survey\\Valley\\VHF.cal", "C:\\Survey\\Valley\\Spare.cal"],
    records=[
        (FRESH | FIX, 0, (201, 188, 76, 12), mas(-33.44890), mas(-70.66930), _VALLEY_T0),
        (FRESH | FIX, 0, (199, 190, 80, 15), mas(-33.45012), mas(-70.66811), _VALLEY_T0 + 15),
        (FRESH | FIX | INPUT, 7, (180, 176, 84, 19), mas(-33.45140), mas(-70.66702), _VALLEY_T0 + 30),
        (FRESH | FIX | DIFF | INPUT, 8, (162, 170, 91, 22), mas(-33.45261), mas(-70.66588),
         _VALLEY_T0 + 45),
        (FRESH | DIFF | INPUT, 9, (150, 161, 95, 30), mas(-33.45377), mas(-70.66470), _VALLEY_T0 + 60),
        (0x95, 0, (140, 150, 99, 33), mas(-33.45490), mas(-70.66351), _VALLEY_T0 + 75),
        (DIFF | INPUT, 10, (128, 139, 101, 40), mas(-33.45490), mas(-70.66351), _VALLEY_T0 + 90),
        (FIX | DIFF, 0, (255, 0, 255, 0), mas(-33.45601), mas(-70.66240), _VALLEY_T0 + 105),
        (FRESH | FIX, 0, (117, 125, 108, 47), mas(-33.45723), mas(-70.66119), _VALLEY_T0 + 120),
        (FRESH | FIX, 0, (103, 111, 112, 55), mas(-33.45848), mas(-70.65990), _VALLEY_T0 + 135),
        (FRESH | FIX, 0, (96, 102, 117, 61), mas(-33.45970), mas(-70.65872), _VALLEY_T0 + 150),
        (FRESH | FIX, 0, (90, 97, 120, 66), mas(-33.46091), mas(-70.65751), _VALLEY_T0 + 165),
    ],
    tags=[(2, "Input switch on"), (11, "End of the valley road, turning back to the north.")])

# 1.4: a city survey across the Greenwich meridian: every combination of the four flags,
# inputs, readings 0 and 255, own channel names, long and empty names. Written by this
# program's layout with zeros after every NUL, so saving it gives the same bytes.
_CITY_T0 = utc(2012, 9, 27, 14, 30)
_LONGEST_PATH = ("/media/archive/" + "/".join("survey-2012-09-%02d" % d for d in range(1, 11)) +
                 "/north-mast-935-channel-2").ljust(255, "_") + ".cal"
_ALL_FLAG_SETS = [f for f in range(256) if f & ~(FIX | INPUT | FRESH | DIFF) == 0]
_CITY_READINGS = [(0, 0, 0, 0), (12, 250, 3, 77), (64, 201, 9, 80), (90, 180, 14, 91),
                  (111, 160, 22, 95), (135, 142, 31, 99), (160, 120, 40, 102),
                  (181, 99, 55, 110), (200, 80, 63, 118), (222, 61, 70, 121),
                  (240, 40, 85, 130), (255, 20, 97, 133), (255, 255, 255, 255),
                  (230, 3, 120, 140), (199, 0, 131, 150), (170, 1, 142, 161)]
_CITY_LONGITUDES = [-4200, -3100, -2400, -1750, -1100, -600, -150, 0, 320, 800, 1300,
                    1900, 2500, 3100, 3800, 4400]
CITY = Sample(
    "v1_4_city", "1.4", "a city survey across the Greenwich meridian, every flag combination",
    start_time=_CITY_T0 - 7, interval_seconds=5, interval_meters=250, distance_mode=1,
    input_channel=1,
    cal_files=["/home/survey/cal/north-mast-935.cal", _LONGEST_PATH, "", "Default.cal"],
    channel_names=["North mast 935", "Ch 2", "Repeater site B - 1800 MHz band", ""],
    records=[
        (flags, (i % 10) + 1 if flags & INPUT else 0, _CITY_READINGS[i],
         mas(51.47790) + 37 * i, _CITY_LONGITUDES[i], _CITY_T0 + 5 * i)
        for i, flags in enumerate(_ALL_FLAG_SETS)
    ] + [
        (FRESH | FIX, 0, (101, 102, 103, 104), mas(51.47850), 5000, _CITY_T0 + 80),
        (FRESH | FIX, 0, (101, 102, 103, 104), mas(51.47850), 5000, _CITY_T0 + 80),
        (FRESH | FIX | DIFF | INPUT, 255, (1, 2, 3, 4), mas(51.47911), 5600, _CITY_T0 + 85),
        (0x00, 0, (0, 0, 0, 0), 0, 0, 0),
        (FRESH | FIX, 0, (77, 88, 99, 111), mas(51.47977), 6150, 0xFFFFFFFF),
    ],
    tags=[(0, "Depart depot"), (7, "On the meridian line"), (20, "Same spot twice"),
          (7, "Second tag on the same record"), (12, "")])

# 1.4 with nothing recorded: the smallest file there is.
EMPTY = Sample(
    "v1_4_empty", "1.4", "a saved empty survey with the default names",
    start_time=0, interval_seconds=5, interval_meters=500, distance_mode=0, input_channel=0,
    cal_files=["Default.cal"] * 4, channel_names=["Ch 1", "Ch 2", "Ch 3", "Ch 4"], records=[])

GOOD = [HARBOUR, RIDGE, COAST, VALLEY, CITY, EMPTY]


def damaged_samples():
    """(name, note, bytes, expected lines) of files a reader must refuse or cut short."""
    out = []

    def replace(data, at, part):
        return data[:at] + part + data[at + len(part):]

    # A file cut inside its sixth record. Versions with a trailer are corrupted.
    cut = VALLEY.records_offset() + 5 * VALLEY.record_size() + 7
    out.append(("bad_v1_3_cut_in_record", "a 1.3 file that ends inside its sixth record",
                VALLEY.bytes()[:cut], ["outcome corrupted"]))

    # Versions 1.0 and 1.1 have no trailer: whatever whole records came before the end
    # stand, and the read succeeds with word that the file was cut short.
    for sample, whole in ((HARBOUR, 4), (RIDGE, 5)):
        at = sample.records_offset() + whole * sample.record_size() + 9
        name = "bad_v%s_cut_in_record" % sample.version.replace(".", "_")
        out.append((name, "a %s file that ends inside record %d; the whole records before "
                    "it stand" % (sample.version, whole + 1),
                    sample.bytes()[:at], sample.expected(records=sample.records[:whole])))

    # The record count says 17 but 12 records follow: the tags and the trailer are taken
    # for the last five records, so the trailer is never found.
    short = Sample("", "1.4", "", CITY.start_time, CITY.cal_files, CITY.records[:12],
                   CITY.interval_seconds, CITY.interval_meters, CITY.distance_mode,
                   CITY.input_channel, CITY.channel_names, CITY.tags[:2])
    out.append(("bad_v1_4_count_too_large", "a 1.4 file whose record count is 17 with 12 "
                "records in it", short.bytes(record_count=17), ["outcome corrupted"]))

    # A record count above the store's capacity.
    out.append(("bad_v1_2_count_20000", "a 1.2 file whose record count is 20000",
                COAST.bytes(record_count=20000), ["outcome corrupted"]))

    data = CITY.bytes()
    out.append(("bad_v1_4_trailer", "a 1.4 file whose trailer reads [END]",
                replace(data, len(data) - 6, b"[END]\0"), ["outcome corrupted"]))

    out.append(("bad_v1_5_header", "a header line naming version 1.5",
                replace(data, 0, header_line("1.5")), ["outcome incorrect_format"]))

    cal = (b"[ORVANE - cal file v1.0]\0" + b"\0" * 40 + b"0 -120.0\r\n255 -20.0\r\n")
    out.append(("bad_cal_file", "a calibration file opened as a data file", cal,
                ["outcome incorrect_format"]))
    return out


def write(name, note, data, lines):
    with open(os.path.join(OUT, name + ".DAT"), "wb") as f:
        f.write(data)
    with open(os.path.join(OUT, name + ".expected"), "w", encoding="ascii", newline="\n") as f:
        f.write("# %s.DAT: %s.\n" % (name, note))
        f.write("# Written by tests/data/make_samples.py.\n")
        for line in lines:
            f.write(line + "\n")


def main():
    os.makedirs(OUT, exist_ok=True)
    for sample in GOOD:
        check_sample(sample)
        clean = sample.version == "1.4" and not sample.filler
        write(sample.name, sample.note, sample.bytes(), sample.expected(rewrite=clean))
    for name, note, data, lines in damaged_samples():
        write(name, note, data, lines)

    # The layout's fixed sizes, as a check on this script itself.
    assert len(EMPTY.bytes()) == 26 + 15 + 4 * 260 + 4 * 32 + 4 + 4 + 6 == 1223
    assert len(HARBOUR.bytes()) == 26 + 4 + 4 * 260 + 4 + 14 * len(HARBOUR.records)
    assert len(RIDGE.bytes()) == 26 + 10 + 4 * 260 + 4 + 14 * len(RIDGE.records)
    assert len(CITY.channel_names[2]) == 31 and len(CITY.cal_files[1]) == 259
    assert len(VALLEY.tags[1][1]) == 50
    assert {r[0] for r in CITY.records} >= set(_ALL_FLAG_SETS)


if __name__ == "__main__":
    main()
