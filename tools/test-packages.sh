#!/usr/bin/env bash
# Makes the packages with tools/package.sh from the test stages' build folders (build/,
# build-win/) into build-packages/dist and checks them: the Debian package's fields and
# files, its programs run from a throw-away root, lintian, desktop-file-validate and
# appstreamcli; the Windows setup program under Wine, in a Wine prefix of its own with no
# display, installed, used and uninstalled twice (with the defaults, then with the PATH
# option and the removal of the settings), then installed over a build that shipped one
# more file.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/packages.sh
tools/install-deps.sh "${PACKAGE_TEST_PACKAGES[@]}"

work="$PWD/build-packages"
dist="$work/dist"
DIRLOOM_NATIVE_BUILD=build DIRLOOM_WINDOWS_BUILD=build-win DIRLOOM_DIST="$dist" tools/package.sh
version="$(sed -n 's/^project(Dirloom VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
deb="$dist/dirloom_${version}_amd64.deb"
setup="$dist/Dirloom-${version}-setup.exe"
zip="$dist/Dirloom-${version}-windows.zip"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}
same() {  # what, expected, actual
  [ "$2" = "$3" ] || fail "$1: expected
$2
got
$3"
}
files_under() { (cd "$1" && find . -type f -printf '%P\n' | LC_ALL=C sort); }

echo "== Debian package"
for field in "Package=dirloom" "Version=$version" "Architecture=amd64" "Section=utils" \
  "Depends=.*libc6 .*libqt6widgets6 .*libstdc\+\+6" "Maintainer=.+ <.+@.+>"; do
  value="$(dpkg-deb -f "$deb" "${field%%=*}")"
  [[ "$value" =~ ^${field#*=} ]] || fail "control field ${field%%=*} is '$value'"
done

root="$work/root"
rm -rf "$root" "$work/made"
dpkg-deb -x "$deb" "$root"
expected="$(
  {
    printf '%s\n' usr/bin/dirloom usr/bin/dirloom-cli usr/lib/dirloom/dirloom \
      usr/lib/dirloom/dirloom-cli usr/lib/dirloom/HAND-M.CUR usr/lib/dirloom/Help/index.html \
      usr/lib/dirloom/Splash/splash.png usr/share/applications/dirloom.desktop \
      usr/share/metainfo/example.dirloom.Dirloom.metainfo.xml \
      usr/share/man/man1/dirloom.1.gz usr/share/man/man1/dirloom-cli.1.gz \
      usr/share/doc/dirloom/copyright usr/share/doc/dirloom/changelog.gz
    for size in 16 24 32 48 64 128 256; do
      echo "usr/share/icons/hicolor/${size}x${size}/apps/dirloom.png"
    done
    for sample in resources/samples/posix/*; do echo "usr/lib/dirloom/Samples/${sample##*/}"; done
  } | LC_ALL=C sort
)"
same "files of the Debian package" "$expected" \
  "$(cd "$root" && find . ! -type d -printf '%P\n' | LC_ALL=C sort)"
for program in dirloom dirloom-cli; do
  same "link to $program" "../lib/dirloom/$program" "$(readlink "$root/usr/bin/$program")"
done
grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/"*.metainfo.xml ||
  fail "the metainfo names another version"

# The programs run from the extracted tree, through the links, as from an installed one.
same "dirloom-cli --version" "dirloom-cli $version" "$("$root/usr/bin/dirloom-cli" --version)"
sed "s|^/tmp/Dirloom Samples/|$work/made/|" "$root/usr/lib/dirloom/Samples/Photo Archive.txt" \
  >"$work/list.txt"
"$root/usr/bin/dirloom-cli" "$work/list.txt" >/dev/null
[ -d "$work/made/Photo Archive/2024/01 January" ] || fail "the creation run made no folders"

status=0
lintian --fail-on error --display-level '>=info' "$deb" >"$work/lintian.txt" 2>&1 || status=$?
grep -v 'root privileges' "$work/lintian.txt" || true
[ "$status" -eq 0 ] || fail "lintian reports errors"
same "newest entry of the change log" "dirloom ($version) unstable; urgency=medium" \
  "$(zcat "$root/usr/share/doc/dirloom/changelog.gz" | head -1)"
# The manual page as man shows it: every option of --help in the SYNOPSIS, no usage line
# left in the DESCRIPTION (help2man takes the forms from the help's first lines), the
# section on patterns and outlines, and nothing groff warns about.
page="$root/usr/share/man/man1/dirloom-cli.1.gz"
shown="$(MANWIDTH=200 man -l "$page" | tr -s " ")"
section() { sed -n "/^$1\$/,/^[A-Z]/p" <<<"$shown" | sed '1d;$d'; }
synopsis="$(section SYNOPSIS)"
for option in $("$root/usr/bin/dirloom-cli" --help | grep -oE '^ +--[a-z0-9-]+' | sort -u); do
  case "$option" in --help | --version) continue ;; esac
  [[ "$synopsis" == *"$option"* ]] || fail "the manual page's SYNOPSIS lacks $option: $synopsis"
