#!/usr/bin/env bash
# Brings the English translation translations/zendro_en.ts up to date with the
# texts in the program's sources (lupdate), then lists every text that has no
# English yet; translate those in Qt Linguist (linguist translations/zendro_en.ts)
# or in the file itself and build again. Exits with 1 while any text lacks its
# English.
#
#   scripts/update-translations.sh          updates translations/zendro_en.ts
#   scripts/update-translations.sh FILE     leaves it alone and writes the
#                                           updated translation to FILE instead
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
ts="$root/translations/zendro_en.ts"
out=${1:-$ts}
[ "$out" = "$ts" ] || cp "$ts" "$out"

# The desktop program's layers (the command-line tools speak Japanese only).
# Source lines are not recorded, so that the file changes only with its texts.
# The frame's tables mark their texts with TR(), its shorthand of QT_TR_NOOP;
# lupdate's doubts about member pointers in tr() calls are no news.
cd "$root"
"$lupdate" -silent -locations none -source-language ja -target-language en \
    -tr-function-alias QT_TR_NOOP+=TR -I src \
    src/app src/datamanager src/document src/printing src/season src/target src/views -ts "$out" \
    2> >(grep -v 'Qualifying with unknown namespace/class' >&2)

# A message whose translation is unfinished (and neither vanished nor obsolete).
untranslated=$(awk 'BEGIN { RS = "</message>" }
    /type="unfinished"/ && match($0, /<source>.*<\/source>/) {
        print substr($0, RSTART + 8, RLENGTH - 17)
    }' "$out")
if [ -n "$untranslated" ]; then
    echo "Texts without English in $out:"
    echo "$untranslated"
    exit 1
fi
echo "Every text has its English."
