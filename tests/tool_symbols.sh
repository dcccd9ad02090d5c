#!/usr/bin/env bash
# Checks that a program built from the editor's library takes from it only
# the drawing and the texts: no object of editor/ outside views/ and text/
# has a function in the binary, and the editor's program (editorMain), its
# commands (runCommand) and its document (Document::change) are not there.
# qxltool draws courses and lists records as the editor does, and needs
# nothing else of it.  Prints what it found against that and exits 1.
#   tool_symbols.sh SOURCE_ROOT BINARY EDITOR_LIBRARY
set -euo pipefail
root="${1:?usage: tool_symbols.sh SOURCE_ROOT BINARY EDITOR_LIBRARY}"
binary="${2:?usage: tool_symbols.sh SOURCE_ROOT BINARY EDITOR_LIBRARY}"
library="${3:?usage: tool_symbols.sh SOURCE_ROOT BINARY EDITOR_LIBRARY}"

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

# The binary's functions, and each editor object's own (strong) ones, by
# their mangled names: an inline or template function (weak) may come from
# any object that uses it.
nm --defined-only "$binary" | awk '$2 ~ /^[TtWw]$/ {print $3}' | sort -u >"$scratch/binary"
[ -s "$scratch/binary" ] || { echo "$binary: no functions found (stripped?)"; exit 1; }
nm --defined-only "$library" | awk '/:$/ {obj = substr($1, 1, length($1) - 1); next}
                                   $2 == "T" {print obj, $3}' | sort -u >"$scratch/library"

bad=0
while read -r obj; do
    source="$(cd "$root/editor" && find . -name "${obj%.o}" | sed 's|^\./||')"
    room="${source%%/*}"
    case "$room" in
        views | text) ;;
        *)
            echo "$binary holds functions of editor/$source:"
            awk -v o="$obj" '$1 == o {print $2}' "$scratch/library" | grep -Fxf "$scratch/binary" |
                c++filt | sed -n 's/^/    /; 1,5p'""
            bad=1
            ;;
    esac
done < <(awk '{print $2, $1}' "$scratch/library" | sort -k1,1 | join - <(sort "$scratch/binary") |
    awk '{print $2}' | sort -u)
nm -C --defined-only "$binary" >"$scratch/demangled"
for name in 'qxl::editorMain(' 'qxl::runCommand(' 'qxl::Document::change('; do
    if grep -qF "$name" "$scratch/demangled"; then
        echo "$binary holds $name"
        bad=1
    fi
done
[ "$bad" -eq 0 ] && echo "no editor code but the drawing and the texts in $binary"
exit "$bad"
