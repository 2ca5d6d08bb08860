#!/usr/bin/env bash
# The photo reader keeps what it reached on the labelled photos beside the
# project: at least as many values right in each collection, and no more
# values read wrong; and as much under a cool and a warm light, a cool light
# bright enough to clip, a bluish one on a white that clipped, overexposed (and
# more, until the palest bodies wash into a white backdrop, and until most bodies
# wash out nearly to white), and a lamp's strongly
# yellow light, on copies of those photos with their colours
# cast, underexposed, under a dim warm light, on copies at 70 % of their size,
# turned, and on a dark desk, a slate one, a pale brown one and a dark brown one,
# a blue one, a light grey one under a dim warm light, and a wood one under a
# cool light; and as a camera that renders every hue turned a little; and
# under a lamp beyond one side.
# Skipped (77) where the photos are
# absent.
# Usage: dev_accuracy_test.sh PROGRAM PHOTOS_FOLDER
set -uo pipefail
program=$1 photos=$2
if [[ ! -f $photos/evaluate.py || ! -f $photos/dev/labels.tsv ]]; then
    echo "no labelled photos at $photos: skipped"
    exit 77
fi

# Values right (two fewer than reached on 2026-12-18, for builds whose
# arithmetic differs in the last place; B and C one fewer than reached since
# 2026-12-19; C since 2026-12-20, and B since a blue body's close crop left
# between readings is read again with its highlights taken as the light),
# and values read wrong (one more).
declare -A floor=([A]=98 [B]=58 [C]=62)
most_wrong=1
# On the copies, one fewer right than reached and no more read wrong. Under the
# lamp, a pale body's ends come near the yellowed paper, whose light the paper
# does not wholly take out of the body's chroma. Since a reading is given only
# when 70 % likely (2026-12-18), a few photos fewer read right on each copy,
# and the phone's five-band parts under the cool and the warm light, which
# read wrong at 60 %, are not read. Under the cool light one of them, whose
# shine is half the blue body's colour, reads its red band as brown (2026-12-19).
# Under a bluish light on a white that clipped, a pale body's brightest parts
# near the paper: most photos of the dome-light camera that are not read lose a
# band with them. Turned, the phone's close crops are read on a wider strip
# than before 2026-12-20, past the lamp's shine along their middle. Overexposed
# by 40 %, most of the dome-light camera's bodies lose an end to the white
# backdrop and are not read; none is read backwards (since 2026-12-20). Once a
# first band is cut from the shade of the end beside it, the table learns purer
# reds, and two of the dome-light camera's washed-out reds fit them less.
# Read again with its highlights taken as the light, a blue body's close crop
# left between readings reads one of them surely, under most lights (2026-12-20).
# On a dark desk, the dome-light camera's glossy bodies shine brighter than the
# desk, over a fifth of the body: all are read since that no longer passes for
# a lamp's reflection (2026-12-20). A pale brown desk passes for a grey one
# under a warm light; balanced on it, the same bodies wash out to white, and
# all are read since a beige body then balances the colours instead. A slate
# desk, made grey, raises red and green until those bodies clip: all are read
# since the body is measured where no channel is raised. A dark brown desk
# shows little tint, but made grey it turns those bodies cyan. Under a dim warm
# light a light grey desk, made grey, leaves them a little greener than beige,
# which is no desk of its own colour (2026-12-21). On a blue desk, the caps
# blurred into the desk beyond them are no bands. Under a cool light a wood
# desk passes for grey, and made grey it turns those bodies cyan; their
# highlights show the light instead, and one photo fewer under the dim warm
# light is read wrong. Overexposed by half, a body washed out nearly to white
# is no grey body of its own colour: read as one, ten photos were read
# backwards. With every hue turned toward yellow, the dome-light camera's red
# bands made the usual beige read orange, and taken as its own colour red; each
# fits nearly as well, and seven were read wrong before such photos were unsure;
# ten more are read since another camera's look may turn every hue a little.
# At a third of their size under the cool light, compressed, the bands are
# narrow and the body blurs into them: a red band narrower than the others,
# paler for it, looked unlike them and was read brown, and ten photos were
# read wrong until such a band was taken as maybe of their colour; and 15 more
# are read since a band narrower than the others may be paler for the body
# blurred into it (2026-12-21); two more since narrow bands get back the colour
# the camera's coarser sampling of colour blurred into the body (2026-12-21);
# and four more, with three fewer read wrong, since a band's colour is taken
# only from its columns at least half as far from the body's as the furthest,
# not from the blurred edges and ringing the run took in (2026-12-21), which
# also reads a few more photos overexposed and with every hue turned.
# Turned by 45 degrees in an editor, the white corners it opens the commonest
# colour, no board camera's photo was read
# until the body was sought on the commonest colour of the rest (2026-12-21).
# With a dim sensor's grain, 193 values were right and 3 read wrong until a photo that
# grainy was smoothed over a pixel (2026-12-21). Under a lamp beyond one side,
# half as bright at the far side, 166 were right until a body left in shade at
# one end was lit evenly along it, and a body sought on the backdrop lit evenly
# where none stood out alone (2026-12-21); those two read six more photos
# overexposed until most bodies wash out, and one more under the warm light.
# Under that lamp, 193 were right and 2 read wrong until a body whose far end
# keeps three fifths of the light was lit evenly too (2026-12-21), and 1 read wrong
# until a blue body read from four bands ending in brown was not taken as sure (2026-12-22).
# Turned by 30 degrees, 188 were right until a turned close crop left unsure along its
# middle was read along a strip leaning toward its corners, where that reading is
# among the candidates the first allows (2026-12-22).
declare -A copy_floor=([cool]=217 [warm]=217 [clipping]=215 [bluish]=215 [overexposed]=213
    [washed]=145 [blown]=107 [underexposed]=220 [dim]=206 [tungsten]=211 [smaller]=218 [turned]=217 [compressed]=213
    [desk]=221 [slate]=221 [brown]=221 [umber]=221 [blue]=221 [dimgrey]=206 [coolwood]=217 [hues]=192
    [distant]=190 [edited]=208 [grainy]=218 [lamp]=200 [aslant]=201)
