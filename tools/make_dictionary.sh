#!/bin/sh
# Builds package/Resources/words310.txt: the game's dictionary as one line of words separated by
# single spaces, with no line break at all (the game finds a word by searching " word ").
# Source: Debian's wamerican-large list. Run from the repository root.
set -eu

src=${1:-/usr/share/dict/american-english-large}
licence=/usr/share/doc/wamerican-large/copyright
out=package/Resources/words310.txt

if [ ! -r "$src" ]; then
    echo "missing $src: apt-get install wamerican-large" >&2
    exit 1
fi

# Keep lower-case a-z words of 3 to 10 letters (no proper nouns, possessives or accents), drop
# letter runs without a vowel (abbreviations such as "mph"), sort bytewise, one copy each, then
# join with single spaces and strip the final separator so the file ends with a letter.
LC_ALL=C grep -E '^[a-z]{3,10}$' "$src" \
    | LC_ALL=C grep -E '[aeiouy]' \
    | LC_ALL=C sort -u \
    | tr '\n' ' ' \
    | sed 's/ $//' \
    | tr -d '\n' >"$out.tmp"
mv "$out.tmp" "$out"
cp "$licence" package/Resources/words310-LICENSE.txt

words=$(wc -w <"$out")
bytes=$(wc -c <"$out")
echo "$out: $words words, $bytes bytes"
