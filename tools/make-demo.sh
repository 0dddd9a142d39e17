#!/usr/bin/env bash
# Makes the demo program folder DEMO once per build: the resources staged in the build's bin/
# (colour tables, help, config, …) and a Data/ folder of phantom scans of several patients in
# every format, some with a patient log, an X companion, scan-loop frames and camera pictures.
# Usage: tools/make-demo.sh DEMO [BIN]   (BIN: the build's bin/ folder holding zeptool;
#        default DEMO/../bin, else <repo>/build/bin)
# Files the user added to the demo folder (own scans, changed settings) are never replaced.
set -eu

demo=${1:?usage: make-demo.sh DEMO [BIN]}
root=$(cd "$(dirname "$0")/.." && pwd)
bin=${2:-}
if [ -z "$bin" ]; then
  if [ -x "$(dirname "$demo")/bin/zeptool" ]; then bin=$(dirname "$demo")/bin; else bin=$root/build/bin; fi
fi
zeptool=$bin/zeptool
[ -x "$zeptool" ] || { echo "make-demo.sh: $zeptool not found; build zeptool first" >&2; exit 1; }

mkdir -p "$demo/Data"

# Resources: everything staged in bin/ except the programs and libraries themselves. Existing
# files are kept, so settings changed while using the demo survive a rebuild.
for item in "$bin"/*; do
  name=$(basename "$item")
  case "$name" in
    *.so | *.so.* | *.a) continue ;;
  esac
  if [ -d "$item" ]; then
    cp -rn "$item" "$demo/"
  elif [ ! -x "$item" ]; then
    cp -n "$item" "$demo/"
  fi
done

# A scanner to start scans with at once: the simulator's board 115, one B-scan applicator and the
# board in the settings. Files the user has are kept; a board left at "none" (-1) becomes 115.
mkdir -p "$demo/config"
crlf() { printf '%s\r\n' "$@"; }
[ -f "$demo/config/ad_list.cfg" ] || crlf "[ZEP HRX USB]" "ADType=115" > "$demo/config/ad_list.cfg"
[ -f "$demo/config/appl_list.cfg" ] ||
  crlf "[A-17]" "Available=1" "Name=Sonde 22 MHz" "Type=B" "Connector=" > "$demo/config/appl_list.cfg"
settings=$demo/config/zep4100_cfg.ini
if [ ! -f "$settings" ]; then
  crlf "[Misc]" "ADBoardType=115" > "$settings"
elif grep -q '^ADBoardType=-1' "$settings"; then
  sed -i 's/^ADBoardType=-1/ADBoardType=115/' "$settings"
elif ! grep -q '^ADBoardType=' "$settings"; then
  crlf "[Misc]" "ADBoardType=115" >> "$settings"
fi
# The camera capture and acquisition programs are looked for in the program folder, which is
# the demo folder here. The links are absolute, so they hold whatever path DEMO was given as; a
# link left dangling by an older demo folder is made again.
for program in USB_Kamera zep4100scan_115; do
  if [ -x "$bin/$program" ] && [ ! -e "$demo/$program" ]; then
    ln -sfn "$(cd "$bin" && pwd)/$program" "$demo/$program"
  fi
done
# The simulated skin lies in the record at post-trigger 11: every demo applicator without a
# calibration of its own gets that one.
if [ -f "$demo/config/appl_list.cfg" ]; then
  sed -n 's/^\[\(.*\)\]\r\{0,1\}$/\1/p' "$demo/config/appl_list.cfg" | while IFS= read -r serial; do
    if ! tr -d '\r' 2>/dev/null < "$demo/config/appl_cal.cfg" | grep -qxF "[$serial]"; then
      printf '[%s]\r\nCalibrated=1\r\nPostTrigger=11\r\n' "$serial" >> "$demo/config/appl_cal.cfg"
    fi
  done
fi

# The phantom files are made again only when this script or zeptool's formats changed.
stamp=$( { cat "$0"; "$zeptool" phantom --help; } 2>/dev/null | sha256sum | cut -d' ' -f1)
if [ -f "$demo/.demo-data" ] && [ "$(cat "$demo/.demo-data")" = "$stamp" ]; then
  exit 0
fi

data=$demo/Data
# phantom FOLDER FILE FORMAT SEED DATE TIME [options...]
phantom() {
  local folder=$1 file=$2 format=$3 seed=$4 date=$5 time=$6
  shift 6
  mkdir -p "$data/$folder"
  # A log left from an earlier demo would gain a second entry.
  rm -f "$data/$folder/$file.log"
  "$zeptool" phantom "$data/$folder/$file" --format "$format" --seed "$seed" --date "$date" --time "$time" \
    "${patient[@]}" "$@" 2>/dev/null
}

# Scans whose patient data were corrected afterwards carry a patient log (--log).
patient=(--patnr 1001 --name "Müller" --vorname "Jürgen" --birthday 12.08.1964 --sex m --examiner "Dr. Weiß"
         --skintype B --comment "Verlaufskontrolle")
phantom "Mueller_Juergen" "Mueller Juergen 1.d4w" d4w 11 14.03.2024 09:12:40 --local "Unterarm links" \
  --diag "Kontrolle" --thickness-um 1300 --loop 4 --jpg 2 \
  --log "Dr. Weiß" --log-diag "Kontrolle, Befund unauffällig" --log-comment "Nachtrag nach Rücksprache"
phantom "Mueller_Juergen" "Mueller Juergen 2.d4w" d4w 12 14.03.2024 09:15:02 --local "Unterarm rechts" \
  --diag "Kontrolle" --thickness-um 1250 --x
phantom "Mueller_Juergen" "Mueller Juergen 3.d4w" d4w-v8 13 02.10.2019 11:03:17 --local "Stirn" --diag "Aktinische Keratose" \
  --depth-mm 4 --thickness-um 900
phantom "Mueller_Juergen" "Mueller Juergen Serie.3d4" 3d4 14 14.03.2024 09:20:55 --local "Unterarm links" --diag "Kontrolle"
phantom "Mueller_Juergen" "Mueller Juergen Paar.d4w" xpair 15 14.03.2024 09:25:10 --local "Unterarm links" --diag "Kontrolle"

patient=(--patnr 1002 --name "Schneider" --vorname "Anna" --birthday 03.05.1978 --sex w --examiner "Dr. Berg"
         --skintype A --misc1 "Studie HF-22")
phantom "Schneider_Anna" "Schneider Anna 1.d4w" d4w 21 20.06.2024 14:40:11 --local "Wange" --diag "Rosazea" \
  --depth-mm 12.8 --thickness-um 1600 --jpg 1 --loop 2
phantom "Schneider_Anna" "Schneider Anna 2.d4w" d4w-v7 22 11.01.2017 10:01:09 --local "Nacken" --diag "Sklerodermie" \
  --thickness-um 2300 --log "Schwester Ute"
phantom "Schneider_Anna" "Schneider Anna 3.d4w" d4w-v6 23 09.09.2015 16:22:48 --local "Handrücken" --diag "Sklerodermie" \
  --thickness-um 2100
phantom "Schneider_Anna" "Schneider Anna 4.d4w" d4w-v5 24 17.02.2014 08:55:31 --local "Handrücken" --diag "Sklerodermie" \
  --sound-speed 1600
phantom "Schneider_Anna" "Schneider Anna 16bit.d4w" raw16 25 20.06.2024 14:45:00 --local "Wange" --diag "Rosazea"
phantom "Schneider_Anna" "Schneider Anna Serie alt.dat" 3d-old393679 26 05.04.2006 12:00:00 --local "Wange" --diag "Narbe"

patient=(--patnr 1003 --name "Weiß" --vorname "Erika" --birthday 24.12.1950 --sex w --examiner "Dr. Berg" --skintype C)
phantom "Weiss_Erika" "Weiss Erika 1.d4w" d4w-v4 31 30.11.2012 10:10:10 --local "Unterschenkel" --diag "Ödem" --mmode
phantom "Weiss_Erika" "Weiss Erika 2.d4w" d4w-v3 32 14.05.2011 09:30:00 --local "Unterschenkel" --diag "Ödem" \
  --thickness-um 2400
phantom "Weiss_Erika" "Weiss Erika 3.d4w" d4w-v2 33 02.02.2010 15:45:12 --local "Oberarm" --diag "Kontrolle" --depth-mm 16
phantom "Weiss_Erika" "Weiss Erika 4.d4w" d4w-v1 34 19.08.2009 11:11:11 --local "Oberarm" --diag "Kontrolle"
phantom "Weiss_Erika" "Weiss Erika alt.dat" old393719 35 04.03.2005 13:13:13 --local "Oberarm" --diag "Psoriasis"
phantom "Weiss_Erika" "Weiss Erika Serie alt.dat" 3d-old393419 36 04.03.2005 13:20:00 --local "Oberarm" --diag "Psoriasis"

# The archive of the first scanner generation.
patient=(--name "Archiv" --vorname "Probe" --birthday 01.01.1940 --skintype "")
phantom "Archiv_alt" "Probe 1.dat" old131306 41 12.12.1998 10:00 --local "Arm" --diag "-"
phantom "Archiv_alt" "Probe 2.dat" old131307 42 13.12.1998 10:05 --local "Arm" --diag "Narbe"
phantom "Archiv_alt" "Probe 3.dat" old131607 43 14.12.1998 10:10 --local "Bein" --diag "Narbe"
phantom "Archiv_alt" "Probe Serie.dat" 3d-old131307 44 15.12.1998 10:15 --local "Bein" --diag "Narbe"

echo "$stamp" > "$demo/.demo-data"
echo "Demo data ready in $demo"
