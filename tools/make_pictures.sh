#!/bin/sh
# Draws the program's icon and splash picture with ImageMagick.
# Usage: tools/make_pictures.sh   (from the source folder; writes into resources/)
set -eu
font=Liberation-Sans-Bold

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
