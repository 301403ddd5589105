#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the voice files assets/voice/a.wav ... z.wav: each letter's name as espeak-ng speaks it,
# cut of the silence before and after, 22,050 Hz mono 16-bit PCM.
#
# Needs: espeak-ng sox (apt-get install espeak-ng sox). Run from anywhere; it overwrites the 26
# files and prints the length and loudness of each so that a silent or clipped one shows.
set -euo pipefail
cd "$(dirname "$0")/.."

destination=assets/voice
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$destination"

# Below -60 dB counts as silence: quiet enough to keep the fading end of each name.
trim=(silence 1 0.005 -60d reverse silence 1 0.005 -60d reverse)

for letter in {a..z}; do
  espeak-ng -v en-us -w "$work/$letter.wav" "$letter"
  sox "$work/$letter.wav" -r 22050 -c 1 -b 16 -e signed-integer "$destination/$letter.wav" "${trim[@]}"
  seconds=$(soxi -D "$destination/$letter.wav")
  rms=$(sox "$destination/$letter.wav" -n stat 2>&1 | awk '/RMS +amplitude/ { print $3 }')
  printf '%s  %.3f s  RMS %s\n' "$letter" "$seconds" "$rms"
  if awk -v s="$seconds" -v r="$rms" 'BEGIN { exit !(s < 0.1 || r < 0.01) }'; then
    echo "$letter.wav is too short or silent" >&2
    exit 1
  fi
done
