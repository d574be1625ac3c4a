#!/usr/bin/env bash
# The built program on DEMO with ORVANE_DEBUG=1 shows the frames of the session on
# standard error: the configuration and "OP 1" sent, readings received.
set -u
orvane=$1
work=$(mktemp -d)
trap 'kill -KILL "$pid" 2>/dev/null; rm -rf "$work"' EXIT
mkdir -p "$work/config/ZEMTRA/ORVANE"
printf '[Port]\nPC Port=DEMO\n' > "$work/config/ZEMTRA/ORVANE/ORVANE.ini"

XDG_CONFIG_HOME="$work/config" XDG_STATE_HOME="$work/state" TMPDIR="$work" ORVANE_DEBUG=1 QT_QPA_PLATFORM=offscreen \
  "$orvane" 2> "$work/stderr" &
pid=$!

expected=("orvane: port 'DEMO' opened on /dev/pts/" 'orvane: sent "#MS 1:C3\r"' 'orvane: sent "#OP 1:20\r"'
          'orvane: received frame "#RA ')
for _ in $(seq 100); do
  missing=0
  for line in "${expected[@]}"; do grep -qF -- "$line" "$work/stderr" || missing=1; done
  [ $missing -eq 0 ] && exit 0
  sleep 0.1
done
echo "the debug log did not show the session; it read:"
cat "$work/stderr"
exit 1