done
[[ "$synopsis" == *'dirloom-cli --capture'* ]] || fail "the manual page's SYNOPSIS lacks --capture's form"
! grep -nE '\[--|\[OPTION|dirloom-cli +--capture' <<<"$(section DESCRIPTION)" ||
  fail "the manual page's DESCRIPTION holds a usage line"
grep -qx 'PATTERNS AND OUTLINES' <<<"$shown" || fail "the manual page has no section on patterns"
same "whatis line of the manual page" \
  "$page: \"dirloom-cli - create many folders at once from lists of folder paths\"" \
  "$(lexgrog "$page")"
same "groff's warnings on the manual page" "" "$(MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)"
grep -qx 'License: MIT' "$root/usr/share/doc/dirloom/copyright" || fail "the copyright file names no MIT licence"
grep -q '<project_license>MIT</project_license>' "$root/usr/share/metainfo/"*.metainfo.xml ||
  fail "the metainfo names another licence"
desktop-file-validate "$root/usr/share/applications/dirloom.desktop"
appstreamcli validate --no-net "$root/usr/share/metainfo/"*.metainfo.xml

echo "== Windows zip"
[ -f "$dist/windows/LICENSE.txt" ] || fail "no licence in the Windows program folder"
same "files of the zip" "$(files_under "$dist/windows" | sed 's|^|Dirloom/|')" \
  "$(cmake -E tar tf "$zip" | grep -v '/$' | LC_ALL=C sort)"

echo "== Windows setup program under Wine"
export WINEPREFIX="$work/wineprefix" WINEDEBUG=-all DISPLAY=
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe=d"
rm -rf "$WINEPREFIX"
wineboot -i >/dev/null 2>&1 || true
# Waiting for the Wine server to end is waiting for every program of the prefix, the copy
# of itself that an uninstaller starts included.
wineserver -w
wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null

