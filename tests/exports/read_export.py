#!/usr/bin/env python3
"""Reads an ORVANE export with a parser that is not ORVANE's and prints what it found, so a
test can compare it with the survey the export was written from.

    read_export.py python|gdal geojson|kml|gpx|csv|gpkg FILE

"python" reads with Python's own json, xml, csv and sqlite3 modules; "gdal" converts the
file with GDAL's ogr2ogr (to CSV, positions as X and Y) and reads that. One line per record, fields
separated by tabs in the order of FIELDS; "-" for a value the record does not have, "?" for
one this reader cannot see. Texts escape backslash, tab and line breaks as \\\\, \\t, \\n.
Then one line "#tag <record> <text>" per text tag the format writes as a point of its own.
A GeoPackage read by sqlite3 also gives "#survey <id> <start>" for each survey it holds,
"#contents <table> <data type> <srs>", "#geometry <table> <column> <type> <srs>",
"#rtree <table> <rows>" and "#style <table> <default>" lines.
"""
import csv
import io
import json
import re
import sqlite3
import struct
import subprocess
import sys
import xml.etree.ElementTree as ET

FIELDS = (["record", "time", "latitude", "longitude"]
          + [f"ch{c}_raw" for c in range(1, 5)]
          + [f"ch{c}_value" for c in range(1, 5)]
          + [f"ch{c}_name" for c in range(1, 5)]
          + ["fix", "diff", "fresh", "input", "tags"])
SWITCHES = {"fix", "diff", "fresh"}


def escape(text):
    return text.replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n").replace("\r", "\\r")


def text_of(value, field):
    if value is None:
        return "-"
    if value == "?":
        return "?"
    if field in SWITCHES:
        return {"true": "1", "false": "0", "1": "1", "0": "0", True: "1", False: "0", 1: "1", 0: "0"}[value]
    if isinstance(value, list):
        return escape("; ".join(value))
    if isinstance(value, float):
        return repr(value)
    return escape(str(value))


def emit(record):
    print("\t".join(text_of(record.get(f, "?"), f) for f in FIELDS))


def local(tag):
    return tag.rsplit("}", 1)[-1]


def iso_time(text):
    """GDAL writes times its own way ("2012/09/27 14:30:00+00"); the digits are the same."""
    if not text:
        return None
    digits = re.findall(r"\d+", text)[:6]
    return "%04d-%02d-%02dT%02d:%02d:%02dZ" % tuple(int(d) for d in digits)


def number_or_none(text):
    return None if text in (None, "") else text


# Python's own parsers -------------------------------------------------------------------

def python_geojson(path):
    with open(path, encoding="utf-8") as f:
        collection = json.load(f)
    assert collection["type"] == "FeatureCollection"
    for feature in collection["features"]:
        assert feature["geometry"]["type"] == "Point"
        lon, lat = feature["geometry"]["coordinates"]
        record = {f: None for f in FIELDS}
        record.update(feature["properties"])
        record["latitude"], record["longitude"] = lat, lon
        emit(record)


def python_csv(path):
    with open(path, encoding="utf-8", newline="") as f:
        raw = f.read()
    assert "\r\n" in raw, "CSV rows end in CR LF"
    rows = csv.DictReader(io.StringIO(raw, newline=""))
    assert rows.fieldnames == FIELDS, rows.fieldnames
    for row in rows:
        record = {f: (None if row[f] == "" and f in ("time", "input") else row[f]) for f in FIELDS}
        for c in range(1, 5):
            record[f"ch{c}_value"] = number_or_none(row[f"ch{c}_value"])
        record["tags"] = row["tags"].split("; ") if row["tags"] else []
        emit(record)


def extended(element, ns):
    return {local(child.tag): child.text or "" for child in element}


def python_gpx(path):
    ns = {"g": "http://www.topografix.com/GPX/1/1"}
    root = ET.parse(path).getroot()
    assert local(root.tag) == "gpx" and root.get("version") == "1.1"
    tags = {}
    for wpt in root.findall("g:wpt", ns):
        number = int(wpt.find("g:desc", ns).text.split()[-1])
        tags.setdefault(number, []).append(wpt.find("g:name", ns).text or "")
        print("#tag %d %s" % (number, escape(wpt.find("g:name", ns).text or "")))
    tracks = root.findall("g:trk", ns)
    assert len(tracks) == 1
    for point in tracks[0].iterfind("g:trkseg/g:trkpt", ns):
        values = extended(point.find("g:extensions", ns), ns)
        record = {f: None for f in FIELDS}
        record.update(values)
        record["latitude"], record["longitude"] = point.get("lat"), point.get("lon")
        time = point.find("g:time", ns)
        record["time"] = time.text if time is not None else None
        record["tags"] = tags.get(int(values["record"]), [])
        emit(record)


def python_kml(path):
    ns = {"k": "http://www.opengis.net/kml/2.2"}
    root = ET.parse(path).getroot()
    folders = root.findall("k:Document/k:Folder", ns)
    assert len(folders) == 2
    for placemark in folders[0].findall("k:Placemark", ns):
        record = {f: None for f in FIELDS}
        for data in placemark.findall("k:ExtendedData/k:SchemaData/k:SimpleData", ns):
            record[data.get("name")] = data.text or ""
        lon, lat = placemark.find("k:Point/k:coordinates", ns).text.split(",")
        record["latitude"], record["longitude"] = lat, lon
        when = placemark.find("k:TimeStamp/k:when", ns)
        assert (when is None) == (record["time"] is None)
        record["tags"] = record["tags"].split("; ") if record["tags"] else []
        style = placemark.find("k:styleUrl", ns).text
        print("#style %s %s" % (record["record"], style))
        emit(record)
    for placemark in folders[1].findall("k:Placemark", ns):
        number = int(placemark.find("k:description", ns).text.split()[-1])
        print("#tag %d %s" % (number, escape(placemark.find("k:name", ns).text or "")))


