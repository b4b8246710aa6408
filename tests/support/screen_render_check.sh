#!/usr/bin/env bash
# Renders the type specimen through the visual lane on the current X display (the test gives it
# Xvfb) and checks each picture: it exists, has its window's size and is not blank.
set -u
lane=$1
check=$2

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
QT_QPA_PLATFORM=xcb "$lane" --screen type-specimen "$out" || exit 1
status=0
for language in en ar; do
  for size in 390x844 700x1000 1280x800; do
    "$check" "$out/type-specimen-$language-$size.png" "${size%x*}" "${size#*x}" || status=1
  done
done
exit "$status"
