#!/usr/bin/env bash
# Runs a command beside a print spooler of its own: a private CUPS scheduler in a temporary
# folder, with a virtual PDF printer (the CUPS-PDF driver) as the default printer. Every job
# printed on it comes out as a PDF file in $ORVANE_SPOOL_OUT. Nothing is configured on the
# machine outside the temporary folder, and the scheduler is stopped when the command ends,
# pass or fail.
#
# As root, where a private mount namespace can be had, the printer is the CUPS-PDF backend
# itself (its settings file is replaced by the folder's own inside that namespace only). A
# normal user may not run that backend, which needs root: the printer's backend is then a
# script that does what it does, turning the driver's PostScript into PDF with Ghostscript.
#
#   with_print_spooler.sh COMMAND [ARGUMENTS...]
set -euo pipefail

for tool in /usr/sbin/cupsd lpadmin lpstat gs; do
  command -v "$tool" >/dev/null || { echo "with_print_spooler: $tool is missing (scripts/setup installs it)" >&2; exit 1; }
done
ppd=/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
[ -r "$ppd" ] || { echo "with_print_spooler: $ppd is missing (printer-driver-cups-pdf)" >&2; exit 1; }

folder=$(mktemp -d "${TMPDIR:-/tmp}/orvane-spooler.XXXXXX")
cupsd_pid=""
stop() {
  local status=$?
  if [ -n "$cupsd_pid" ]; then
    kill "$cupsd_pid" 2>/dev/null || true
    for _ in $(seq 50); do kill -0 "$cupsd_pid" 2>/dev/null || break; sleep 0.1; done
    kill -9 "$cupsd_pid" 2>/dev/null || true
    wait "$cupsd_pid" 2>/dev/null || true
  fi
  if [ "$status" -ne 0 ] && [ -f "$folder/log/error_log" ]; then
    echo "--- print spooler log (last lines) ---" >&2
    tail -n 40 "$folder/log/error_log" >&2 || true
  fi
  rm -rf "$folder"
  exit "$status"
}
trap stop EXIT
trap 'exit 130' INT TERM

# The scheduler runs filters as user lp when it runs as root: the folders must let it in.
chmod 755 "$folder"
mkdir -p "$folder"/{spool,cache,state,log,out,ssl,bin/backend,tmp}
chmod 755 "$folder"/*
chmod 1777 "$folder/tmp" "$folder/out"

cat > "$folder/cupsd.conf" <<CONF
Listen $folder/cups.sock
LogLevel warn
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF

# The system's filters and drivers; the backends are the folder's own.
for part in /usr/lib/cups/*; do
  [ "$(basename "$part")" = backend ] || ln -s "$part" "$folder/bin/"
done
cat > "$folder/cups-files.conf" <<CONF
ServerRoot $folder
ServerBin $folder/bin
RequestRoot $folder/spool
TempDir $folder/tmp
CacheDir $folder/cache
StateDir $folder/state
ServerKeychain $folder/ssl
Printcap $folder/printcap
ErrorLog $folder/log/error_log
AccessLog $folder/log/access_log
PageLog $folder/log/page_log
Sandboxing Relaxed
CONF

start_cupsd() { "$@" > "$folder/log/cupsd.out" 2>&1 & cupsd_pid=$!; }
uri=""
if [ "$(id -u)" -eq 0 ] && [ -x /usr/lib/cups/backend/cups-pdf ] && unshare -m --propagation private true 2>/dev/null; then
  printf 'Out %s\nAnonDirName %s\nSpool %s\nLog %s\nGrp root\n' \
    "$folder/out" "$folder/out" "$folder/tmp" "$folder/log" > "$folder/cups-pdf.conf"
  ln -s /usr/lib/cups/backend/cups-pdf "$folder/bin/backend/cups-pdf"
  # unshare and the shell both end in exec, so the process started is the scheduler itself.
  start_cupsd unshare -m --propagation private sh -c \
    'mount --bind "$1/cups-pdf.conf" /etc/cups/cups-pdf.conf && exec /usr/sbin/cupsd -f -c "$1/cupsd.conf" -s "$1/cups-files.conf"' \
    sh "$folder"
  uri="cups-pdf:/"
else
  cat > "$folder/bin/backend/orvane-pdf" <<BACKEND
#!/bin/sh
[ \$# -eq 0 ] && { echo 'file orvane-pdf:/ "PDF printer" "PDF printer"'; exit 0; }
exec gs -q -dCompatibilityLevel=1.4 -dNOPAUSE -dBATCH -dSAFER -sDEVICE=pdfwrite \\
  -sOutputFile="$folder/out/\$2-job_\$1.pdf" -dAutoRotatePages=/PageByPage -dPDFSETTINGS=/prepress -c -f "\${6:--}"
BACKEND
  chmod 755 "$folder/bin/backend/orvane-pdf"
  start_cupsd /usr/sbin/cupsd -f -c "$folder/cupsd.conf" -s "$folder/cups-files.conf"
  uri="orvane-pdf:/"
fi

export CUPS_SERVER="$folder/cups.sock"
# lpstat -r ends with status 0 whether or not the scheduler answers: only its words tell.
serving() { [ "$(LC_ALL=C lpstat -r 2>/dev/null)" = "scheduler is running" ]; }
for _ in $(seq 100); do serving && break; sleep 0.1; done
serving || { echo "with_print_spooler: the scheduler did not start" >&2; cat "$folder/log/cupsd.out" >&2; exit 1; }
# Rendered to PostScript with Cairo, as the driver's packagers advise: the text of the PDF that
# comes out can then be read back. lpadmin warns that drivers are deprecated; its other words
# are shown when it fails.
lpadmin -p ORVANE-PDF -E -v "$uri" -P "$ppd" -o pdftops-renderer-default=pdftocairo 2>"$folder/log/lpadmin.err" ||
  { cat "$folder/log/lpadmin.err" >&2; exit 1; }
lpadmin -d ORVANE-PDF

# The printer of the test, whatever the user's own settings name.
export LPDEST=ORVANE-PDF
unset PRINTER
export ORVANE_SPOOL_OUT="$folder/out"
export ORVANE_TEST_SPOOLER="$uri"
echo "with_print_spooler: printer ORVANE-PDF on $uri, jobs in $ORVANE_SPOOL_OUT"
"$@"
