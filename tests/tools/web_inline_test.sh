#!/usr/bin/env bash
# The page's build step that writes the page with its scripts and style beside it, and
# the single file with them written in: both come out whole, the page's script its parts
# joined in their order in one block, and a script or style that would break the single
# file's parsing is refused with its reason and no file written.
set -euo pipefail
inline="$1/src/web/web_inline.py"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "web_inline_test: $*" >&2; exit 1; }

printf '<html><head>\n<meta http-equiv="Content-Security-Policy" content="script-src '"'self'"'">\n<link rel="stylesheet" href="page.css">\n<link rel="preload" href="kite.wasm">\n</head><body>\n<script src="page.js"></script>\n<script src="kite.js"></script>\n</body></html>\n' >"$work/index.html"
printf 'p { color: red; }\n' >"$work/page.css"
printf 'const page = 1;\n' >"$work/page_one.js"
printf 'const part = 2;\n' >"$work/page_two.js"
parts=--page-script=page_one.js,page_two.js
printf 'var createKite = 2;\n' >"$work/kite.js"
printf '\0asm' >"$work/kite.wasm"

site="$work/site"
mkdir "$site"
/usr/bin/python3 "$inline" "$parts" "$site/index.html" "$work"
for file in page.css kite.js; do
  cmp -s "$work/$file" "$site/$file" || fail "$file is not beside the page as it is"
done
grep -q '<script src="page.js"></script>' "$site/index.html" && grep -q 'href="page.css"' "$site/index.html" ||
  fail "the page does not load its script and style as files"
script=$(head -n 9 "$site/page.js" | tr '\n' '|')
[ "$script" = "'use strict';|{|// page_one.js|const page = 1;||// page_two.js|const part = 2;||}|" ] ||
  fail "the page's script is not its parts in order in one block: $script"
grep -q 'rel="preload"' "$site/index.html" || fail "the page lost its early fetch of kite.wasm"
[ "$(head -c 3 "$site/index.html" | od -An -tx1 | tr -d ' ')" = efbbbf ] ||
  fail "the page does not begin with its encoding's byte order mark"
/usr/bin/python3 "$inline" --single-file "$parts" "$work/one.html" "$work"
grep -q 'p { color: red; }' "$work/one.html" || fail "the single file's style is not written in"
grep -q 'const page = 1;' "$work/one.html" && grep -q 'var createKite = 2;' "$work/one.html" ||
  fail "the single file's scripts are not written in"
grep -q 'Content-Security-Policy' "$work/one.html" && fail "the single file keeps a policy that refuses its scripts"
grep -q 'id="kite-wasm"' "$work/one.html" || fail "the single file has no kite.wasm"
grep -q 'rel="preload"' "$work/one.html" && fail "the single file still fetches kite.wasm"

good_js=$(cat "$work/kite.js") good_css=$(cat "$work/page.css")
good_part=$(cat "$work/page_two.js")
for case in 'kite.js:x = "</script>";' 'kite.js:x = "</SCRIPT";' 'kite.js:x = "<!--";' \
    'page_two.js:x = "</script>";' 'page.css:p::after { content: "</style>"; }'; do
  file=${case%%:*} bad=${case#*:}
  printf '%s\n' "$good_js" >"$work/kite.js"
  printf '%s\n' "$good_part" >"$work/page_two.js"
  printf '%s\n' "$good_css" >"$work/page.css"
  printf '%s\n' "$bad" >"$work/$file"
  rm -f "$work/bad.html"
  if /usr/bin/python3 "$inline" --single-file "$parts" "$work/bad.html" "$work" 2>"$work/err"; then
    fail "a $file holding $bad was written in"
  fi
  grep -q 'cannot be written in' "$work/err" || fail "no reason given for $bad: $(cat "$work/err")"
  [ ! -e "$work/bad.html" ] && [ ! -e "$work/bad.html.new" ] || fail "a file was left for $bad"
done
echo "web_inline_test: the page with its files and the single file whole, the page's script its parts in order, 4 breaking scripts and a breaking style refused"
