#!/usr/bin/env bash
# Checks the layer rule on every #include of the program's folders under the
# given root: model/ and toolkit/ include nothing of the other folders,
# export/ only model/, editor/ model/, toolkit/ and export/, and tool/ any of
# them but the tests.  SDL is included only by toolkit's backend files
# (toolkit/sdl_*).  Prints every include against the rule and exits 1 when
# there is one.
set -euo pipefail
root="${1:?usage: include_rule.sh SOURCE_ROOT}"
source "$(dirname "$0")/layer_rule.bash"

bad=0
checked=0
for folder in model toolkit export editor tool; do
    [ -d "$root/$folder" ] || continue
    # tool/tests holds tests, which may include anything.
    while IFS= read -r file; do
        rel="${file#"$root"/}"
        while IFS= read -r line; do
            checked=$((checked + 1))
            target="$(sed -E 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*"([^"]*)".*/\1/' <<<"$line")"
            to="${target%%/*}"
            if [ "$to" = "$target" ] || ! allowed "$folder" "$to"; then
                echo "$rel: $line  ($folder may not include $to)"
                bad=1
            fi
        done < <(grep -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" || true)
        if grep -qE '^[[:space:]]*#[[:space:]]*include[[:space:]]*<SDL' "$file"; then
            case "$rel" in
            toolkit/sdl_*) ;;
            *) echo "$rel: includes SDL outside toolkit's backend files"; bad=1 ;;
            esac
        fi
    done < <(find "$root/$folder" -path "$root/tool/tests" -prune -o -type f \( -name '*.h' -o -name '*.cpp' \) -print | sort)
done
if [ "$checked" -eq 0 ]; then
    echo "no #include found under $root: nothing was checked"
    exit 1
fi
exit "$bad"
