#!/usr/bin/env bash
# Makes the media clips of the player tests with FFmpeg into the folder given, once: short, small
# clips of every shape the player meets.
#   movie.mp4          3 s; video 1920x1080, 1280x720, 854x480; audio "ara" and "eng";
#                      subtitle "fre" with one two-line cue from 0.5 s to 2.5 s
#   red_over_blue.mp4  2 s of a picture red in its upper half and blue in its lower half
#   red_over_blue.ts   60 s of the same picture as MPEG-TS: a live channel that does not end
#   live.ts            6 s of MPEG-TS at about 2.5 Mbit/s, so 600 kB hold about 2 s
#   hls/index.m3u8     3 s of HLS in 1 s segments (hls/segment0.ts ...)
#   garbage.bin        64 kB that no demuxer recognises
set -euo pipefail
out="$1"
stamp="$out/clips.stamp"
version=2
if [[ -f "$stamp" && "$(cat "$stamp")" == "$version" ]]; then
  exit 0
fi
mkdir -p "$out/hls"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
ff=(ffmpeg -hide_banner -loglevel error -y)

cat > "$work/cue.srt" <<'SRT'
1
00:00:00,500 --> 00:00:02,500
First line of the cue
Second line of the cue
SRT

"${ff[@]}" \
  -f lavfi -i "testsrc2=size=1920x1080:rate=10:duration=3" \
  -f lavfi -i "testsrc2=size=1280x720:rate=10:duration=3" \
  -f lavfi -i "testsrc2=size=854x480:rate=10:duration=3" \
  -f lavfi -i "sine=frequency=440:duration=3" \
  -f lavfi -i "sine=frequency=660:duration=3" \
  -i "$work/cue.srt" \
  -map 0 -map 1 -map 2 -map 3 -map 4 -map 5 \
  -c:v libx264 -preset ultrafast -crf 45 -pix_fmt yuv420p \
  -c:a aac -b:a 24k -ac 1 -c:s mov_text \
  -metadata:s:a:0 language=ara -metadata:s:a:1 language=eng -metadata:s:s:0 language=fre \
  -movflags +faststart "$work/movie.mp4"

"${ff[@]}" \
  -f lavfi -i "color=c=red:size=320x120:rate=10:duration=2" \
  -f lavfi -i "color=c=blue:size=320x120:rate=10:duration=2" \
  -filter_complex "[0][1]vstack" -c:v libx264 -preset ultrafast -qp 0 -pix_fmt yuv420p \
  "$work/red_over_blue.mp4"

"${ff[@]}" \
  -f lavfi -i "color=c=red:size=320x120:rate=10:duration=60" \
  -f lavfi -i "color=c=blue:size=320x120:rate=10:duration=60" \
  -filter_complex "[0][1]vstack" -c:v libx264 -preset ultrafast -qp 0 -pix_fmt yuv420p -g 10 \
  -f mpegts "$work/red_over_blue.ts"

"${ff[@]}" \
  -f lavfi -i "testsrc2=size=640x360:rate=25:duration=6" \
  -f lavfi -i "sine=frequency=440:duration=6" \
  -vf "noise=alls=40:allf=t" -c:v libx264 -preset ultrafast -b:v 2400k -minrate 2400k \
  -maxrate 2400k -bufsize 1200k -x264-params nal-hrd=cbr -g 25 \
  -c:a mp2 -b:a 64k -f mpegts "$work/live.ts"

"${ff[@]}" \
  -f lavfi -i "testsrc2=size=320x180:rate=10:duration=3" \
  -c:v libx264 -preset ultrafast -crf 40 -g 10 -pix_fmt yuv420p \
  -f hls -hls_time 1 -hls_list_size 0 -hls_playlist_type vod \
  -hls_segment_filename "$work/segment%d.ts" "$work/index.m3u8"

# Deterministic bytes that are no media format: a repeated pattern of text and zeros.
python3 -c "import sys; sys.stdout.buffer.write((b'zelvo-not-media\0' * 4096))" > "$work/garbage.bin"

mv "$work/movie.mp4" "$work/red_over_blue.mp4" "$work/red_over_blue.ts" "$work/live.ts" "$work/garbage.bin" "$out/"
mv "$work/index.m3u8" "$work"/segment*.ts "$out/hls/"
echo "$version" > "$stamp"
