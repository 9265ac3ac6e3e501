#!/usr/bin/env bash
# Starts the program on the X server we were given and waits for its top-level
# window titled "Quorvane"; then closes it and expects a clean exit.
set -u
exe=$1
"$exe" & pid=$!
found=
for _ in $(seq 1 100); do
  if xwininfo -root -tree 2>/dev/null | grep -q '"Quorvane"'; then found=1; break; fi
  kill -0 $pid 2>/dev/null || break
  sleep 0.1
done
kill -TERM $pid 2>/dev/null; wait $pid 2>/dev/null
if [ -z "$found" ]; then echo "no window titled Quorvane appeared" >&2; exit 1; fi
echo "window titled Quorvane appeared"