drive_c="$WINEPREFIX/drive_c"
folder="$drive_c/Program Files/Dirloom"
shortcut="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Dirloom.lnk"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Dirloom'
settings_key='HKCU\Software\VB and VBA Program Settings\Kestrova\Dirloom'
value() { wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$2 *REG_[A-Z_]* *//p"; }
wine reg add 'HKCU\Environment' /v Path /t REG_EXPAND_SZ /d 'C:\tools' /f >/dev/null

for round in defaults options; do
  echo "-- $round"
  install=(/S)
  uninstall=(/S)
  path='C:\tools'
  if [ "$round" = options ]; then
    install+=(/ADDTOPATH)
    uninstall+=(/REMOVESETTINGS)
    path='C:\tools;C:\Program Files\Dirloom'
  fi
  wine "$setup" "${install[@]}"
  wineserver -w
  same "installed files" "$({ files_under "$dist/windows"; echo Uninstall.exe; } | LC_ALL=C sort)" \
    "$(files_under "$folder")"
  same "version in the installed programs list" "$version" "$(value "$uninstall_key" DisplayVersion)"
  same "user's PATH after installing" "$path" "$(value 'HKCU\Environment' Path)"
  if [ -f "$dist/windows/dirloom.exe" ]; then
    grep -qa 'Dirloom\\dirloom.exe' "$shortcut" || fail "no Start menu shortcut to dirloom.exe"
  fi

  # A creation run with the installed program; in the second round its list also makes a
  # folder inside the program folder, which the uninstaller must leave alone.
  printf 'C:\\test\\Mine\r\nC:\\Program Files\\Dirloom\\My lists\r\n' >"$drive_c/mine.txt"
  list='C:\mine.txt'
  [ "$round" = options ] || list='C:\Program Files\Dirloom\Samples\Photo Archive.txt'
  wine 'C:\Program Files\Dirloom\dirloom-cli.exe' "$list" >/dev/null
  wine reg add "$settings_key" /v ShowAgain /d 0 /f >/dev/null

  wine 'C:\Program Files\Dirloom\Uninstall.exe' "${uninstall[@]}"
  wineserver -w
  [ -z "$(value "$uninstall_key" DisplayVersion)" ] || fail "the uninstall entry is left"
  [ ! -e "$shortcut" ] || fail "the Start menu shortcut is left"
  same "user's PATH after uninstalling" 'C:\tools' "$(value 'HKCU\Environment' Path)"
  if [ "$round" = defaults ]; then
    [ ! -e "$folder" ] || fail "the program folder is left: $(files_under "$folder")"
    [ -d "$drive_c/test/Photo Archive/2024/01 January" ] || fail "a created folder is gone"
    [ "$(value "$settings_key" ShowAgain)" = 0 ] || fail "the settings are gone"
  else
    same "what is left in the program folder" "My lists" "$(cd "$folder" && find . -mindepth 1 -printf '%P\n')"
    [ -d "$drive_c/test/Mine" ] || fail "a created folder is gone"
    [ -z "$(value "$settings_key" ShowAgain)" ] || fail "the settings were not removed"
  fi
done
echo "-- upgrade in place"
# A build that shipped one more file, installed with the PATH option and used; then this
# build over it: the file it no longer ships goes, the user's file, settings and PATH stay.
printf 'gone in the next version\r\n' >"$work/Extra.txt"
cmake -D BUILD_DIR="$PWD/build-win" -D OUTPUT_DIR="$work/older" -D MAKENSIS="$(command -v makensis)" \
  -D SOURCE_DIR="$PWD" -D VERSION=0.1.9 -D VENDOR=Kestrova -D HOMEPAGE=https://dirloom.example/ \
  -D EXTRA_FILE="$work/Extra.txt" -P cmake/windows-packages.cmake >/dev/null
wine "$work/older/Dirloom-0.1.9-setup.exe" /S /ADDTOPATH
wineserver -w
[ -f "$folder/Extra.txt" ] || fail "the older build did not install its extra file"
printf 'mine\r\n' >"$folder/My notes.txt"
wine reg add "$settings_key" /v ShowAgain /d 0 /f >/dev/null
wine "$setup" /S
wineserver -w
same "files after the upgrade" \
  "$({ files_under "$dist/windows"; echo 'My notes.txt'; echo Uninstall.exe; } | LC_ALL=C sort)" \
  "$(files_under "$folder")"
same "version after the upgrade" "$version" "$(value "$uninstall_key" DisplayVersion)"
same "user's PATH after the upgrade" 'C:\tools;C:\Program Files\Dirloom' \
  "$(value 'HKCU\Environment' Path)"
[ "$(value "$settings_key" ShowAgain)" = 0 ] || fail "the upgrade lost the settings"
wine 'C:\Program Files\Dirloom\Uninstall.exe' /S /REMOVESETTINGS
wineserver -w

echo "Packages: all checks passed ($(cd "$dist" && du -h --apparent-size ./*.deb ./*.exe ./*.zip |
  tr '\t' ' ' | paste -sd ' '))"