declare -A copy_most_wrong=([cool]=1 [warm]=0 [clipping]=0 [bluish]=2 [overexposed]=0
    [washed]=0 [blown]=0 [underexposed]=1 [dim]=1 [tungsten]=0 [smaller]=0 [turned]=0 [compressed]=0 [desk]=0 [slate]=0 [brown]=0 [umber]=0 [blue]=0 [dimgrey]=1 [coolwood]=1 [hues]=0 [distant]=3 [edited]=3 [grainy]=0 [lamp]=0 [aslant]=0)
# How each copy is made. Channel gains (red, green, blue, on a colour matrix's
# diagonal) as a camera's white balance would give them: darkening only, so
# that nothing clips; or, for the clipping light, raising green and blue until
# a white backdrop and the palest bodies clip; for the bluish light, red down
# and blue up on a white already clipped, which stays cyan; overexposed, all
# raised by 30 %, 40 % or 50 %; underexposed, all halved, as a camera exposing for a brighter
# scene would take them; dimmer still under a warm light; for the lamp, blue
# far down, as under tungsten, which turns a white backdrop to a colour.
# Smaller, as a camera of fewer pixels, or one further away, would take them.
# Turned by 15 degrees, as a close-up taken aslant, the corners filled with
# the picture's own edges; and by 30, which takes a close crop's first and last
# bands out across its corners. Compressed again at a JPEG quality of 35, as a
# photo sent on by a messaging service is. On a dark desk: the white paper
# that reaches the picture's edges painted dark grey (only the dome-light
# camera's photos lie on such paper), slate, pale brown, dark brown or blue; or
# light grey, and the whole under the dim warm light; or wood, and the whole
# under the cool light. Every hue turned by 9 degrees, red toward yellow, as a
# camera that renders colours its own way shows them. At 35 % of their size
# under the cool light, compressed at a JPEG quality of 75, as a camera further
# away, sending its photos on, would take them. Turned by 45 degrees in an
# editor, which fills the corners it opens with white. With the grain of a dim
# sensor: Gaussian noise, its seed fixed so that every run draws the same.
# Under a lamp beyond the left side: a gradient as wide as the photo, from
# white to half grey, multiplied in.
declare -A copy_operation=([cool]=-color-matrix [warm]=-color-matrix [clipping]=-color-matrix
    [bluish]=-color-matrix [overexposed]=-color-matrix [washed]=-color-matrix [blown]=-color-matrix
    [underexposed]=-color-matrix
    [dim]=-color-matrix [tungsten]=-color-matrix [smaller]=-resize [turned]="-distort SRT" [aslant]="-distort SRT" [compressed]=-quality
    [hues]=-modulate [distant]="-resize 35% -quality 75 -color-matrix" [edited]="-background white -rotate"
    [grainy]="-seed 7 -attenuate 1.0 +noise" [lamp]="( +clone -sparse-color Barycentric")
declare -A copy_argument=([cool]="0.78 0 0 0 0.9 0 0 0 1" [warm]="1 0 0 0 0.92 0 0 0 0.78"
    [clipping]="0.88 0 0 0 1.05 0 0 0 1.15" [bluish]="0.88 0 0 0 1 0 0 0 1.15"
    [overexposed]="1.3 0 0 0 1.3 0 0 0 1.3" [washed]="1.4 0 0 0 1.4 0 0 0 1.4"
    [blown]="1.5 0 0 0 1.5 0 0 0 1.5" [underexposed]="0.5 0 0 0 0.5 0 0 0 0.5"
    [dim]="0.45 0 0 0 0.4 0 0 0 0.3" [tungsten]="1 0 0 0 0.8 0 0 0 0.55" [smaller]="70%" [turned]="-15" [aslant]=30 [compressed]=35
    [hues]="100,100,105" [distant]="0.78 0 0 0 0.9 0 0 0 1" [edited]=45 [grainy]=Gaussian
    [lamp]="0,0 white %[fx:w-1],0 gray50")
