#!/usr/bin/env bash
# The catalogs against the texts in the code, with gettext's own tools:
# every po/XX.po passes msgfmt --check (formats keep their conversions), has
# no fuzzy or untranslated message, translates every text the code marks
# (extracted afresh, as tools/update-pot.sh does) and holds no text the
# code no longer has; po/qxledit.pot holds every text.
#   check_catalogs.sh SOURCE_DIR
set -euo pipefail
src="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
status=0
fail() { echo "FAIL: $*" >&2; status=1; }

bash "$src/tools/update-pot.sh" "$tmp/code.pot"
msgcmp --use-untranslated "$src/po/qxledit.pot" "$tmp/code.pot" 2>"$tmp/err" ||
  fail "po/qxledit.pot lacks texts of the code (run tools/update-pot.sh): $(cat "$tmp/err")"

count=0
for po in "$src"/po/*.po; do
  [ -e "$po" ] || continue
  count=$((count + 1))
  name="po/$(basename "$po")"
  msgfmt --check --statistics -o /dev/null "$po" 2>"$tmp/stat" || fail "$name: $(cat "$tmp/stat")"
  grep -Eq 'fuzzy|untranslated' "$tmp/stat" && fail "$name: $(cat "$tmp/stat")"
  # Untranslated and fuzzy messages count as missing here.
  msgcmp "$po" "$tmp/code.pot" 2>"$tmp/err" || fail "$name lacks translations: $(cat "$tmp/err")"
  msgcmp --use-untranslated "$tmp/code.pot" "$po" 2>"$tmp/err" ||
    fail "$name translates texts the code no longer has: $(cat "$tmp/err")"
  echo "$name: $(cat "$tmp/stat")"
done
[ "$count" -gt 0 ] || fail "no po/*.po"
[ "$status" -eq 0 ] && echo PASS
exit "$status"
