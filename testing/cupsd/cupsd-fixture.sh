#!/usr/bin/env bash
# The private cupsd of a test run: start, stop, or restart it (keeping its queues).
#
#   cupsd-fixture.sh start|stop|restart STATE_DIR
#
# State, cache and logs live in STATE_DIR (in the build tree); the socket, the spool directory,
# the configuration (with the queues' PPDs) and the server's programs in a directory made with
# mkdtemp under $TMPDIR or /tmp, mode 0711, so that the socket path stays short and the lp user,
# which runs the back ends and filters when cupsd runs as root, can run them and open a spool file
# or a queue's PPD by its path wherever the build tree lies (root's home folder, which lp cannot
# enter, included). STATE_DIR/server holds the socket path, STATE_DIR/rundir that
# directory. The machine's own cupsd and its files are never touched.
#
# When DUVIDU_FILTER_DRIVER_DIR names the raster filter's test driver directory (and
# DUVIDU_FILTER_PROGRAM the filter), cups-files.conf passes the filter its driver, data and
# configuration folders, the spooler and the sanitizer options with SetEnv. The filter's
# sanitizer reports go to RUNDIR/sanitizer, its data folder is RUNDIR/data, its configuration
# RUNDIR/config. Running as root, cupsd accepts the filter only when it and its folder belong to
# root and are not group- or world-writable, and runs it as lp, which must reach and read the
# filter, the driver directory and the libraries, and write the sanitizer folder. So that this
# holds wherever the build tree lies, the driver directory is copied (links resolved) into
# RUNDIR/drivers, and the filter to DUVIDU_FILTER_QUEUE_PROGRAM, the path the tests' printer
# description names (a folder of its own outside the build tree, made afresh and removed on stop).
# STATE_DIR/filter-problem explains what still fails these, and is absent when all is well.
set -euo pipefail

action=${1:?start, stop or restart}
state=${2:?state directory}
conf=  # RUNDIR/conf, once the run folder is known

fail() {
  echo "cupsd-fixture: $*" >&2
  exit 1
}

