#!/usr/bin/env bash
# Makes the 1080p clips of player_bench with FFmpeg into the folder given, once. Each picture is a
# moving test pattern with grain (so decoding costs what real footage costs) and a solid box of one
# colour over its middle half, which tells the benchmark whose frame is on screen.
#   vod.mp4        24 s, 1920x1080 at 25 frames a second, about 4 Mbit/s, AAC sound; box lime
#   live_red.ts    8 s of MPEG-TS, 1920x1080 at 25 frames a second, 4 Mbit/s, MP2 sound; box red
#   live_blue.ts   the same with a blue box
#   live_long.ts   70 s of the same with a yellow box, sent at the pace it plays
set -euo pipefail
out="$1"
stamp="$out/clips.stamp"
version=1
if [[ -f "$stamp" && "$(cat "$stamp")" == "$version" ]]; then
  exit 0
fi
mkdir -p "$out"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
ff=(ffmpeg -hide_banner -loglevel error -y)

# picture SECONDS COLOUR: the video filter graph of one clip.
picture() {
  echo "testsrc2=size=1920x1080:rate=25:duration=$1,noise=alls=12:allf=t,drawbox=x=iw/4:y=ih/4:w=iw/2:h=ih/2:color=$2:t=fill"
}

rate=(-b:v 4000k -minrate 4000k -maxrate 4000k -bufsize 2000k -x264-params nal-hrd=cbr)

"${ff[@]}" -f lavfi -i "$(picture 24 lime)" -f lavfi -i "sine=frequency=440:duration=24" \
  -c:v libx264 -preset ultrafast -pix_fmt yuv420p -g 50 "${rate[@]}" \
  -c:a aac -b:a 96k -movflags +faststart "$work/vod.mp4"

# live COLOUR SECONDS FILE
live() {
  "${ff[@]}" -f lavfi -i "$(picture "$2" "$1")" -f lavfi -i "sine=frequency=660:duration=$2" \
    -c:v libx264 -preset ultrafast -pix_fmt yuv420p -g 25 "${rate[@]}" \
    -c:a mp2 -b:a 128k -f mpegts "$work/$3"
}
live red 8 live_red.ts
live blue 8 live_blue.ts
live yellow 70 live_long.ts

mv "$work"/vod.mp4 "$work"/live_*.ts "$out/"
echo "$version" > "$stamp"
