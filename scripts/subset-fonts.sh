#!/usr/bin/env bash
# Makes the game's two fonts in assets/fonts from Debian's full DejaVu Sans (fonts-dejavu-core),
# cut down with fonttools' pyftsubset to the characters the game can show, so the web page
# downloads about 90 KB of fonts instead of 1.4 MB. The cut fonts are committed; run this again
# after adding a text with a character outside the ranges below (tests/platform/text's
# FontCoverageTest fails until then).
#   Basic Latin and Latin-1 (texts, numbers, the no-break space some locales group with, ±, ×)
#   Latin Extended-A (names with accents beyond Latin-1)
#   General Punctuation (… and the other dashes, quotes and spaces), the currency symbols, the
#   arrows, the minus sign of some locales' numbers, and U+FFFD, which stands for a broken text
# Hinting goes: the game's rasteriser does not use it.
set -euo pipefail

source_dir=${DEJAVU_DIR:-/usr/share/fonts/truetype/dejavu}
out_dir=$(dirname "$0")/../assets/fonts
ranges="U+0020-007E,U+00A0-017F,U+2000-206F,U+20A0-20BF,U+2190-21FF,U+2212,U+FFFD"

command -v pyftsubset >/dev/null || { echo "subset-fonts: no pyftsubset (apt-get install fonttools)" >&2; exit 1; }
for face in DejaVuSans DejaVuSans-Bold; do
  [[ -f "$source_dir/$face.ttf" ]] || { echo "subset-fonts: no $source_dir/$face.ttf (apt-get install fonts-dejavu-core)" >&2; exit 1; }
  pyftsubset "$source_dir/$face.ttf" --unicodes="$ranges" --no-hinting --drop-tables+=FFTM --name-IDs="*" \
    --output-file="$out_dir/$face.ttf"
  echo "subset-fonts: $out_dir/$face.ttf, $(stat -c %s "$out_dir/$face.ttf") bytes"
done
