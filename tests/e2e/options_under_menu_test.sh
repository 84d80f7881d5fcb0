#!/usr/bin/env bash
# The option buttons of the wide layout keep their looks while a popup menu that a right press
# opened is up: the menu changes nothing of the window beneath it.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

STATUS=(300 4250)          # the status bar at its left end: the menu opens clear of the options
LAYOUT=(4275 2820 345 540)  # Command5 ">>"
OPTIONS=(4905 2745 1785 540)  # Option3 and Option4, "128-bit Encryption" and "256-bit Encryption"

start_program
main="$(wait_window Pickory)"
sleep 0.5
click_control "$main" "${LAYOUT[@]}"
wide_w="$(px 6825)"
is_wide() { window_geometry "$main" && ((WIN_W == wide_w)); }
wait_until 5 is_wide || fail "\">>\" did not widen the window"
move_away
sleep 0.5
before="$(region_shot options-before "$main" "${OPTIONS[@]}")"

click_twips "$main" "${STATUS[@]}" 3
menu_shown() { [[ -n "$(popup_menus)" ]]; }
wait_until 5 menu_shown || fail "no popup menu after a right press on the status bar"
sleep 0.5
during="$(region_shot options-under-menu "$main" "${OPTIONS[@]}")"
screenshot menu-up >/dev/null
xdotool key Escape
differ="$(pixels_differ "$before" "$during")"
((differ == 0)) || fail "the option buttons changed while the menu was up: $differ pixels differ ($before, $during)"

echo "ok: the option buttons keep their looks under the menu"