def gpkg_point(blob):
    """A GeoPackage geometry: "GP", version, flags, SRS id, an envelope, then a WKB point."""
    assert blob[:2] == b"GP", blob[:2]
    flags = blob[3]
    order = "<" if flags & 1 else ">"
    envelope = {0: 0, 1: 32, 2: 48, 3: 48, 4: 64}[(flags >> 1) & 7]
    wkb = blob[8 + envelope:]
    wkb_order = "<" if wkb[0] == 1 else ">"
    assert struct.unpack(wkb_order + "I", wkb[1:5])[0] == 1, "a point"
    assert order in "<>"
    return struct.unpack(wkb_order + "dd", wkb[5:21])


def python_gpkg(path):
    db = sqlite3.connect(f"file:{path}?mode=ro", uri=True)
    for row in db.execute("SELECT table_name, data_type, srs_id FROM gpkg_contents ORDER BY table_name"):
        print("#contents %s %s %d" % row)
    for row in db.execute("SELECT table_name, column_name, geometry_type_name, srs_id "
                          "FROM gpkg_geometry_columns ORDER BY table_name"):
        print("#geometry %s %s %s %d" % row)
    for table in ("records", "tags"):
        print("#rtree %s %d" % (table, db.execute(f"SELECT count(*) FROM rtree_{table}_geom").fetchone()[0]))
    # Found as QGIS looks a layer's default style up.
    for row in db.execute("SELECT f_table_name, useAsDefault FROM layer_styles WHERE f_table_catalog = '' "
                          "AND f_table_schema = '' AND f_geometry_column = 'geom' ORDER BY f_table_name"):
        print("#style %s %d" % row)
    db.row_factory = sqlite3.Row
    surveys = {}
    places = {}
    for row in db.execute("SELECT * FROM records ORDER BY fid"):
        record = {f: row[f] for f in FIELDS if f not in ("latitude", "longitude")}
        record["longitude"], record["latitude"] = gpkg_point(row["geom"])
        record["time"] = iso_time(row["time"])
        record["tags"] = row["tags"].split("; ") if row["tags"] else []
        surveys.setdefault(row["survey"], iso_time(row["survey_start"]) or "-")
        places[(row["survey"], row["record"])] = gpkg_point(row["geom"])
        emit(record)
    for survey, start in surveys.items():
        print("#survey %s %s" % (survey, start))
    for row in db.execute("SELECT * FROM tags ORDER BY fid"):
        assert gpkg_point(row["geom"]) == places[(row["survey"], row["record"])], "a tag at its record"
        print("#tag %d %s" % (row["record"], escape(row["text"])))


# GDAL ----------------------------------------------------------------------------------

def ogr_rows(path, layer, options=()):
    command = ["ogr2ogr", "-f", "CSV", "/vsistdout/", path] + ([layer] if layer else [])
    command += ["-lco", "GEOMETRY=AS_XY"] + list(options)
    out = subprocess.run(command, check=True, capture_output=True, text=True, encoding="utf-8").stdout
    return list(csv.DictReader(io.StringIO(out, newline="")))


def first_layer(path):
    out = subprocess.run(["ogrinfo", "-ro", "-q", path], check=True, capture_output=True, text=True).stdout
    return re.match(r"\s*1: (.*?)(?: \(\w+\))?$", out.splitlines()[0]).group(1)


def gdal_record(row, prefix=""):
    record = {f: row.get(prefix + f, "?") for f in FIELDS}
    record["latitude"], record["longitude"] = row["Y"], row["X"]
    record["time"] = iso_time(row[prefix + "time"]) if prefix + "time" in row else "?"
    for f in ("input",) + tuple(f"ch{c}_value" for c in range(1, 5)):
        if record[f] == "":
            record[f] = None
    record["tags"] = "?"
    return record


def gdal(form, path):
    if form == "geojson":
        rows = ogr_rows(path, None)
    elif form == "csv":
        rows = ogr_rows(path, None, ["-oo", "X_POSSIBLE_NAMES=longitude", "-oo", "Y_POSSIBLE_NAMES=latitude",
                                     "-oo", "KEEP_GEOM_COLUMNS=NO"])
    elif form == "gpx":
        rows = ogr_rows(path, "track_points", ["--config", "GPX_USE_EXTENSIONS", "YES"])
        for row in rows:
            emit(gdal_record(row, "orvane_") | {"time": iso_time(row["time"]) if row["time"] else None})
        for row in ogr_rows(path, "waypoints"):
            print("#tag %d %s" % (int(row["desc"].split()[-1]), escape(row["name"])))
        return
    elif form == "kml":
        rows = ogr_rows(path, first_layer(path))
    elif form == "gpkg":
        for row in ogr_rows(path, "records"):
            emit(gdal_record(row) | {"tags": row["tags"].split("; ") if row["tags"] else []})
        for row in ogr_rows(path, "tags"):
            print("#tag %d %s" % (int(row["record"]), escape(row["text"])))
        return
    for row in rows:
        emit(gdal_record(row))


def main():
    reader, form, path = sys.argv[1:4]
    if reader == "gdal":
        gdal(form, path)
    else:
        {"geojson": python_geojson, "csv": python_csv, "gpx": python_gpx, "kml": python_kml,
         "gpkg": python_gpkg}[form](path)


if __name__ == "__main__":
    main()
