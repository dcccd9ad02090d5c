#!/usr/bin/env bash
# Checks that the build's layer targets enforce the layer rule themselves:
# with the include directories of each layer's library, a header of every
# folder the layer may use compiles and a header of every other folder is not
# found.  One header per folder stands for it (its first by name).  Prints
# every case against the rule and exits 1 when there is one.
#   layer_targets.sh SOURCE_ROOT CXX FOLDER=DIR:DIR... ...
set -euo pipefail
root="${1:?usage: layer_targets.sh SOURCE_ROOT CXX FOLDER=INCLUDE_DIRS...}"
cxx="${2:?usage: layer_targets.sh SOURCE_ROOT CXX FOLDER=INCLUDE_DIRS...}"
shift 2
source "$(dirname "$0")/layer_rule.bash"

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
folders=(model toolkit export editor tool)

bad=0
checked=0
for layerspec in "$@"; do
    layer="${layerspec%%=*}"
    flags=()
    IFS=: read -r -a dirs <<<"${layerspec#*=}"
    for d in "${dirs[@]}"; do [ -n "$d" ] && flags+=("-I$d"); done
    for folder in "${folders[@]}"; do
        header="$(cd "$root" && find "$folder" -maxdepth 2 -path "*/tests" -prune -o -name '*.h' -print | sort | head -n 1)"
        [ -n "$header" ] || { echo "$folder: no header to stand for it"; bad=1; continue; }
        # Outside every source folder, so that only the include directories
        # can lead to the header.
        printf '#include "%s"\n' "$header" >"$scratch/probe.cpp"
        checked=$((checked + 1))
        if out="$("$cxx" -std=c++17 -fsyntax-only "${flags[@]}" "$scratch/probe.cpp" 2>&1)"; then
            if ! allowed "$layer" "$folder"; then
                echo "$layer's target reaches $header  ($layer may not include $folder)"
                bad=1
            fi
        elif allowed "$layer" "$folder"; then
            echo "$layer's target cannot compile $header, which it may include:"
            echo "$out"
            bad=1
        elif ! grep -q "$header" <<<"$out"; then
            echo "$layer's target refuses $header, but not for want of it:"
            echo "$out"
            bad=1
        fi
    done
done
if [ "$checked" -eq 0 ]; then
    echo "no layer given: nothing was checked"
    exit 1
fi
echo "$checked cases checked"
exit "$bad"
