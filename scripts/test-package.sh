#!/usr/bin/env bash
# Builds the Debian package from build/ (scripts/test.sh has just built it), unpacks it into a scratch
# folder with dpkg -x and checks it as installed: the files are where the menu entry and the project-file
# type say, both validate, the dependencies were computed, and the unpacked kor-cli (an executable in
# <scratch>/usr/bin finds its catalogue in <scratch>/usr/share/kor, like /usr/bin/kor-cli in /usr/share/kor)
# prints its version and computes the example as the build's kor-cli does.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${KOR_BUILD_DIR:-build}"
started=$SECONDS

fail() {
    echo "test-package: $*" >&2
    exit 1
}

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

rm -f "$build_dir"/kor_*.deb
if ! cmake --build "$build_dir" --target package -j2 >"$scratch/package.log" 2>&1; then
    cat "$scratch/package.log" >&2
    fail "the package was not built"
fi
debs=("$build_dir"/kor_*.deb)
[ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one kor_*.deb in $build_dir"
deb="${debs[0]}"

depends="$(dpkg-deb -f "$deb" Depends)"
for lib in libqt6core6 libqt6widgets6 libqt6charts6 libsqlcipher libminizip libxlsxwriter; do
    [[ "$depends" == *"$lib"* ]] || fail "Depends lacks $lib: $depends"
done

# What the edition of this build gives its project files.
edition="$(sed -n 's/^KOR_EDITION:STRING=//p' "$build_dir/CMakeCache.txt")"
extension="ov${edition,,}"

root="$scratch/root"
dpkg -x "$deb" "$root"
share="$root/usr/share"

# The menu entry: valid, and its program, icon and file type are in the package.
desktop="$share/applications/kor.desktop"
[ -f "$desktop" ] || fail "no menu entry $desktop"
desktop-file-validate "$desktop" || fail "invalid menu entry"
entry() { sed -n "s/^$1=//p" "$desktop"; }
[[ "$(entry Name)" == "KOR — Appui financier, "* ]] || fail "menu entry named '$(entry Name)'"
exec_program="$(entry Exec | cut -d' ' -f1)"
[ -x "$root/usr/bin/$exec_program" ] || fail "Exec names $exec_program, not in /usr/bin"
icon="$(entry Icon)"
[ -f "$share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon $icon"
xmllint --noout "$share/icons/hicolor/scalable/apps/$icon.svg" || fail "icon is not well-formed SVG"
for size in 16 24 32 48 64 128 256; do
    png="$share/icons/hicolor/${size}x${size}/apps/$icon.png"
    [ -f "$png" ] || fail "no ${size}x${size} icon"
    [[ "$(file -b "$png")" == "PNG image data, $size x $size,"* ]] || fail "$png is not a ${size}x${size} PNG"
done
mime_type="$(entry MimeType)"
mime_type="${mime_type%;}"
[ "$mime_type" = "application/x-kor-$extension" ] || fail "menu entry opens '$mime_type'"

# The project-file type: well-formed, declares the type of the menu entry with its glob and icon,
# and shared-mime-info compiles it.
mime_xml="$share/mime/packages/kor.xml"
[ -f "$mime_xml" ] || fail "no project-file type $mime_xml"
xmllint --noout "$mime_xml" || fail "project-file type is not well-formed XML"
xpath() { xmllint --xpath "$1" "$mime_xml" 2>/dev/null || true; }
ns='*[local-name()="mime-type"]'
[ "$(xpath "string(//$ns/@type)")" = "$mime_type" ] || fail "MIME file does not declare $mime_type"
[ "$(xpath "string(//$ns/*[local-name()=\"glob\"]/@pattern)")" = "*.$extension" ] || fail "MIME glob is not *.$extension"
[ "$(xpath "string(//$ns/*[local-name()=\"icon\"]/@name)")" = "$icon" ] || fail "MIME icon is not $icon"
[ -n "$(xpath "string(//$ns/*[local-name()=\"comment\" and @xml:lang=\"fr\"])")" ] || fail "no French comment"
XDG_DATA_DIRS="$share" update-mime-database "$share/mime" 2>"$scratch/mime.log"
[ ! -s "$scratch/mime.log" ] || { cat "$scratch/mime.log" >&2; fail "update-mime-database complained"; }
grep -qx "50:$mime_type:\*.$extension" "$share/mime/globs2" || fail "*.$extension is not mapped to $mime_type"

# Data where the installed program looks for it, and the Debian documents.
[ -f "$share/kor/KORData.sdb" ] || fail "no catalogue in /usr/share/kor"
[ -f "$share/kor/Guide méthodologique/index.html" ] || fail "no help pages in /usr/share/kor"
[ -f "$share/doc/kor/copyright" ] || fail "no copyright file"
gzip -t "$share/doc/kor/changelog.Debian.gz" || fail "changelog not gzip-compressed"
[ ! -e "$root/usr/bin/KORData.sdb" ] || fail "catalogue beside the executables in /usr/bin"

# The installed kor-cli, with no setting that could point it elsewhere.
unset KOR_CATALOGUE_PATH KOR_CATALOGUE_PASSWORD KOR_PROJECT_PASSWORD
cli="$root/usr/bin/kor-cli"
version="$("$cli" --version)"
[ "$version" = "$("$build_dir/bin/kor-cli" --version)" ] || fail "installed kor-cli --version: $version"
"$cli" check-catalogue >"$scratch/check.txt" || fail "installed kor-cli does not load its catalogue"
grep -qF "Catalogue : $share/kor/KORData.sdb" "$scratch/check.txt" || fail "installed kor-cli did not use the installed catalogue"
example=data/examples/ecole-batiments.json
# compute answers the step confirmations on stderr, as a user would; only its figures are compared.
"$cli" compute "$example" >"$scratch/installed.txt" 2>"$scratch/installed.err" ||
    { cat "$scratch/installed.err" >&2; fail "installed kor-cli compute failed"; }
"$build_dir/bin/kor-cli" compute "$example" >"$scratch/built.txt" 2>/dev/null
grep -q "^Appui financier total : " "$scratch/installed.txt" || fail "installed kor-cli printed no total"
diff -u "$scratch/built.txt" "$scratch/installed.txt" || fail "installed kor-cli computes other figures"
ldd "$root/usr/bin/kor" | grep -q "not found" && fail "kor misses a shared library"

echo "test-package: $(basename "$deb") passed ($((SECONDS - started)) s)"
