#!/usr/bin/env bash
# Times whole `nimbra disk` processes against the system's own tools on one tree:
#
#   bench/DiskCommandBenchmark.sh [--syscalls] [BUILD_DIR]      (default: build-rel)
#
# Builds a small Wine prefix in ROOT (default /dev/shm; a folder on disk for the disk's figures)
# whose Windows temporary folder holds FILES files of 64 bytes in FOLDERS folders (defaults 200000
# and 10000; set them in the environment), then times, side by side and in turn:
#   1. start-up: `nimbra disk analyze` of an empty temporary folder against `find` of it;
#   2. `nimbra --json disk analyze --item "Forced WindowsTemp"` against
#      `find TREE -type f -printf '%s\n'` and `du -s TREE`;
#   3. `nimbra --json disk clean --item "Forced WindowsTemp" --yes` of one copy against `rm -rf`
#      of another (copies by `cp -a`);
#   4. the URL cache's clean of 2,000 entries, through bench_browser_items when it is built.
# Each row is the best of ROUNDS runs (default 3) by wall time, with that run's user and system
# CPU time and peak memory as /usr/bin/time reports them. Use a Release build.
#
# With --syscalls, the same four commands run once each under `strace -f` instead (set FILES and
# FOLDERS smaller, the trace is slow), and each system call is counted per file of the tree; the
# start-up's calls are those of the empty-folder run.
set -euo pipefail

syscalls=false
if [[ ${1:-} == --syscalls ]]; then
    syscalls=true
    shift
fi

root_dir=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root_dir/build-rel}
nimbra=$build/bin/nimbra
files=${FILES:-200000}
folders=${FOLDERS:-10000}
rounds=${ROUNDS:-3}
item="Forced WindowsTemp"

[[ -x $nimbra ]] || { echo "no $nimbra; build it first" >&2; exit 2; }
[[ -x /usr/bin/time ]] || { echo "needs /usr/bin/time" >&2; exit 2; }

work=$(mktemp -d "${ROOT:-/dev/shm}/nimbra-disk-bench.XXXXXX")
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
temp=$prefix/drive_c/windows/Temp
mkdir -p "$prefix/dosdevices" "$temp"
ln -s ../drive_c "$prefix/dosdevices/c:"

# The tree: folders in two levels (about sqrt(FOLDERS) groups), files spread evenly.
master=$work/master
echo "Building $files files in $folders folders under $master ..."
groups=1
while (((groups + 1) * (groups + 1) <= folders)); do groups=$((groups + 1)); done
content=$(printf 'x%.0s' {1..64})
for ((folder = 0; folder < folders; folder++)); do
    echo "$master/g$((folder % groups))/folder$folder"
done | xargs mkdir -p
for ((folder = 0; folder < folders; folder++)); do
    dir=$master/g$((folder % groups))/folder$folder
    for ((file = files * folder / folders; file < files * (folder + 1) / folders; file++)); do
        printf '%s' "$content" >"$dir/file$file.tmp"
    done
done

# Runs a command under /usr/bin/time; prints "wall user sys peakKiB".
timed() {
    /usr/bin/time -f '%e %U %S %M' -o "$work/time" "$@" >"$work/out" 2>"$work/err" || {
        echo "failed: $*" >&2
        cat "$work/err" >&2
        exit 1
    }
    cat "$work/time"
}

# Keeps the run with the least wall time of those given as lines.
best() { sort -n -k1,1 | head -n1; }

row() { # NAME "wall user sys peak"
    read -r wall user sys peak <<<"$2"
    printf '  %-52s wall %7.3f s  user %7.3f s  sys %7.3f s  peak %7d KiB\n' \
        "$1" "$wall" "$user" "$sys" "$peak"
}

ratio() { # NAME OURS THEIRS GOAL
    read -r w1 u1 s1 _ <<<"$2"
    read -r w2 u2 s2 _ <<<"$3"
    awk -v n="$1" -v w1="$w1" -v w2="$w2" -v c1="$(awk "BEGIN{print $u1+$s1}")" \
        -v c2="$(awk "BEGIN{print $u2+$s2}")" -v g="$4" \
        'BEGIN { printf "  %-52s wall %6.2fx   cpu %6.2fx   (goal <= %s)\n", n, w1/w2, \
                 (c2 > 0 ? c1/c2 : 0), g }'
}

analyze=("$nimbra" --prefix "$prefix" --json disk analyze --item "$item")
clean=("$nimbra" --prefix "$prefix" --json disk clean --item "$item" --yes)

