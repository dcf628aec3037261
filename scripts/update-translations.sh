#!/usr/bin/env bash
# Brings qb7's Polish catalogue (src/cli/translations/qb7_pl.ts) up to date with its own texts,
# the entries named Cli… of src/base/MessageTable.h: lupdate adds the new ones, unfinished, keeps
# the translations of those unchanged and drops the ones gone. Translate what it marks unfinished
# (Qt Linguist, or any editor), then build: lrelease makes the catalogue qb7 carries.
# Usage: scripts/update-translations.sh
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bash "$here/scripts/install-packages.sh" qt6-l10n-tools g++
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# One line per entry, its literal's pieces joined by the preprocessor, for lupdate to read.
cat > "$work/texts.cpp" <<'CPP'
#define QB7_TEXT(name, kind, literal) name QT_TRANSLATE_NOOP("qb7", literal);
#include "base/MessageTable.h"
CPP
g++ -E -P -I"$here/src" "$work/texts.cpp" | sed -n 's/^Cli[A-Za-z0-9]* //p' > "$work/CliTexts.cpp"
/usr/lib/qt6/bin/lupdate -silent -no-obsolete -locations none -source-language en \
    -target-language pl "$work/CliTexts.cpp" -ts "$here/src/cli/translations/qb7_pl.ts"
echo "unfinished: $(grep -c 'type="unfinished"' "$here/src/cli/translations/qb7_pl.ts" || true)"
