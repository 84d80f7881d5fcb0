#!/usr/bin/env bash
# The program in a folder whose name is not valid UTF-8 and holds blanks, quotes and "$(...)",
# with FIFOs in place of a wave file and a picture, a garbage picture and a missing one: it shows
# its window, keeps its sets in that folder (never at the root), and a FIFO in place of the
# results file is reported in a box while the program goes on.
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"

GENERATE=(2340 1425 2280 375)       # Command1 "Generate!"
VIEW_SAVED_FILE=(90 3405 1500 285)  # Command14 "View Saved File"

# The program's folder, made by hand instead of start_program: the cleanup removes PICKORY_DIR.
PICKORY_DIR="$(mktemp -d "${TMPDIR:-/tmp}/pickory-e2e.XXXXXX")"
dir="$PICKORY_DIR/"$'caf\xe9'' $(touch pwned) "x"'
mkdir "$dir"
find "$PICKORY_STAGE_DIR" -maxdepth 1 -type f -exec cp -p {} "$dir/" \;
rm -f "$dir/click.wav" "$dir/menu_icon.png" "$dir/form1_background.png"
mkfifo "$dir/click.wav" "$dir/menu_icon.png"
echo "not a picture" >"$dir/title_panel.png"
put_user_information "$dir"
root_results_before=0
[[ -e /Results.txt ]] && root_results_before=1
export XDG_RUNTIME_DIR="$PICKORY_DIR/.runtime"
mkdir -m 0700 -p "$XDG_RUNTIME_DIR"
(cd "$PICKORY_DIR" && SDL_AUDIODRIVER=dummy QT_QPA_PLATFORM=xcb exec "$dir/pickory") >"$PICKORY_DIR/.program.log" 2>&1 &
PICKORY_PID=$!

main="$(wait_handover)"
sleep 0.5
screenshot shown >/dev/null

click_control "$main" "${GENERATE[@]}"
results="$dir/Results.txt"
kept() { [[ -f $results ]] && (($(wc -l <"$results") >= 5)); }
wait_until 5 kept || fail "no set in the program's own folder after Generate! ($(ls -b "$PICKORY_DIR"))"
line="$(sed -n 5p "$results" | tr -d '\r')"
[[ $line =~ ^[0-9]+( - [0-9]+){6}$ ]] || fail "the fifth line of Results.txt is no set: '$line'"
((root_results_before == 1)) || [[ ! -e /Results.txt ]] || fail "the program wrote /Results.txt"
[[ ! -e $PICKORY_DIR/pwned && ! -e $dir/pwned ]] || fail "the folder's name was run as a command"
program_running || fail "the program ended"

# "View Saved File" opens the viewer on the file of that folder, its path passed as it stands.
click_control "$main" "${VIEW_SAVED_FILE[@]}"
viewer="$(wait_window Results.txt)"
viewer_pid="$(xdotool getwindowpid "$viewer")"
stop_at_exit "$viewer_pid"
[[ "$(tr '\0' '\n' <"/proc/$viewer_pid/cmdline")" == "$dir/pickory-viewer"$'\n'"$results" ]] ||
  fail "the viewer was started as: $(tr '\0' ' ' <"/proc/$viewer_pid/cmdline" | od -c | head -n 3)"
box="$(wait_new_window "$main $viewer" 5)"
[[ "$(xdotool getwindowname "$box")" == Pickory ]] || fail "after the viewer a box titled '$(xdotool getwindowname "$box")'"
sleep 0.3
screenshot viewer >/dev/null
answer_box "$box" Return
kill -TERM "$viewer_pid" 2>/dev/null || true
# The main window was hidden and shown again on the way (the list window's first load).
main="$(wait_window Pickory)"
wait_until 5 is_mapped "$main" || fail "no main window after the viewer"

# A FIFO in place of the results file: a box, and the program goes on.
rm -f "$results"
mkfifo "$results"
click_control "$main" "${GENERATE[@]}"
box="$(wait_new_window "$main" 5)"
[[ "$(xdotool getwindowname "$box")" == Pickory ]] || fail "the box is titled '$(xdotool getwindowname "$box")'"
screenshot fifo-box >/dev/null
answer_box "$box" Return
program_running || fail "the program ended after the box"
[[ -p $results ]] || fail "the FIFO was replaced"
rm -f "$results"
click_control "$main" "${GENERATE[@]}"
wait_until 5 kept || fail "no set after the FIFO went away"
echo "ok: kept '$line' in a folder named $(printf '%q' "${dir##*/}"); FIFOs refused without blocking"
