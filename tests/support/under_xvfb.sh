#!/usr/bin/env bash
# Runs a program, after any NAME=value settings for it, on a private X display (Xvfb, drawn by
# Mesa's OpenGL). Exits with 77, which the test takes as skipped, when no display can be made here.
set -u
screen=(-s "-screen 0 1280x1024x24")
command -v xvfb-run > /dev/null || exit 77
xvfb-run -a "${screen[@]}" true > /dev/null 2>&1 || exit 77
exec xvfb-run -a "${screen[@]}" env QT_QPA_PLATFORM=xcb "$@"
