#!/bin/sh
# Renders the three background tunes and encodes them to package/Music as 128 kbit/s MP3.
# Needs cmake, a C++20 compiler and lame. Run from the repository root.
set -eu

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake -S tools/make_music -B "$work/build" >/dev/null
cmake --build "$work/build" >/dev/null
"$work/build/make_music" "$work"

mkdir -p package/Music
for name in Wordone Wordtwo Wordthree; do
    lame --quiet -b 128 -q 2 "$work/$name.wav" "package/Music/$name.mp3"
done
ls -l package/Music
