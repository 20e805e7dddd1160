# Sourced by the tests of scripts/setup.sh: the project's folder (the test's
# first argument), a work folder removed at the end, a folder for the
# stand-in tools and the file where they note their calls.
set -euo pipefail
root=$1
# The caller's own build settings (the README offers them for the test command)
# would change what the scripts under test do; each test sets what it tests.
unset VELMARIS_JOBS VELMARIS_LINK_JOBS VELMARIS_BUILD_DIR
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bin="$work/bin"
mkdir -p "$bin"
log="$work/calls"
