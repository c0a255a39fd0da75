#!/usr/bin/env bash
# Makes the program's pictures:
#   drawings  the icon and the splash picture, drawn with ImageMagick (into resources/);
#   windows   the README's pictures of the two windows (into docs/), each taken from the
#             program installed as a user has it, with the sample lists loaded and one
#             previewed: the Qt window on Linux (installed under /usr/local) and dirloom.exe
#             under Wine (in C:\Program Files\Dirloom), both on Xvfb.
# Usage: tools/make_pictures.sh [drawings|windows]   (both when none is named; from anywhere)
set -euo pipefail
cd "$(dirname "$0")/.."
font=Liberation-Sans-Bold

draw_pictures() {
  # Icon: three stacked folders on a rounded square.
  convert -size 256x256 xc:none \
    -fill '#2f6fb3' -draw 'roundrectangle 8,8 247,247 40,40' \
    -fill '#f2c14e' -stroke '#8a6a1c' -strokewidth 4 \
    -draw 'path "M 40,70 L 100,70 L 115,88 L 200,88 L 200,150 L 40,150 Z"' \
    -fill '#f6d27a' -draw 'path "M 56,110 L 116,110 L 131,128 L 216,128 L 216,190 L 56,190 Z"' \
    -fill '#fbe3a6' -draw 'path "M 72,150 L 132,150 L 147,168 L 232,168 L 232,230 L 72,230 Z"' \
    -stroke none -fill '#2f6fb3' -draw 'rectangle 146,186 158,218' -draw 'rectangle 136,196 168,208' \
    -strip resources/dirloom.png

  # The same icon at the smaller sizes that desktops and menus ask for.
  for size in 16 24 32 48 64 128; do
    convert resources/dirloom.png -resize "${size}x${size}" -depth 8 -strip \
      "resources/icons/dirloom-$size.png"
  done

  # Splash: the name over a band of folders.
  convert -size 420x240 gradient:'#e8f1fb-#ffffff' \
    -fill '#2f6fb3' -font "$font" -pointsize 54 -annotate +32+92 'Dirloom' \
    -fill '#4a4a4a' -font "$font" -pointsize 17 -annotate +34+126 'Many folders at once, from lists' \
    -fill '#f2c14e' -stroke '#8a6a1c' -strokewidth 2 \
    -draw 'path "M 40,160 L 70,160 L 78,168 L 120,168 L 120,205 L 40,205 Z"' \
    -draw 'path "M 140,160 L 170,160 L 178,168 L 220,168 L 220,205 L 140,205 Z"' \
    -draw 'path "M 240,160 L 270,160 L 278,168 L 320,168 L 320,205 L 240,205 Z"' \
    -draw 'path "M 340,160 L 370,160 L 378,168 L 400,168 L 400,205 L 340,205 Z"' \
    -strip resources/Splash/splash.png

  # Icon of the Windows program: the same picture at the sizes the shell and the window ask
  # for, up to 200% scale.
  convert resources/dirloom.png -depth 8 -strip -define icon:auto-resize=256,64,48,40,32,24,20,16 \
    resources/windows/dirloom.ico
}

# Points within the window's client area at 96 dots per inch, from the window's layout.
samples_button=(400 217)  # "Load Sample/Example Files"
second_entry=(100 82)     # the list's second entry, "Photo Archive.txt"
create_button=(268 346)   # "Start Creating Folders"

# Waits for the program's main window on the X display and prints its id.
main_window() { timeout 60 xdotool search --sync --onlyvisible --name '^Dirloom$' | head -n 1; }

# In the window $1: loads the samples, answers No to the offer to open their folder, clicks
# the second entry and takes the picture $2 with the pointer out of the way.
picture_with_samples() {
  local window=$1 picture=$2
  sleep 2
  xdotool mousemove --window "$window" "${samples_button[@]}" click 1
  sleep 2
  xdotool key n
  sleep 1
  xdotool mousemove --window "$window" "${second_entry[@]}" click 1
  xdotool mousemove 0 0
  sleep 2
  import -window "$window" "$picture"
  echo "Picture: $picture"
}

# Run on Xvfb, in a mount namespace where /usr/local holds the installed program.
qt_window() {
  XDG_CONFIG_HOME="$1" QT_QPA_PLATFORM=xcb /usr/local/bin/dirloom &
  local program=$!
  picture_with_samples "$(main_window)" docs/window.png
  kill "$program"
}

# Run on Xvfb with the Wine prefix of WINEPREFIX.
windows_window() {
  wine 'C:\Program Files\Dirloom\dirloom.exe' &
  local window
  window=$(main_window)
  picture_with_samples "$window" docs/window-windows.png
  # The window's own button makes the sample folders under C:\test.
  xdotool mousemove --window "$window" "${create_button[@]}" click 1
  sleep 2
  xdotool key Return  # "Done."
  sleep 1
  wineserver -k
  local made
  made=$(find "$WINEPREFIX/drive_c/test" -type d 2>/dev/null | wc -l)
  if [[ "$made" -lt 10 ]]; then
    echo "Start Creating Folders made no sample folders under C:\\test" >&2
    return 1
  fi
  echo "Start Creating Folders made $made folders under C:\\test"
}

take_pictures() {
  source tools/packages.sh
  tools/install-deps.sh "${BUILD_PACKAGES[@]}" "${GUI_PACKAGES[@]}" "${PICTURE_PACKAGES[@]}"
  local staging
  staging=$(mktemp -d)
  trap 'rm -rf "$staging"' RETURN
  mkdir -p "$staging/config/Kestrova" "$staging/upper" "$staging/work"
  # The splash is not part of the pictures.
  printf '[Dirloom]\nShowAgain=1\n' >"$staging/config/Kestrova/Kestrova.conf"

  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build -j 2 --target dirloom dirloom-cli
  # Installed under /usr/local as a user's copy is, without touching the machine's: the
  # install goes into an overlay that lives as long as the namespace.
  local as_root=()
  [ "$(id -u)" -eq 0 ] || as_root=(--map-root-user)
  unshare --mount "${as_root[@]}" bash -c '
    set -e
    mount -t overlay overlay \
      -o "lowerdir=/usr/local,upperdir=$1/upper,workdir=$1/work" /usr/local
    cmake --install build --prefix /usr/local >/dev/null
    xvfb-run -a -s "-screen 0 1024x768x24" tools/make_pictures.sh qt-window "$1/config"
  ' - "$staging"

  tools/build-windows.sh
  export WINEPREFIX="$staging/wineprefix" WINEDEBUG=-all
  export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=d"
  DISPLAY= wineboot -i >/dev/null 2>&1 || true
  wineserver -w
  local folder="$WINEPREFIX/drive_c/Program Files/Dirloom"
  mkdir -p "$folder"
  cp -r dist/windows/. "$folder/"
  DISPLAY= wine reg add 'HKCU\Software\VB and VBA Program Settings\Kestrova\Dirloom' \
    /v ShowAgain /d 1 /f >/dev/null
  # The fonts of a Windows desktop: Arial is not installed, its metric twin is.
  DISPLAY= wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial \
    /d 'Liberation Sans' /f >/dev/null
  wineserver -w
  xvfb-run -a -s "-screen 0 1024x768x24" tools/make_pictures.sh windows-window
}

case "${1:-all}" in
  drawings) draw_pictures ;;
  windows) take_pictures ;;
  all) draw_pictures && take_pictures ;;
  qt-window) qt_window "$2" ;;         # inside take_pictures
  windows-window) windows_window ;;    # inside take_pictures
  *) echo "usage: tools/make_pictures.sh [drawings|windows]" >&2; exit 64 ;;
esac
