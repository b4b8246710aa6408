#!/usr/bin/env bash
# Renders the type specimen through the visual lane under Xvfb and checks each picture: it exists,
# has its window's size and is not blank.
set -u
lane=$1
check=$2

if [ -z "${ZELVO_UNDER_XVFB:-}" ]; then
  export ZELVO_UNDER_XVFB=1
  exec xvfb-run --auto-servernum --server-args='-screen 0 1920x1080x24' bash "$0" "$@"
fi

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
QT_QPA_PLATFORM=xcb "$lane" --screen type-specimen "$out" || exit 1
status=0
for language in en ar; do
  for size in 390x844 1280x800; do
    "$check" "$out/type-specimen-$language-$size.png" "${size%x*}" "${size#*x}" || status=1
  done
done
exit "$status"
