#!/usr/bin/env bash
# Regenerates the sweeps that tests/platform/tst_soundserver.cpp plays: 1.5 s,
# a linear rise from 400 Hz to 3000 Hz at half of full scale, the same in
# both channels, with 5 ms fades so neither end clicks. A linear sweep names
# the moment of the sound by its pitch, so a recording shows which parts of a
# play arrived. The test decodes them through the program; only this script
# needs sox, lame, oggenc and flac. Every output is written the same way each
# time (no dither, a fixed Ogg serial number).
set -euo pipefail
cd "$(dirname "$0")"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

sweep() { # rate bits output
  sox -D -n -r "$1" -c 2 -b "$2" -e signed-integer "$3" \
    synth 1.5 sine 400:3000 vol 0.5 fade h 0.005 1.5 0.005
}

sweep 44100 16 sweep-44k.wav
sweep 48000 16 sweep-48k.wav
# Raw, as sox's 24-bit WAV carries a chunk that flac warns about.
sweep 48000 24 "$tmp/sweep-48k-24.raw"

lame --quiet --noreplaygain -b 160 sweep-44k.wav sweep.mp3
oggenc --quiet --discard-comments -s 1 -q 5 -o sweep.ogg sweep-44k.wav
flac --silent --force --best -o sweep-16bit.flac sweep-44k.wav
flac --silent --force --best --force-raw-format --endian=little --sign=signed --channels=2 \
  --bps=24 --sample-rate=48000 -o sweep-24bit.flac "$tmp/sweep-48k-24.raw"

# What each file holds: its kind, rate, channels and sample size, its length
# (sox reads no MP3 here) and its size.
for f in sweep-44k.wav sweep-48k.wav sweep.mp3 sweep.ogg sweep-16bit.flac sweep-24bit.flac; do
  length=$(soxi -D "$f" 2>/dev/null || echo "?")
  echo "$(file -b "$f"); $length s; $(stat -c %s "$f") bytes"
done