# What follows the argument, where the operation draws an image of its own to merge.
declare -A copy_then=([lamp]=") -compose multiply -composite")
# The desks' colours, and the light a desk lies under, as the copy of that name casts it.
declare -A desk_colour=([desk]="45,45,50" [slate]="90,100,120" [brown]="129,105,80" [umber]="60,50,45" [blue]="40,70,140"
    [dimgrey]="190,190,190" [coolwood]="170,120,75")
declare -A desk_light=([dimgrey]=dim [coolwood]=cool)
for desk in "${!desk_colour[@]}"; do
    painted="-bordercolor white -border 1 -fuzz 8% -fill rgb(${desk_colour[$desk]}) -floodfill +0+0 white -shave"
    if [[ -n ${desk_light[$desk]:-} ]]; then
        copy_operation[$desk]="$painted 1x1 -color-matrix"
        copy_argument[$desk]=${copy_argument[${desk_light[$desk]}]}
    else
        copy_operation[$desk]=$painted
        copy_argument[$desk]=1x1
    fi
done
declare -A copy_said=([cool]="under a cool light" [warm]="under a warm light" [clipping]="under a clipping light"
    [bluish]="under a bluish light that clips" [overexposed]="overexposed"
    [washed]="overexposed until pale bodies wash out" [blown]="overexposed until most bodies wash out"
    [underexposed]="underexposed"
    [dim]="under a dim warm light" [tungsten]="under a lamp's yellow light"
    [smaller]="at 70 % of their size" [turned]="turned by 15 degrees" [aslant]="turned by 30 degrees"
    [compressed]="compressed at quality 35"
    [desk]="on a dark desk" [slate]="on a slate desk" [brown]="on a pale brown desk"
    [umber]="on a dark brown desk" [blue]="on a blue desk" [dimgrey]="on a light grey desk under a dim warm light"
    [coolwood]="on a wood desk under a cool light" [hues]="with every hue turned by 9 degrees"
    [distant]="at 35 % of their size under a cool light, compressed"
    [edited]="turned by 45 degrees in an editor" [grainy]="with a dim sensor's grain"
    [lamp]="under a lamp beyond one side")

failures=0
fail() {
    echo "$1"
    failures=$((failures + 1))
}

score() {
    python3 "$photos/evaluate.py" --labels "$1" -- "$program" --photo 2>&1
}

copies=$(mktemp -d)
trap 'rm -rf "$copies"' EXIT
copy_names=(cool warm clipping bluish overexposed washed blown underexposed dim tungsten smaller turned aslant compressed desk slate brown umber blue dimgrey coolwood hues distant edited grainy lamp)
for copy in "${copy_names[@]}"; do
    mkdir "$copies/$copy"
    cp "$photos/dev/labels.tsv" "$copies/$copy/"
    read -ra operation <<<"${copy_operation[$copy]}"
    read -ra afterwards <<<"${copy_then[$copy]:-}"
    # shellcheck disable=SC2016 # the quoted script expands its own arguments
    find "$photos/dev" -maxdepth 1 -name '*.jpg' -print0 |
        xargs -0 -P "$(nproc)" -I{} sh -c \
            'photo=$1 folder=$2; shift 2; convert "$photo" -quality 90 "$@" "$folder/$(basename "$photo")"' \
            sh {} "$copies/$copy" "${operation[@]}" "${copy_argument[$copy]}" "${afterwards[@]}" ||
        fail "the copies ${copy_said[$copy]} could not be made"
done
# Each set is scored at once beside the others: the scorer reads one photo at a time.
score "$photos/dev/labels.tsv" >"$copies/dev.report" &
for copy in "${copy_names[@]}"; do
    score "$copies/$copy/labels.tsv" >"$copies/$copy.report" &
done
wait

report=$(<"$copies/dev.report")
echo "$report"
for set in A B C; do
    right=$(awk -v set="$set" '$1 == set && $2 ~ /^[0-9]+$/ { print $4 }' <<<"$report")
    if [[ -z $right ]] || ((right < floor[$set])); then
        fail "collection $set: ${right:-no} values right, fewer than ${floor[$set]}"
    fi
done
wrong=$(sed -n 's/.*read wrong: \([0-9]*\).*/\1/p' <<<"$report" | tail -1)
if [[ -z $wrong ]] || ((wrong > most_wrong)); then
    fail "${wrong:-no count of} values read wrong, more than $most_wrong"
fi

for copy in "${copy_names[@]}"; do
    said=${copy_said[$copy]}
    report=$(<"$copies/$copy.report")
    echo "$said:"
    tail -1 <<<"$report"
    right=$(sed -n 's/.*value right: \([0-9]*\).*/\1/p' <<<"$report" | tail -1)
    wrong=$(sed -n 's/.*read wrong: \([0-9]*\).*/\1/p' <<<"$report" | tail -1)
    if [[ -z $right ]] || ((right < copy_floor[$copy])); then
        fail "$said: ${right:-no} values right, fewer than ${copy_floor[$copy]}"
    fi
    if [[ -z $wrong ]] || ((wrong > copy_most_wrong[$copy])); then
        fail "$said: ${wrong:-no count of} values read wrong, more than ${copy_most_wrong[$copy]}"
    fi
done
exit $((failures > 0))