# Counts the system calls of one command by name, per file of the tree: "name count/file ...".
count_calls() { # NAME COMMAND...
    local name=$1
    shift
    strace -f -qq -o "$work/trace" "$@" >/dev/null
    printf '  %-22s' "$name"
    sed -n 's/^[0-9]* \([a-z_0-9]*\)(.*/\1/p' "$work/trace" | sort | uniq -c | sort -rn |
        awk -v files="$files" '$1 * 100 >= files { printf " %s %.2f", $2, $1 / files }
                              { total += $1 } END { printf "  (all %.2f)\n", total / files }'
}

if $syscalls; then
    command -v strace >/dev/null || { echo "needs strace" >&2; exit 2; }
    echo "System calls per file (those above 0.01 per file; syscall_0x1d0 is getxattrat):"
    count_calls "analyze, empty folder" "${analyze[@]}"
    cp -a "$master/." "$temp/"
    count_calls "analyze" "${analyze[@]}"
    count_calls "find -printf" find "$temp" -type f -printf '%s\n'
    count_calls "clean" "${clean[@]}"
    cp -a "$master" "$work/copy"
    count_calls "rm -rf" rm -rf "$work/copy"
    exit 0
fi

# 1. Start-up, on the empty folder.
startups=() empties=()
for ((round = 0; round < rounds; round++)); do
    startups+=("$(timed "${analyze[@]}")")
    empties+=("$(timed find "$temp" -type f -printf '%s\n')")
done

# 2. Analysis.
cp -a "$master/." "$temp/"
timed "${analyze[@]}" >/dev/null
grep -q "\"found\": $files," "$work/out" || { echo "the analysis did not find $files files" >&2; exit 1; }
scans=() finds=() dus=()
for ((round = 0; round < rounds; round++)); do
    if ((round % 2 == 0)); then
        scans+=("$(timed "${analyze[@]}")")
        finds+=("$(timed find "$temp" -type f -printf '%s\n')")
        dus+=("$(timed du -s "$temp")")
    else
        dus+=("$(timed du -s "$temp")")
        finds+=("$(timed find "$temp" -type f -printf '%s\n')")
        scans+=("$(timed "${analyze[@]}")")
    fi
done

# 3. Clean, each round of fresh copies.
cleans=() removals=()
for ((round = 0; round < rounds; round++)); do
    rm -rf "$temp" "$work/copy"
    mkdir -p "$temp"
    cp -a "$master/." "$temp/"
    cp -a "$master" "$work/copy"
    if ((round % 2 == 0)); then
        cleans+=("$(timed "${clean[@]}")")
        cp "$work/out" "$work/clean.json"
        removals+=("$(timed rm -rf "$work/copy")")
    else
        removals+=("$(timed rm -rf "$work/copy")")
        cleans+=("$(timed "${clean[@]}")")
        cp "$work/out" "$work/clean.json"
    fi
    grep -q "\"removed\": $files," "$work/clean.json" && [[ -z $(ls -A "$temp") ]] ||
        { echo "the clean left files behind" >&2; exit 1; }
done

s=$(printf '%s\n' "${startups[@]}" | best)
e=$(printf '%s\n' "${empties[@]}" | best)
a=$(printf '%s\n' "${scans[@]}" | best)
f=$(printf '%s\n' "${finds[@]}" | best)
d=$(printf '%s\n' "${dus[@]}" | best)
c=$(printf '%s\n' "${cleans[@]}" | best)
r=$(printf '%s\n' "${removals[@]}" | best)
echo
echo "Best of $rounds, $files files in $folders folders on $(df --output=fstype "$work" | tail -n1):"
row "nimbra disk analyze, empty folder" "$s"
row "find, empty folder" "$e"
row "nimbra disk analyze --item '$item'" "$a"
row "find -type f -printf '%s\\n'" "$f"
row "du -s" "$d"
row "nimbra disk clean --item '$item' --yes" "$c"
row "rm -rf" "$r"
echo
ratio "analyze / find" "$a" "$f" 1.0
ratio "analyze / du -s" "$a" "$d" 1.2
ratio "clean / rm -rf" "$c" "$r" 1.0

# 4. The URL cache: 2,000 entries cleaned in one change of each index (the browser benchmark
# makes its own prefix and prints the item's scan and clean times).
if [[ -x $build/bin/bench_browser_items ]]; then
    echo
    echo "URL cache, 2000 entries (bench_browser_items):"
    "$build/bin/bench_browser_items" --visits 1000 --entries 2000 | sed -n 's/^URL cache/  URL cache/p'
fi
