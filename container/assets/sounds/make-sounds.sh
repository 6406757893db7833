#!/usr/bin/env bash
# Makes the five sounds every game shares: the effects "click", "itemcollect",
# "arrowsnd" and "slide" (short WAVs) and the music loop "soundBg" (Ogg Vorbis).
# The outputs are committed, so only someone changing a sound needs sox:
#   apt-get install sox libsox-fmt-base && ./make-sounds.sh
set -euo pipefail
cd "$(dirname "$0")"

RATE=22050
# -R: the same noise and dither on every run, so unchanged sounds stay byte-identical.
SOX=(sox -R -q)
# The rate goes on the null input too: sample counts in the effects are at that rate.
GEN=(-r "$RATE" -c 1 -n -b 16)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# A soft wooden tick: a quick falling chirp.
"${SOX[@]}" "${GEN[@]}" click.wav synth 0.045 sine 2400-900 \
    fade l 0.001 0.045 0.04 lowpass 5000 gain -9

# A rising two-note chime, the second note ringing out. Each note is a tone and
# its octave, made as two channels and mixed down.
GEN2=(-r "$RATE" -c 2 -n -b 16 -c 1)
"${SOX[@]}" "${GEN2[@]}" "$work/c1.wav" synth 0.16 sine %19 sine %31 remix 1,2v0.25 \
    fade l 0.005 0.16 0.15
"${SOX[@]}" "${GEN2[@]}" "$work/c2.wav" synth 0.42 sine %26 sine %38 remix 1,2v0.25 \
    fade l 0.005 0.42 0.4 pad 0.09
"${SOX[@]}" -m -v 1 "$work/c1.wav" -v 1 "$work/c2.wav" itemcollect.wav norm -7

# A short rising blip for the arrows.
"${SOX[@]}" "${GEN[@]}" arrowsnd.wav synth 0.12 sine 520-980 \
    fade q 0.006 0.12 0.07 gain -9

# A soft swish: band-passed noise that swells and fades, over a faint falling tone.
"${SOX[@]}" "${GEN[@]}" "$work/s1.wav" synth 0.34 pinknoise band 1400 900 \
    fade q 0.1 0.34 0.2
"${SOX[@]}" "${GEN[@]}" "$work/s2.wav" synth 0.34 sine 340-200 fade q 0.05 0.34 0.25 gain -14
"${SOX[@]}" -m -v 1 "$work/s1.wav" -v 1 "$work/s2.wav" slide.wav norm -9

# The music: sixteen music-box notes over four soft bass notes, 100 beats a
# minute in eighths, 4.8 s. Notes are semitones from A440. Everything is
# rendered with its ringing tails, then the part past the loop's end is folded
# back onto its start, so the loop repeats without a seam.
# The notes are made at 44100 Hz (the plucked string needs it) and the mix is
# brought down to $RATE before the fold.
MGEN=(-r 44100 -c 1 -n -b 16)
STEP=13230                         # samples of an eighth at 100 bpm, at 44100 Hz
LOOP=$((16 * STEP / 2))            # the loop's length at $RATE
melody=(7 10 12 10  7 5 3 5  7 10 15 12  10 7 5 -)
bass=(-21 -24 -28 -26)
parts=()
for i in "${!melody[@]}"; do
    n=${melody[$i]}
    [ "$n" = - ] && continue
    "${SOX[@]}" "${MGEN[@]}" "$work/m$i.wav" synth 0.9 pluck %"$n" \
        fade l 0.002 0.9 0.85 gain -6 pad "$((i * STEP))s"
    parts+=(-v 1 "$work/m$i.wav")
done
for i in "${!bass[@]}"; do
    "${SOX[@]}" "${MGEN[@]}" "$work/b$i.wav" synth 1.5 sine %"${bass[$i]}" \
        fade h 0.08 1.5 1.3 gain -12 pad "$((i * 4 * STEP))s"
    parts+=(-v 1 "$work/b$i.wav")
done
"${SOX[@]}" -m "${parts[@]}" -r "$RATE" "$work/all.wav" lowpass 2800 lowpass 2800 reverb 35 50 70 pad 0 2
"${SOX[@]}" "$work/all.wav" "$work/body.wav" trim 0 "${LOOP}s"
"${SOX[@]}" "$work/all.wav" "$work/tail.wav" trim "${LOOP}s"
"${SOX[@]}" -m -v 1 "$work/body.wav" -v 1 "$work/tail.wav" "$work/loop.wav" trim 0 "${LOOP}s" norm -10
# Quality 4: at lower settings the coding error where the stream starts is a
# faint tick at every wrap.
"${SOX[@]}" "$work/loop.wav" -C 4 soundBg.ogg

for f in click.wav itemcollect.wav arrowsnd.wav slide.wav soundBg.ogg; do
    printf '%-16s %6.3f s %7d bytes\n' "$f" "$(soxi -D "$f")" "$(stat -c %s "$f")"
done
