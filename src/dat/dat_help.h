/*
 * Holds the fixed texts of orvane-dat: the usage page that --help prints for the tool and for each
 * command, and printf-style formats for merge results and check --strict faults. The pages are
 * whole multi-line strings ending in a newline, so they can be written out as they stand. The
 * formats take their arguments in the order their placeholders show. The statuses the usage page
 * names (0, 1 and 2) are kStatusOk, kStatusFileFailed and kStatusUsage of dat_commands.h. The
 * limits the check page names are repeated in the fault texts below, so a change to one needs the
 * other.
 */
#pragma once
// What orvane-dat --help and each command's --help print, and the tool's own reports.

namespace orvane::dat::text {

// Each command's synopsis here repeats the first line of its own page below, so an option added to
// a command belongs in both places.
constexpr const char* kUsage =
    "Usage: orvane-dat COMMAND [OPTIONS] FILE...\n"
    "Reads ORVANE survey data files (.DAT, versions 1.0 to 1.4) for scripts and batches.\n"
    "\n"
    "Commands:\n"
    "  info [--stats|--json] FILE...\n"
    "                           version, records, time span, bounding box, channels,\n"
    "                           calibration files and text tags of each file\n"
    "  export --format FORMAT FILE -o OUT\n"
    "                           the survey as GeoJSON, KML, GPX, CSV, GeoPackage or the\n"
    "                           listing text file\n"
    "  upgrade FILE -o OUT      the survey as a version 1.4 data file\n"
    "  check [--strict] FILE... reads each file whole; --strict also checks each record\n"
    "  salvage FILE -o OUT      the whole records of a damaged file as a version 1.4 file\n"
    "  push FILE... --to CONNECTION\n"
    "                           the surveys into a shared PostGIS archive\n"
    "  merge FILE... -o ARCHIVE.gpkg\n"
    "                           adds each survey to a GeoPackage archive, once\n"
    "\n"
    "\"orvane-dat COMMAND --help\" describes a command and its options. Errors go to standard\n"
    "error. The status is 0 on success, 1 when a file could not be read or written, 2 when\n"
    "the command line is wrong. Settings (power breaks, colours, calibration files, the\n"
    "VSX3300 input channel) come from ORVANE.ini as ORVANE itself reads them; orvane-dat never\n"
    "writes it.\n";

// --stats and --json share one bracket because the page makes --json replace the text report
// rather than add to it.
constexpr const char* kInfoHelp =
    "Usage: orvane-dat info [--stats|--json] FILE...\n"
    "Prints for each data file its version, record count, the span of the record times (UTC),\n"
    "the box around the positions (degrees), when and how it was recorded, the channel names,\n"
    "the calibration file of each channel and the text tags.\n"
    "\n"
    "  --stats  then each channel's calibrated values as ORVANE's Statistics box shows them:\n"
    "           count, minimum, maximum, mean, median, 10th and 90th percentiles and the\n"
    "           share in each band of the Plot's power breaks\n"
    "  --json   instead, those figures as one JSON object a line, one line for each file\n";

// The four listing options give their defaults in the heading line, not beside each option, so a
// new default means changing that heading.
constexpr const char* kExportHelp =
    "Usage: orvane-dat export --format FORMAT [OPTIONS] FILE -o OUT\n"
    "Writes the survey of FILE to OUT, replacing OUT whole.\n"
    "\n"
    "  --format geojson|kml|gpx|csv|gpkg|listing\n"
    "      GeoJSON (RFC 7946), KML 2.2 for Google Earth, GPX 1.1, CSV (RFC 4180), a\n"
    "      GeoPackage (layers records and tags, with its QGIS style in OUT's name with .qml\n"
    "      beside it), or the listing text file of ORVANE's Create Listing File\n"
    "  --calibration stored|current\n"
    "      stored (the default): each channel's calibrated values from the calibration file\n"
    "      the data file names, where it can be read; current: from the files the settings name\n"
    "  --colour-channel 1|2|3|4|best\n"
    "      KML, GeoPackage: the channel whose value colours each point, by the Plot's power breaks\n"
    "      and colours (default: as the Export dialog last chose)\n"
    "\n"
    "Listing text file options (defaults: deg, north-south, 0.0, space):\n"
    "  --lat-long deg|deg-min|deg-min-sec|milliseconds\n"
    "  --sign north-south|plus-minus\n"
    "  --reading 0|0.0|0.000|raw\n"
    "  --separator space|tab|comma\n";

// Accepts versions 1.0 to 1.4, where salvage below takes only 1.2 to 1.4.
constexpr const char* kUpgradeHelp =
    "Usage: orvane-dat upgrade FILE -o OUT\n"
    "Writes the survey of FILE, of any version 1.0 to 1.4, to OUT as a version 1.4 data file:\n"
    "the bytes ORVANE's Save writes when it changes nothing in the recording header. Fields\n"
    "an older version lacks take the values ORVANE's Open gives them.\n";

// Status 0 needs every file to read; with --strict, a file with any faulty record also counts as
// failing.
constexpr const char* kCheckHelp =
    "Usage: orvane-dat check [--strict] FILE...\n"
    "Reads each data file whole and prints a line for each one that reads. A file that\n"
    "cannot be read, or is damaged, gets ORVANE's message on standard error. The status is 0\n"
    "only when every file reads.\n"
    "\n"
    "  --strict\n"
    "      also names on standard error, by the record numbers the Listing shows, each record\n"
    "      that cannot be right: a time before the previous record's or more than a day after\n"
    "      it, a position outside 90 degrees of latitude or 180 of longitude, or a move from the\n"
    "      previous record faster than 100 m/s; such a file fails too\n";

// kSalvageOverItself below is the error text for the rule, stated at the end, that OUT must not be
// FILE.
constexpr const char* kSalvageHelp =
    "Usage: orvane-dat salvage FILE -o OUT\n"
    "Writes the whole records of FILE, a version 1.2 to 1.4 data file that ends inside its\n"
    "records or tags or whose end marker is damaged, and the whole tags that name them, to\n"
    "OUT as a version 1.4 data file, as ORVANE's Save writes it; standard error says how many\n"
    "records there were. A file that is not damaged is written whole. OUT must not be FILE.\n";

// A password inside the connection string is refused, so the page points to PGPASSWORD or
// ~/.pgpass. A file that fails does not stop the files after it.
constexpr const char* kPushHelp =
    "Usage: orvane-dat push FILE... --to CONNECTION\n"
    "Adds the survey of each data file to the PostGIS database CONNECTION names, a libpq\n"
    "connection string (\"host=HOST dbname=NAME user=USER\" or a postgresql:// URI): its\n"
    "records to the table records, with the columns of the GeoJSON export, the survey's id\n"
    "(survey) and recording start (survey_start), and each text tag to the table tags, both\n"
    "as points in WGS84 (SRID 4326); the table surveys lists the surveys held. The tables are\n"
    "created when missing; the database needs the PostGIS extension. Each survey is added in\n"
    "one transaction, whole or not at all, and a survey already there is not added again.\n"
    "Records with impossible positions are left out, as the exports leave them out. Values\n"
    "are calibrated by the calibration files the data file names, where they can be read.\n"
    "\n"
    "The password comes from PGPASSWORD or ~/.pgpass; a connection string that holds one is\n"
    "refused. A file that cannot be read or pushed gets the reason on standard error, and the\n"
    "next files are still tried.\n";
// A skipped file makes the status 1, as kStatusFileFailed, and is reported with kMergeSkipped.
// --calibration and --colour-channel take the values kExportHelp lists.
constexpr const char* kMergeHelp =
    "Usage: orvane-dat merge [OPTIONS] FILE... -o ARCHIVE.gpkg\n"
    "Adds the survey of each data file to the GeoPackage ARCHIVE.gpkg, making it when it is\n"
    "not there: its records to the layer records, its text tags to the layer tags, each row\n"
    "with the survey's id. A survey the archive holds already (the same records) is not added\n"
    "again. Each survey goes in whole or not at all. A file that does not pass check is left\n"
    "out, with the reason on standard error, and the status is then 1. An archive made here,\n"
    "or one without ARCHIVE.qml beside it, gets the QGIS style of the Plot's colours there.\n"
    "\n"
    "  --calibration stored|current\n"
    "  --colour-channel 1|2|3|4|best\n"
    "      as export takes them\n";

// merge: what became of each file.
constexpr const char* kMergeAdded = "%s: added to %s, %d records, %d tags\n";
// Takes the data file and then the archive, as kMergeAdded does before its record and tag counts;
// kMergeNoRecords takes only the file.
constexpr const char* kMergeAlreadyHeld = "%s: the survey is already in %s\n";
constexpr const char* kMergeNoRecords = "%s: no record with a possible position: nothing to add\n";
// These two have no line end of their own, unlike the three above; PrintError adds one after its
// prefix. kMergeFailed takes the file and then the reason.
constexpr const char* kMergeSkipped = "%s: not merged: it does not pass check";
constexpr const char* kMergeFailed = "%s: %s";

// check --strict: the file, the record number (from 1) and what is wrong with it.
constexpr const char* kFaultLine = "%s: record %d: %s";
// Fills the last %s of kFaultLine: if the third record of a.DAT has a time before the second's,
// the line reads "a.DAT: record 3: time before the previous record's".
constexpr const char* kFaultTimeBackwards = "time before the previous record's";
constexpr const char* kFaultTimeGap = "time more than a day after the previous record's";
constexpr const char* kFaultImpossiblePosition =
    "position outside 90 degrees latitude or 180 degrees longitude";
// The 100 m/s here and the day in kFaultTimeGap are the limits kCheckHelp names, so the two texts
// must change together.
constexpr const char* kFaultTooFast = "moved faster than 100 m/s from the previous record";

// It has no line end and starts with "salvage:", so after PrintError's prefix it reads as one
// line.
constexpr const char* kSalvageOverItself =
    "salvage: the output file is the data file itself; name another (-o OUT)";

// Like the error texts above, it has no line end.
constexpr const char* kTryHelp = "Try 'orvane-dat --help'.";

}  // namespace orvane::dat::text
