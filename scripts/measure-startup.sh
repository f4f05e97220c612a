#!/usr/bin/env bash
# Time from launch to the main window shown, with the sample catalogue and with a catalogue twenty
# times its size (the sample's measure tables repeated with new ids), under one X server of xvfb-run.
# Each run starts `kor` with KOR_STARTUP_TIMING set to the launch time; kor prints the milliseconds
# to its first paint and quits. Prints the median and the range of RUNS runs for each catalogue.
#
#   scripts/measure-startup.sh [RUNS]     (default 11; build/ must hold kor and kor-cli)
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="${KOR_BUILD_DIR:-$root/build}"
runs="${1:-11}"
kor="$build/bin/kor"
cli="$build/bin/kor-cli"
for program in "$kor" "$cli"; do
    [[ -x "$program" ]] || { echo "missing $program: build the targets kor and kor-cli first" >&2; exit 1; }
done
# xvfb-run and /usr/bin/time are in the setup's list.
bash "$root/scripts/setup.sh"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# The catalogue ×20: copies 1 to 19 of the measure tables take the sample's ids plus copy × 1 000 000.
replication="$work/replication.sql"
{
    copy_table() { # table, id columns, reference columns (moved when above 0)
        local table="$1" ids="$2" refs="$3" moves=() c
        for c in $ids; do moves+=("$c = $c + 1000000"); done
        for c in $refs; do moves+=("$c = CASE WHEN $c > 0 THEN $c + 1000000 ELSE $c END"); done
        local set
        set="$(IFS=,; echo "${moves[*]}")"
        echo "CREATE TEMP TABLE copy_$table AS SELECT * FROM $table;"
        for _ in $(seq 1 19); do
            echo "UPDATE copy_$table SET $set;"
            echo "INSERT INTO $table SELECT * FROM copy_$table;"
        done
    }
    copy_table tblCategorieMesure id_categorie Categorie_parent_id
    copy_table tblMesure id_mesure "mesure_categorieid Mesure_TypeSaisiListeChoixID"
    copy_table tblMesure_Choix id_mesureChoix MesureChoix_ListID
    copy_table tblMesureCourbe MesureID ""
    copy_table tblDisponibiliteMesureVocation MesureID ""
} > "$replication"
"$cli" build-catalogue "$root/data/catalogue/schema.sql" "$root/data/catalogue/sample.sql" "$replication" \
    -o "$work/KORData-x20.sdb" > /dev/null

# One X server for every run; the settings and caches of the runs stay in the scratch folder.
cat > "$work/runs.sh" << 'EOF'
#!/usr/bin/env bash
set -euo pipefail
kor="$1" catalogue="$2" runs="$3"
for _ in $(seq 1 "$runs"); do
    # "elapsed-ms cpu-ms": the time to the first paint, and the processor time of the whole run.
    KOR_CATALOGUE_PATH="$catalogue" KOR_STARTUP_TIMING="$(date +%s%N)" \
        /usr/bin/time -f 'KOR_CPU %U %S' "$kor" 2>&1 >/dev/null \
        | awk '/^KOR_STARTUP_TIMING/ { ms = $2 } /^KOR_CPU/ { cpu = ($2 + $3) * 1000 } END { if (ms != "") print ms, cpu }'
done
EOF
chmod +x "$work/runs.sh"

median() { # the median of the numbers on stdin
    sort -n | awk '{ v[NR] = $1 } END { if (NR) print v[int((NR + 1) / 2)] }'
}

report() { # label, catalogue
    local results
    results="$(HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_CACHE_HOME="$work/home/.cache" \
        xvfb-run -a "$work/runs.sh" "$kor" "$2" "$runs")"
    if [[ -z "$results" ]]; then
        echo "$1: no measure (kor did not show its window)" >&2
        return 1
    fi
    local count elapsed cpu min max
    count="$(echo "$results" | grep -c .)"
    elapsed="$(echo "$results" | cut -d' ' -f1 | median)"
    cpu="$(echo "$results" | cut -d' ' -f2 | median)"
    min="$(echo "$results" | cut -d' ' -f1 | sort -n | head -1)"
    max="$(echo "$results" | cut -d' ' -f1 | sort -n | tail -1)"
    printf '%-18s launch to window: median %7s ms (min %s, max %s); processor time: median %s ms; %d runs\n' \
        "$1" "$elapsed" "$min" "$max" "$cpu" "$count"
}

report "sample catalogue" "$build/bin/KORData.sdb"
report "catalogue x20" "$work/KORData-x20.sdb"
