#!/usr/bin/env bash
# Shows that a command which only reads (it gets a const Document&) cannot
# write the project: every snippet in tests/data/read_only_command/ but
# reads.cpp tries one way to write and must be refused by the compiler for
# constness or access, while reads.cpp, which only reads, must compile with
# the same flags (so that a refusal is not for want of a header).  Prints
# each snippet that does otherwise and exits 1.
#   read_only_command.sh SOURCE_ROOT CXX INCLUDE_DIR:INCLUDE_DIR...
set -uo pipefail
root="${1:?usage: read_only_command.sh SOURCE_ROOT CXX INCLUDE_DIRS}"
cxx="${2:?usage: read_only_command.sh SOURCE_ROOT CXX INCLUDE_DIRS}"
flags=(-std=c++17 -fsyntax-only)
IFS=: read -r -a dirs <<<"${3:-}"
for d in "${dirs[@]}"; do [ -n "$d" ] && flags+=("-I$d"); done
snippets="$root/tests/data/read_only_command"

bad=0
if ! out="$("$cxx" "${flags[@]}" "$snippets/reads.cpp" 2>&1)"; then
    echo "reads.cpp, which only reads, does not compile:"
    echo "$out"
    bad=1
fi
tried=0
for file in "$snippets"/*.cpp; do
    [ "$(basename "$file")" = reads.cpp ] && continue
    tried=$((tried + 1))
    if out="$("$cxx" "${flags[@]}" "$file" 2>&1)"; then
        echo "$(basename "$file") compiles: a reading command can write that way"
        bad=1
    elif ! grep -qiE "const|read-only|private" <<<"$out"; then
        echo "$(basename "$file") is refused, but not for constness or access:"
        echo "$out"
        bad=1
    fi
done
[ "$tried" -gt 0 ] || { echo "no snippet that writes in $snippets"; exit 1; }
[ "$bad" -eq 0 ] && echo "$tried ways to write refused, reading compiles"
exit "$bad"
