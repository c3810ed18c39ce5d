#!/bin/sh
# A program's help in the layout the manual-page generator reads; with SAMPLE_NEW_COMMAND set it
# has one command more, as a program has after a command was added to it.
case "$1" in
--help)
    cat <<'HELP'
Usage: sample [--json] COMMAND

Sample tool 1.0: does two things (or three); for the test.

Commands:
  alpha       Counts the -x files.
  beta        Reads C:\windows\win.ini.
HELP
    [ -n "$SAMPLE_NEW_COMMAND" ] && echo "  gamma       Says hello."
    cat <<'HELP'

Global options:
  --json      Machine-readable output.
  --quiet     Less: no progress line,
              and nothing else.
HELP
    ;;
alpha)
    printf 'Usage: sample [--json] alpha [--deep] FOLDER\n\nCounts the -x files.\n\nOptions:\n  --deep               Also below the folder.\n'
    ;;
beta)
    printf 'Usage: sample [--json] beta\n\nReads C:\\windows\\win.ini.\n'
    ;;
gamma)
    printf 'Usage: sample [--json] gamma NAME\n\nSays hello.\n\nOptions:\n  --loud               In capitals.\n'
    ;;
*)
    exit 2
    ;;
esac
