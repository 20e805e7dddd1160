#!/usr/bin/env bash
# Takes the pictures of docs/ (main window, login dialog, database choice)
# from the widget tests, on a virtual X server. Not part of CI.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${VELMARIS_BUILD_DIR:-$root/build}"

bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh"
VELMARIS_SCREENSHOTS="$root/docs" QT_QPA_PLATFORM=xcb xvfb-run -a -s "-screen 0 1280x800x24" \
  "$build/tests/shell/shell_forms_tests" \
  --gtest_filter='Sqlite/TfrmMainTest.ShowsTheAreas*:DatabaseChoiceTest.*:Sqlite/LoginDialogTest.*'
