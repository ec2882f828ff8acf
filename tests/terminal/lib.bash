# Helpers for the tests that drive the real program in tmux.
# Each test script is run as: bash SCRIPT ZARN_BINARY DATA_DIR
# and exits 0 (pass), 1 (fail) or 77 (skipped: no tmux).

ZARN_BIN=${1:?zarn binary}
ZARN_DATA=${2:?data directory}

if ! command -v tmux >/dev/null 2>&1; then
  echo "SKIP: tmux is not installed; terminal tests need it"
  exit 77
fi

WORK=$(mktemp -d)
SOCK="$WORK/tmux.sock"
SESSION=zarn
export TERM=xterm-256color
export LANG=C.UTF-8 LC_ALL=C.UTF-8

cleanup() {
  tmux -S "$SOCK" kill-server >/dev/null 2>&1 || true
  rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  echo "---- screen ----"
  screen_text || true
  exit 1
}

# Starts a shell in an 80 x ROWS pane; the program is then typed into it, so
# the shell shows whether the terminal came back.
start_shell() {
  local rows=${1:-25}
  tmux -S "$SOCK" -f /dev/null new-session -d -s "$SESSION" -x 80 -y "$rows" "bash --norc --noprofile"
  tmux -S "$SOCK" set-option -g extended-keys on >/dev/null 2>&1 || true
  tmux -S "$SOCK" set-option -s escape-time 0 >/dev/null 2>&1 || true
  tmux -S "$SOCK" send-keys -t "$SESSION" "PS1='$ '; stty -a > $WORK/stty.before; clear" Enter
  sleep 0.3
}

run_zarn() {
  tmux -S "$SOCK" send-keys -t "$SESSION" "clear; $ZARN_BIN --data $WORK/data $*; echo EXIT=\$?; stty -a > $WORK/stty.after" Enter
}

copy_data() {
  mkdir -p "$WORK/data"
  cp "$ZARN_DATA"/* "$WORK/data/"
}

keys() { tmux -S "$SOCK" send-keys -t "$SESSION" "$@"; }

screen_text() { tmux -S "$SOCK" capture-pane -p -t "$SESSION"; }

# Waits up to 5 seconds for a text to appear on the screen.
wait_for() {
  local text=$1 i
  for i in $(seq 1 50); do
    if screen_text | grep -qF -- "$text"; then return 0; fi
    sleep 0.1
  done
  fail "did not see '$text'"
}

wait_gone() {
  local text=$1 i
  for i in $(seq 1 50); do
    if ! screen_text | grep -qF -- "$text"; then return 0; fi
    sleep 0.1
  done
  fail "'$text' did not go away"
}

# After the program ended: the exit line is shown and the terminal settings
# are what they were before it started.
expect_restored() {
  wait_for "EXIT=$1"
  local i
  for i in $(seq 1 30); do [ -s "$WORK/stty.after" ] && break; sleep 0.1; done
  diff "$WORK/stty.before" "$WORK/stty.after" || fail "terminal settings not restored"
}
