#!/usr/bin/env bash
# "Copy to Clipboard" puts the set on the X clipboard as plain text without clearing it first: a
# picture that another program had put there is still offered beside the text.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

GENERATE=(2340 1425 2280 375) # Command1 "Generate!"
COPY=(60 1425 2280 375)       # Command13 "Copy to Clipboard"

start_program
main="$(wait_window Pickory)"
sleep 0.5
click_control "$main" "${GENERATE[@]}"
results="$PICKORY_DIR/Results.txt"
wait_until 5 test -f "$results" || fail "no Results.txt after Generate!"
line="$(tail -n1 "$results" | tr -d '\r')"

# Another program puts a picture on the clipboard.
picture="$PICKORY_DIR/menu_icon.png"
xclip -selection clipboard -t image/png -i "$picture" &
offers_picture() { xclip -o -selection clipboard -t TARGETS 2>/dev/null | grep -qx image/png; }
wait_until 5 offers_picture || fail "xclip did not put the picture on the clipboard"

click_control "$main" "${COPY[@]}"
has_line() { [[ "$(xclip -o -selection clipboard 2>/dev/null)" == "$line" ]]; }
wait_until 5 has_line || fail "the clipboard holds '$(xclip -o -selection clipboard 2>/dev/null)', expected '$line'"
offers_picture || fail "the picture is gone from the clipboard: $(xclip -o -selection clipboard -t TARGETS | tr '\n' ' ')"
cmp -s <(xclip -o -selection clipboard -t image/png) "$picture" || fail "the clipboard's picture is not the one put there"
echo "ok: the clipboard holds '$line' and still the picture"
