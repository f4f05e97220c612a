#!/usr/bin/env bash
# Builds the Debian package from build/ (scripts/test.sh has just built it), checks it with lintian (no
# error, no warning), unpacks it into a scratch folder with dpkg -x and checks it as installed: the files
# are where the menu entry, the project-file type and the AppStream metadata say, all three validate, the
# dependencies were computed, the manual pages render without a warning and are found by name, the bash
# completion of kor-cli answers, and the unpacked kor-cli (an executable in <scratch>/usr/bin finds its
# catalogue in <scratch>/usr/share/kor, like /usr/bin/kor-cli in /usr/share/kor) prints its version and
# computes the example as the build's kor-cli does.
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

# lintian, as Debian checks its packages: every error and warning fails (overrides, each with its reason,
# in packaging/lintian-overrides). It warns on stderr when run as root, as CI does.
if ! lintian --fail-on error,warning --tag-display-limit 0 "$deb" >"$scratch/lintian.log" 2>"$scratch/lintian.err"; then
    cat "$scratch/lintian.log" "$scratch/lintian.err" >&2
    fail "lintian found errors or warnings"
fi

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

# The AppStream metadata, which software centres list: valid (validate-tree checks each file as
# `appstreamcli validate` does, and that its menu entry is in the tree; errors and warnings fail, infos
# are advice), for the menu entry and the project-file type above, at this version.
metainfos=("$share"/metainfo/*.metainfo.xml)
[ ${#metainfos[@]} -eq 1 ] && [ -f "${metainfos[0]}" ] || fail "expected one AppStream file in /usr/share/metainfo"
metainfo="${metainfos[0]}"
appstreamcli validate-tree --no-net "$root" >"$scratch/appstream.log" 2>&1 ||
    { cat "$scratch/appstream.log" >&2; fail "AppStream metadata not valid"; }
component() { xmllint --xpath "string(/component/$1)" "$metainfo"; }
[ "$(basename "$metainfo")" = "$(component id).metainfo.xml" ] || fail "AppStream file not named after its id"
[ "$(component 'launchable[@type="desktop-id"]')" = "$(basename "$desktop")" ] || fail "AppStream launchable is not the menu entry"
[ "$(component provides/mediatype)" = "$mime_type" ] || fail "AppStream metadata does not provide $mime_type"
built_version="$("$build_dir/bin/kor-cli" --version | sed -n '1s/^kor-cli //p')"
[ "$(component 'releases/release[1]/@version')" = "$built_version" ] || fail "AppStream release is not $built_version"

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

# The manual pages: compressed, rendered without a warning, kor-cli's covering its --help, and found by
# name as `man kor-cli` finds them once installed.
for page in kor kor-cli; do
    gzip -t "$share/man/man1/$page.1.gz" || fail "no compressed manual page $page(1)"
done
bash tests/packaging/manual-pages.sh "$cli" "$share"/man/man1/kor.1.gz "$share"/man/man1/kor-cli.1.gz ||
    fail "manual pages"
MANPATH="$share/man" man kor-cli 2>/dev/null | col -b >"$scratch/man.txt" || true
grep -q "^ *kor-cli - " "$scratch/man.txt" || fail "man kor-cli finds no page"

# The bash completion of kor-cli, where bash-completion loads it, asked as bash asks it.
bash tests/packaging/kor-cli-completion.sh "$share/bash-completion/completions/kor-cli" "$cli" ||
    fail "bash completion of kor-cli"
[ -f "$share/doc/kor/examples/ecole-batiments.json" ] || fail "no example project descriptions"

echo "test-package: $(basename "$deb") passed ($((SECONDS - started)) s)"
