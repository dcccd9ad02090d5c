#!/usr/bin/env bash
# Collects the editor's screen texts (every N_("...") and NP_("...", "...") in editor/ and
# export/) into the translators' template po/qxledit.pot, then brings every
# po/XX.po up to date with it: new texts appear there untranslated, changed
# ones marked fuzzy, until a translator has seen them.
#   tools/update-pot.sh           update po/qxledit.pot and po/*.po
#   tools/update-pot.sh OUT.pot   only write the template to OUT.pot (tests)
# Needs Debian's gettext (tools/install-deps.sh installs it).
set -euo pipefail
src="$(cd "$(dirname "$0")/.." && pwd)"
out="${1:-$src/po/qxledit.pot}"
cd "$src"
mapfile -t sources < <(find editor export -name '*.cpp' -o -name '*.h' | LC_ALL=C sort)
version="$(sed -n 's/^project(qxledit VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)"
xgettext --language=C++ --from-code=UTF-8 --keyword= --keyword=N_ --keyword=NP_:1,2 \
  --add-comments=TRANSLATORS: --add-location=file --sort-by-file \
  --package-name=qxledit --package-version="$version" \
  --copyright-holder="qxledit maintainers" --msgid-bugs-address="maintainers@users.noreply.example" \
  -o "$out" "${sources[@]}"
[ $# -eq 0 ] || exit 0
for po in po/*.po; do
  msgmerge --quiet --update --backup=none --no-fuzzy-matching --add-location=file "$po" "$out"
done
echo "wrote $out; merged $(ls po/*.po | tr '\n' ' ')"