# The server's programs: a folder that mirrors the system's /usr/lib/cups through links, with
# backend/ and filter/ as real folders of links so that tests can install back ends and filters
# there (DUVIDU_CUPS_BACKEND_DIR, DUVIDU_CUPS_FILTER_DIR) without touching the system.
mirror_server_bin() {
  local bin=$1/serverbin entry sub
  mkdir -p "$bin"
  for entry in /usr/lib/cups/*; do
    case $(basename "$entry") in
      backend | filter) ;;
      *) ln -s "$entry" "$bin/$(basename "$entry")" ;;
    esac
  done
  for sub in backend filter; do
    mkdir -p "$bin/$sub"
    for entry in /usr/lib/cups/"$sub"/*; do
      [ -e "$entry" ] && ln -s "$entry" "$bin/$sub/$(basename "$entry")"
    done
  done
  chmod 0755 "$bin" "$bin/backend" "$bin/filter"
}

# Copies what lp runs and reads for the raster filter to where lp can reach it; sets
# filter_program and filter_drivers to the copies.
stage_filter() {
  local run=$1 folder
  filter_program=${DUVIDU_FILTER_PROGRAM:-}
  filter_drivers=${DUVIDU_FILTER_DRIVER_DIR:-}
  [ -n "$filter_drivers" ] || return 0
  if [ -d "$filter_drivers" ]; then
    mkdir -p "$run/drivers"
    cp -RL "$filter_drivers/." "$run/drivers/"
    chmod -R u+rwX,go+rX,go-w "$run/drivers"
    chmod 0755 "$run/drivers"
    filter_drivers=$run/drivers
  fi
  if [ -n "${DUVIDU_FILTER_QUEUE_PROGRAM:-}" ] && [ -f "$filter_program" ]; then
    folder=$(dirname "$DUVIDU_FILTER_QUEUE_PROGRAM")
    rm -rf "$folder"
    mkdir -m 0755 "$folder"
    cp "$filter_program" "$DUVIDU_FILTER_QUEUE_PROGRAM"
    chmod 0755 "$DUVIDU_FILTER_QUEUE_PROGRAM"
    filter_program=$DUVIDU_FILTER_QUEUE_PROGRAM
  fi
}

remove_staged_filter() {
  if [ -n "${DUVIDU_FILTER_QUEUE_PROGRAM:-}" ]; then rm -rf "$(dirname "$DUVIDU_FILTER_QUEUE_PROGRAM")"; fi
}

write_config() {
  local run=$1 user group
  if [ "$(id -u)" -eq 0 ]; then
    user=lp
    group=lp
  else
    user=$(id -un)
    group=$(id -gn)
  fi
  mkdir -p "$conf/ppd" "$conf/ssl" "$state/cache" "$state/state/certs" "$state/log"
  cat >"$conf/cups-files.conf" <<CONF
User $user
Group $group
SystemGroup $(id -gn)
ServerRoot $conf
CacheDir $state/cache
StateDir $state/state
RequestRoot $run/spool
TempDir $run/spool/tmp
ServerBin $run/serverbin
DataDir /usr/share/cups
DocumentRoot /usr/share/cups/doc-root
ErrorLog $state/log/error_log
AccessLog $state/log/access_log
PageLog $state/log/page_log
FileDevice No
Printcap $state/printcap
CONF
  if [ -n "${DUVIDU_FILTER_DRIVER_DIR:-}" ]; then
    mkdir -p "$run/data" "$run/sanitizer" "$run/config"
    chmod 0755 "$run/data" "$run/config"
    chmod 0700 "$run/sanitizer"
    if [ "$(id -u)" -eq 0 ]; then chown lp:lp "$run/sanitizer"; fi
    cat >>"$conf/cups-files.conf" <<CONF
SetEnv DUVIDU_DRIVER_DIR $filter_drivers
SetEnv DUVIDU_DATA_DIR $run/data
SetEnv DUVIDU_CONFIG_DIR $run/config
SetEnv DUVIDU_SPOOLER cups
SetEnv CUPS_SERVER $run/cupsd.sock
SetEnv ASAN_OPTIONS log_path=$run/sanitizer/filter:detect_leaks=1
SetEnv UBSAN_OPTIONS log_path=$run/sanitizer/filter:print_stacktrace=1
CONF
  fi
  cat >"$conf/cupsd.conf" <<CONF
Listen $run/cupsd.sock
Browsing No
BrowseLocalProtocols none
WebInterface No
LogLevel debug
MaxLogSize 0
PreserveJobHistory Yes
DirtyCleanInterval 0
MaxJobs 0
DefaultPolicy open
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy open>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
<Policy deny-all>
  <Limit All>
    AuthType Default
    Require user duvidu-no-such-user
    Order deny,allow
  </Limit>
</Policy>
CONF
  chmod 0755 "$conf"
  chmod 0644 "$conf/cupsd.conf" "$conf/cups-files.conf"
}

# Writes STATE_DIR/filter-problem when cupsd, running as root, would refuse the filter or its
# user lp could not run it; removes it otherwise.
check_filter_access() {
  local problem=$state/filter-problem run=$1 filter=$filter_program path
  rm -f "$problem"
  [ -n "${DUVIDU_FILTER_DRIVER_DIR:-}" ] && [ -n "$filter" ] || return 0
  {
    if [ ! -f "$filter" ]; then
      echo "the filter $filter is not built"
    elif [ "$(id -u)" -eq 0 ]; then
      for path in "$filter" "$(dirname "$filter")"; do
        if [ "$(stat -L -c %u "$path")" != 0 ] || [ $((0$(stat -L -c %a "$path") & 022)) -ne 0 ]; then
          echo "cupsd runs as root and refuses a filter unless the filter and its folder belong to root and are not"
          echo "group- or world-writable: $path is $(stat -L -c '%U %A' "$path")"
        fi
      done
      for path in "$filter" "$filter_drivers"; do
        if ! runuser -u lp -- test -x "$path"; then
          echo "cupsd runs filters as lp, which cannot reach $path: every folder above it needs search"
          echo "permission for others (chmod o+x), e.g. $(dirname "$path")"
        fi
      done
      for path in "$filter_drivers"/*; do
        if ! runuser -u lp -- test -r "$path"; then echo "the user lp cannot read $path"; fi
      done
      if ! runuser -u lp -- test -w "$run/sanitizer"; then echo "the user lp cannot write $run/sanitizer"; fi
    fi
  } >"$problem.tmp"
  if [ -s "$problem.tmp" ]; then mv "$problem.tmp" "$problem"; else rm -f "$problem.tmp"; fi
}

start_cupsd() {
  local run socket
  run=$(cat "$state/rundir")
  socket=$run/cupsd.sock
  mkdir -p "$run/spool/tmp"
  /usr/sbin/cupsd -f -c "$conf/cupsd.conf" -s "$conf/cups-files.conf" </dev/null >>"$state/log/cupsd.out" 2>&1 &
  echo $! >"$state/cupsd.process"
  for _ in $(seq 1 300); do
    if [ "$(lpstat -h "$socket" -r 2>/dev/null)" = "scheduler is running" ]; then
      echo "$socket" >"$state/server"
      return 0
    fi
    if ! kill -0 "$(cat "$state/cupsd.process")" 2>/dev/null; then break; fi
    sleep 0.1
  done
  echo "cupsd-fixture: cupsd does not answer on $socket; its error log:" >&2
  cat "$state/log/error_log" "$state/log/cupsd.out" >&2 2>/dev/null || true
  stop_cupsd
  return 1
}

stop_cupsd() {
  [ -f "$state/cupsd.process" ] || return 0
  local pid
  pid=$(cat "$state/cupsd.process")
  if kill "$pid" 2>/dev/null; then
    for _ in $(seq 1 300); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    kill -9 "$pid" 2>/dev/null || true
  fi
  rm -f "$state/cupsd.process" "$state/server"
}

remove_rundir() {
  if [ -f "$state/rundir" ]; then
    rm -rf "$(cat "$state/rundir")"
    rm -f "$state/rundir"
  fi
}

case $action in
  start)
    stop_cupsd
    remove_rundir
    rm -rf "$state"
    mkdir -p "$state"
    run=$(mktemp -d "${TMPDIR:-/tmp}/duvidu-cupsd-XXXXXX")
    chmod 0711 "$run"
    echo "$run" >"$state/rundir"
    conf=$run/conf
    stage_filter "$run"
    write_config "$run"
    check_filter_access "$run"
    mirror_server_bin "$run"
    start_cupsd || { remove_rundir; exit 1; }
    ;;
  restart)
    [ -f "$state/rundir" ] || fail "no private cupsd to restart"
    conf=$(cat "$state/rundir")/conf
    stop_cupsd
    start_cupsd
    ;;
  stop)
    stop_cupsd
    remove_rundir
    remove_staged_filter
    ;;
  *)
    fail "unknown action $action"
    ;;
esac
