# Shared by the scripts: where things are, and how to talk to the user.
set -euo pipefail

ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
DEPS=$ROOT/build/deps

step() { printf '\n==> %s\n' "$*"; }

fail() {
    printf '\nFAILED: %s\n' "$*" >&2
    exit 1
}

# quietly WHAT COMMAND...: shows the command's output only when it fails.
quietly() {
    local what=$1 output
    shift
    output=$("$@" 2>&1 </dev/null) || {
        printf '%s\n' "$output" | tail -n 60 >&2
        fail "$what"
    }
}
