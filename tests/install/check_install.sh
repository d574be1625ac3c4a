#!/usr/bin/env bash
# Installs the build into a temporary prefix and uses it as a user would: the installed
# program starts on DEMO and shows live data, finds its own files under share/orvane, writes
# nothing under the prefix, and runs without one of them; the simulator tool and the data
# file tool run from there; the desktop entry, the metainfo and the survey file type are
# those a desktop reads.
#   check_install.sh <build folder> <sample data file> <mime_type_of tool>
set -u
build=$1 sample=$2 mime_type_of=$3
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill -KILL "$pid" 2>/dev/null; done
  rm -rf "$work"
}
trap cleanup EXIT
failed=0
fail() { echo "FAIL: $*"; failed=1; }
prefix="$work/prefix"

cmake --install "$build" --prefix "$prefix" > "$work/install.log" || { cat "$work/install.log"; exit 1; }

for f in bin/orvane bin/orvane-sim bin/orvane-dat share/orvane/Default.cal share/orvane/Colours.txt share/orvane/EULA.rtf \
         share/orvane/ORVANE_v2.pdf share/applications/com.zemtra.orvane.desktop \
         share/metainfo/com.zemtra.orvane.metainfo.xml share/mime/packages/com.zemtra.orvane.xml \
         share/icons/hicolor/48x48/apps/com.zemtra.orvane.png share/icons/hicolor/256x256/apps/com.zemtra.orvane.png \
         share/man/man1/orvane.1 share/man/man1/orvane-sim.1 share/man/man1/orvane-dat.1; do
  [ -e "$prefix/$f" ] || fail "not installed: $f"
done
[ -e "$prefix/bin/Default.cal" ] && fail "the program's files belong in share/orvane, not bin"

desktop-file-validate "$prefix/share/applications/com.zemtra.orvane.desktop" || fail "desktop entry"
appstreamcli validate --no-net "$prefix/share/metainfo/com.zemtra.orvane.metainfo.xml" > "$work/as.log" 2>&1 ||
  { cat "$work/as.log"; fail "metainfo"; }

# The survey file type, by the file's first bytes alone.
update-mime-database "$prefix/share/mime" 2> /dev/null
cp "$sample" "$work/survey-without-extension"
type=$(XDG_DATA_DIRS="$prefix/share:/usr/share" "$mime_type_of" "$work/survey-without-extension")
[ "$type" = application/x-orvane-survey ] || fail "a data file reads as '$type'"

# Starts the installed program on DEMO with a home of its own; $1 names the run.
start_on_demo() {
  home="$work/home-$1"
  mkdir -p "$home/config/ZEMTRA/ORVANE" "$home/state" "$home/tmp"
  printf '[Port]\nPC Port=DEMO\n' > "$home/config/ZEMTRA/ORVANE/ORVANE.ini"
  HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_STATE_HOME="$home/state" TMPDIR="$home/tmp" \
    XDG_RUNTIME_DIR="$home/tmp" ORVANE_DEBUG=1 QT_QPA_PLATFORM=offscreen "$prefix/bin/orvane" 2> "$home/stderr" &
  pid=$!
  pids+=("$pid")
}

# Waits up to 15 s for a line of the debug log while the program keeps running.
wait_for_log() {
  for _ in $(seq 150); do
    grep -qF -- "$1" "$home/stderr" && return 0
    kill -0 "$pid" 2>/dev/null || { cat "$home/stderr"; return 1; }
    sleep 0.1
  done
  cat "$home/stderr"
  return 1
}

stop() { kill -TERM "$pid"; sleep 0.5; kill -KILL "$pid" 2>/dev/null; }

find "$prefix" | sort > "$work/before"
start_on_demo installed
wait_for_log 'orvane: received frame "#RA ' || fail "no live data from DEMO"
stop
grep "cannot open" "$home/stderr" && fail "the installed program missed one of its files"
find "$prefix" | sort > "$work/after"
diff "$work/before" "$work/after" || fail "the program wrote under the install prefix"

# The data file tool, from the prefix: it reads a survey with the program's own files.
datHome="$work/home-dat"
mkdir -p "$datHome/config"
XDG_CONFIG_HOME="$datHome/config" XDG_STATE_HOME="$datHome/state" "$prefix/bin/orvane-dat" check "$sample" > "$work/dat.out" 2>&1 ||
  { cat "$work/dat.out"; fail "orvane-dat check"; }
XDG_CONFIG_HOME="$datHome/config" XDG_STATE_HOME="$datHome/state" "$prefix/bin/orvane-dat" export --format kml --calibration current "$sample" \
  -o "$work/survey.kml" 2> "$work/dat.err" || { cat "$work/dat.err"; fail "orvane-dat export"; }
[ -s "$work/dat.err" ] && { cat "$work/dat.err"; fail "orvane-dat missed one of the program's files"; }
"$prefix/bin/orvane-dat" --help | grep -q "Usage: orvane-dat" || fail "orvane-dat --help"

# Without its default calibration the program says so (a message box per channel, which
# nobody answers here) and keeps running on the built-in table.
rm "$prefix/share/orvane/Default.cal"
start_on_demo without-default-calibration
wait_for_log "orvane: cannot open calibration file '$prefix/bin/../share/orvane/Default.cal'" ||
  fail "the missing default calibration was not looked for in share/orvane"
sleep 2
kill -0 "$pid" 2>/dev/null || fail "the program ended without its default calibration"
stop

# The simulator tool, from the prefix: it prints the device it serves.
"$prefix/bin/orvane-sim" > "$work/sim.out" &
pids+=("$!")
for _ in $(seq 50); do [ -s "$work/sim.out" ] && break; sleep 0.1; done
device=$(head -1 "$work/sim.out")
[ -c "$device" ] || fail "orvane-sim printed '$device', not a device"
"$prefix/bin/orvane-sim" --help | grep -q "Usage: orvane-sim" || fail "orvane-sim --help"

[ $failed -eq 0 ] && echo "the installed ORVANE works"
exit $failed
