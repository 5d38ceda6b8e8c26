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
sources=(app widgets ctl session history document report forms)
files=(translations/limiterconfig_de.ts translations/limiterconfig_nl.ts translations/limiterconfig_fr.ts)

if [ "${1:-}" = --update ]; then
  "$lupdate" -no-obsolete -locations relative "${sources[@]}" -ts "${files[@]}"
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
"$lupdate" -no-obsolete -locations relative "${sources[@]}" -ts "${copies[@]}" >"$tmp/lupdate.log" 2>&1 \
  || { cat "$tmp/lupdate.log"; exit 1; }

status=0
for f in "${copies[@]}"; do
  # Entries lupdate added (a text new to the file) are unfinished too.
  lang=$(basename "$f" .ts); lang=${lang#limiterconfig_}
  report=$(python3 - "$f" translations/same-as-source.txt "translations/glossary_$lang.tsv" <<'PY'
import re, sys, xml.etree.ElementTree as ET
root = ET.parse(sys.argv[1]).getroot()
# The glossary's checked terms: a text whose source says the English term is not translated with what the glossary rules out.
rules = []
for line in open(sys.argv[3], encoding="utf-8"):
    cols = line.rstrip("\n").split("\t")
    if line.startswith("#") or len(cols) < 5 or not cols[3] or not cols[4]:
        continue
    rules.append((cols[0], re.compile(cols[3], re.I), re.compile(cols[4], re.I)))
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
        matched = [r for r in rules if r[1].search(source)]
        # A text that says two checked terms at once (store and save) is left to the reader.
        against = [r[0] for r in matched if r[2].search(text)] if len(matched) == 1 else []
        if state in ("unfinished", "vanished", "obsolete") or empty or same or against:
            why = "untranslated" if empty else state if state else "same as its source" if same else "not as the glossary says (%s)" % against[0]
            print("  %s: %s: %r" % (why, name, msg.findtext("source")))
print("TOTAL %d" % total)
PY
)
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
