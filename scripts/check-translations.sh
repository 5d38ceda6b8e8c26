#!/usr/bin/env bash
# scripts/check-translations.sh [--update]
# Runs lupdate over the sources into temporary copies of translations/limiterconfig_*.ts
# and fails when a text of the sources is missing from a file or is untranslated or
# unfinished there, or when a text of two or more words is "translated" as itself
# (translations/same-as-source.txt lists the few that stay as they are: words printed
# on the limiter, names); it lists every such entry (language, context, text), so it
# also shows what is left to translate. --update runs lupdate into the files themselves
# (the same as the build's "update_translations" target), for translating them.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=/usr/lib/qt5/bin/lupdate
[ -x "$lupdate" ] || lupdate=$(command -v lupdate)
# The directories whose sources hold texts the user reads (as translations/CMakeLists.txt).
sources=(app widgets ctl session document report forms)
files=(translations/limiterconfig_de.ts translations/limiterconfig_nl.ts translations/limiterconfig_fr.ts)

if [ "${1:-}" = --update ]; then
  "$lupdate" -no-obsolete -locations none "${sources[@]}" -ts "${files[@]}"
  exit 0
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
copies=()
for f in "${files[@]}"; do
  [ -f "$f" ] || { echo "check-translations: $f is missing"; exit 1; }
  cp "$f" "$tmp/"
  copies+=("$tmp/$(basename "$f")")
done
"$lupdate" -no-obsolete -locations none "${sources[@]}" -ts "${copies[@]}" >"$tmp/lupdate.log" 2>&1 \
  || { cat "$tmp/lupdate.log"; exit 1; }

status=0
for f in "${copies[@]}"; do
  # Entries lupdate added (a text new to the file) are unfinished too.
  report=$(python3 - "$f" translations/same-as-source.txt <<'PY'
import re, sys, xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
# One text a line; lines starting with # are comments.
kept = {l.rstrip("\n").replace("\\n", "\n") for l in open(sys.argv[2], encoding="utf-8") if l.strip() and not l.startswith("#")}
total = 0
for ctx in root.iter("context"):
    name = ctx.findtext("name")
    for msg in ctx.iter("message"):
        total += 1
        tr = msg.find("translation")
        forms = [n.text for n in tr.iter("numerusform")] if tr is not None else []
        text = (tr.text or "") if tr is not None else ""
        empty = not any(forms) if msg.get("numerus") == "yes" else not text
        state = tr.get("type") if tr is not None else None
        source = msg.findtext("source") or ""
        # Words: blank-separated, with two letters or more; a placeholder, a unit, a format or
        # an identifier of the service pages alone is not a text to translate.
        words = [w for w in source.split() if len(re.findall(r"[^\W\d_]", w)) >= 2]
        same = text == source and len(words) >= 2 and source not in kept
        if state in ("unfinished", "vanished", "obsolete") or empty or same:
            why = "untranslated" if empty else state if state else "same as its source"
            print("  %s: %s: %r" % (why, name, msg.findtext("source")))
print("TOTAL %d" % total)
PY
)
  lang=$(basename "$f" .ts); lang=${lang#limiterconfig_}
  total=$(sed -n 's/^TOTAL //p' <<<"$report")
  problems=$(grep -v '^TOTAL ' <<<"$report" || true)
  if [ -n "$problems" ]; then
    status=1
    echo "check-translations: $lang: $(wc -l <<<"$problems") of $total texts need translating:"
    echo "$problems"
  else
    echo "check-translations: $lang: all $total texts translated"
  fi
done
[ $status -eq 0 ] || echo "check-translations: FAILED (scripts/check-translations.sh --update, translate, commit)"
exit $status
