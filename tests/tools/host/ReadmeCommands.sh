#!/usr/bin/env bash
# Runs the test host's commands as the README shows them, in a folder of their own with a WAV file for in.wav. The
# editor in a window is left out: it stays open until a user closes it.
#
#   ReadmeCommands.sh README
set -euo pipefail
readme=$(realpath "$1")
root=$(dirname "$readme")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
sox -n -r 44100 -c 2 -b 16 in.wav synth 1 pinknoise vol 0.5

ran=0
while IFS= read -r line; do
    command=${line#    }
    command=${command%%  *}  # what follows two spaces explains it
    case $command in
    "scripts/host edit "*) continue ;;
    esac
    echo "$ $command"
    eval "\"\$root/\"$command" >output.txt 2>&1 || {
        cat output.txt
        echo "FAILED: $command"
        exit 1
    }
    ran=$((ran + 1))
done < <(grep -E '^    scripts/host( |$)' "$readme")

[ "$ran" -ge 3 ] || {
    echo "FAILED: the README shows only $ran commands of the test host"
    exit 1
}
for made in out.wav delay.png; do
    [ -s "$made" ] || {
        echo "FAILED: $made was not made"
        exit 1
    }
done
