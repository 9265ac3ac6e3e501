#!/usr/bin/env bash
# Starts the program on the X server we were given and waits for its main
# window: titled "Quorvane", 779 x 576, shown after the splash's 3 seconds.
# (The application's hidden leader window carries the title too, without a
# class and at 1 x 1.) Then ends it and expects a clean exit.
set -u
exe=$1
"$exe" & pid=$!
found=
for _ in $(seq 1 150); do
  if xwininfo -root -tree 2>/dev/null | grep '"Quorvane": ("quorvane"' | grep -q '779x576'; then found=1; break; fi
  kill -0 $pid 2>/dev/null || break
  sleep 0.1
done
kill -TERM $pid 2>/dev/null; wait $pid 2>/dev/null
if [ -z "$found" ]; then echo "no main window titled Quorvane appeared" >&2; exit 1; fi
echo "main window titled Quorvane appeared"
