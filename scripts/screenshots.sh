#!/usr/bin/env bash
# Pictures of the program as a user sees it: builds kor, kor-cli and test_ui, makes a sample project of
# three buildings and a dozen measures with kor-cli from data/examples/centre-sportif-batiments.json,
# plus two projects for step 3 (one to correct, one of programme 3), and opens the first again after a
# catalogue update (the dialog "Changements depuis le dernier enregistrement"), also as a super user,
# then starts kor under a virtual X display (xvfb-run) in its screenshot mode (KOR_SCREENSHOTS), which
# saves one PNG per page (step 2 in its normal, summary and analysis layouts, "Détail du calcul";
# step 3 with the validation dialog, the bonus dialog under programme 3 and the viewer with each
# report) and per tab of the "Fichier" menu, plus the welcome page and the menu without a project; a
# message box met on the way (a measure left out at load) is saved too ("00-boite-NN") and answered
# with its default button. The pages of the measure editor and of the spreadsheet import (the buildings
# read, a refused table, the import's help page) come from their screenshot tests (KOR_SCREENSHOTS_DIR).
#
#   scripts/screenshots.sh [OUTPUT_FOLDER]     (default: build/screenshots)
set -euo pipefail
cd "$(dirname "$0")/.."

OUT="${1:-build/screenshots}"
mkdir -p "$OUT"
OUT="$(cd "$OUT" && pwd)"

# The virtual X server (xvfb-run) is in the setup's list.
bash scripts/setup.sh

if [ ! -x build/bin/kor ] || [ ! -x build/bin/kor-cli ]; then
    bash scripts/build.sh
fi
TEST_UI="$(find build -type f -name test_ui -perm -u+x | head -n 1)"
if [ -z "$TEST_UI" ]; then
    cmake --build build --target test_ui -j2
    TEST_UI="$(find build -type f -name test_ui -perm -u+x | head -n 1)"
fi

WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT
# The sample projects: three buildings and a dozen measures (programme 2), a project with findings
# to correct (a missing postal code, roofs larger than their building) and a programme-3 project
# (the bonus dialog).
for sample in centre-sportif-batiments ecole-a-corriger tour-bureaux-sur-mesure; do
    build/bin/kor-cli create "$PWD/data/examples/$sample.json" -o "$WORK/$sample.ovniv"
done

# The program's own settings stay away from the user's: a home of its own for this run.
export HOME="$WORK/home"
mkdir -p "$HOME"
export QT_LOGGING_RULES="${QT_LOGGING_RULES:-kor.*.info=false}"

run() { # folder, arguments...
    local folder="$1"
    shift
    KOR_SCREENSHOTS="$folder" xvfb-run -a -s "-screen 0 1400x1000x24" build/bin/kor "$@"
}

run "$OUT/sans-projet"
run "$OUT/projet" "$WORK/centre-sportif-batiments.ovniv"
run "$OUT/projet-a-corriger" "$WORK/ecole-a-corriger.ovniv"
run "$OUT/projet-sur-mesure" "$WORK/tour-bureaux-sur-mesure.ovniv"

# The same three-building project opened after a catalogue update (support class C pays more, one
# segment of the roof curve changes, the white roof and measure 1006 are withdrawn): the list of what
# moved since its last save opens over the window.
cat >"$WORK/mise-a-jour.sql" <<'SQL'
UPDATE tblClasseAppui SET ClasseAppui_MontantKwh = 0.12 WHERE ID_ClasseAppui = 3;
UPDATE tblMesureCourbe SET Calc_EcoAdm_m = 13.0, Calc_EcoOV_m = 13.0
    WHERE MesureID = 1801 AND NatureID = 2 AND SourceID = 1 AND ValeurMax = 5000.0;
DELETE FROM tblMesure WHERE id_mesure IN (1802, 1006);
SQL
build/bin/kor-cli build-catalogue data/catalogue/schema.sql data/catalogue/sample.sql "$WORK/mise-a-jour.sql" \
    -o "$WORK/KORData-mise-a-jour.sdb"
KOR_CATALOGUE_PATH="$WORK/KORData-mise-a-jour.sdb" run "$OUT/projet-catalogue-mis-a-jour" \
    "$WORK/centre-sportif-batiments.ovniv"
# The same again for a super user (a developer run): the ribbon's "Validation" group makes step 2's
# ribbon its widest.
KOR_CATALOGUE_PATH="$WORK/KORData-mise-a-jour.sdb" run "$OUT/super-utilisateur" --dev \
    "$WORK/centre-sportif-batiments.ovniv"

# The measure editor's pages (lighting, "Autre", TARVO), from its screenshot test.
KOR_SCREENSHOTS_DIR="$OUT/editeur" QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1400x1000x24" \
    "$TEST_UI" --gtest_filter='SaisieMesureScreenshots.*' >"$WORK/editeur.log" 2>&1 ||
    { cat "$WORK/editeur.log"; exit 1; }

# The spreadsheet import: the "Nouveau projet" tab, the buildings read, a refused table and its help page.
KOR_SCREENSHOTS_DIR="$OUT/classeur" QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1400x1000x24" \
    "$TEST_UI" --gtest_filter='WorkbookWindow.Screenshots' >"$WORK/classeur.log" 2>&1 ||
    { cat "$WORK/classeur.log"; exit 1; }

echo "Captures d’écran :"
find "$OUT" -name '*.png' | sort
