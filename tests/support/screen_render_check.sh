#!/usr/bin/env bash
# Renders the type specimen and the effects gallery through the visual lane on the current X
# display (the test gives it Xvfb) and checks each picture: it exists, has its window's size and is
# not blank. In the effects gallery the middles of the two glass panels over 4-pixel black and
# white stripes vary by at most 10 levels: the blur evens the stripes out. The stripes are 342
# wide, 48 from the top and 24 from the start edge (the right one in Arabic); each panel's middle
# is an 80 x 40 region 46 (light) or 216 (dark) from the stripes' left edge and 88 from the top.
set -u
lane=$1
check=$2

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
QT_QPA_PLATFORM=xcb "$lane" --screen type-specimen --screen effects-gallery "$out" || exit 1
status=0
for language in en ar; do
  for size in 390x844 700x1000 1280x800; do
    width=${size%x*}
    height=${size#*x}
    stripes=24
    [ "$language" = ar ] && stripes=$((width - 24 - 342))
    "$check" "$out/type-specimen-$language-$size.png" "$width" "$height" || status=1
    "$check" "$out/effects-gallery-$language-$size.png" "$width" "$height" \
      --even "$((stripes + 46)),88,80,40,10" --even "$((stripes + 216)),88,80,40,10" || status=1
  done
done
exit "$status"
