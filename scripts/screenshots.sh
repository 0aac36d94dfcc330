#!/usr/bin/env bash
# Grabs the windows in docs/ anew from the real program (offscreen) and renders a printed
# report page from a private CUPS scheduler: run after a change to what a window shows.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/build.sh build-test -DCMAKE_BUILD_TYPE=Debug
export QT_QPA_PLATFORM=offscreen
CORVANE_SCREENSHOTS="$(pwd)/docs" build-test/tests/corvane_ui_tests \
  --gtest_filter='ExamWindowScreenshotTest.*:ExamWindowStatementsTest.*:ResultWindowScreenshotTest.*:ResultWindowTest.TheRealQuestion*'
# The exam window again on a screen scaled by 2 (docs/exam-window-2x.png).
QT_SCALE_FACTOR=2 CORVANE_SCREENSHOTS="$(pwd)/docs" build-test/tests/corvane_ui_tests \
  --gtest_filter='ExamWindowScreenshotTest.*'
