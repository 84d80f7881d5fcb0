#!/usr/bin/env bash
# Where the ticket list opens when its first use comes while the restore icon is the active
# window ("H" before anything else loads the list, hidden): centred on the main window and
# within the screen, then and every later time it is opened.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

HIDE=(3585 30 210 255)       # Form1.Label27 "H": 3600,30 in the title panel, which lies at -15,0
LISTING=(1755 3885 2865 240) # Form1.Command9 "View Virtual Listing of Numbers"
GO_BACK=(165 3915 975 375)   # Form4.Command1 "Go Back"
LIST_W=5895 LIST_H=4875      # Form4's outer size in twips

start_program
main="$(wait_window Pickory)"
sleep 0.5
window_geometry "$main"
main_x=$WIN_X main_y=$WIN_Y main_w=$WIN_W main_h=$WIN_H
read -r screen_w screen_h <<<"$(xdpyinfo | sed -nE 's/^ *dimensions: *([0-9]+)x([0-9]+) pixels.*/\1 \2/p' | head -n1)"

click_control "$main" "${HIDE[@]}"
wait_until 5 is_unmapped "$main" || fail "\"H\" left the main window shown"
icon="$(wait_window Double-Click)"
sleep 0.3

# Back through a double-click on the icon.
double_click_restore_icon "$icon" "$main"
sleep 0.3

# list_placed ID: the list stands centred on the main window (within 2 pixels) and on the screen.
list_placed() {
  window_geometry "$1"
  local want_x=$((main_x + (main_w - $(px "$LIST_W")) / 2)) want_y=$((main_y + (main_h - $(px "$LIST_H")) / 2))
  ((WIN_X >= 0 && WIN_Y >= 0 && WIN_X + WIN_W <= screen_w && WIN_Y + WIN_H <= screen_h)) || return 1
  ((WIN_X >= want_x - 2 && WIN_X <= want_x + 2 && WIN_Y >= want_y - 2 && WIN_Y <= want_y + 2))
}

for round in 1 2; do
  click_control "$main" "${LISTING[@]}"
  list="$(wait_new_window "$main")"
  sleep 0.3
  screenshot "opened-$round" >/dev/null
  list_placed "$list" ||
    fail "opening $round: the list is at $WIN_X,$WIN_Y ${WIN_W}x$WIN_H; the main window at $main_x,$main_y ${main_w}x$main_h, the screen ${screen_w}x$screen_h"
  click_control "$list" "${GO_BACK[@]}"
  wait_until 5 is_unmapped "$list" || fail "\"Go Back\" left the list shown"
  wait_until 5 is_mapped "$main" || fail "\"Go Back\" did not bring the main window back"
  sleep 0.3
done
note "the list opened centred on the main window, twice"
