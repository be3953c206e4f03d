#!/usr/bin/env bash
# The review tool against its two stand-ins: the content network serves the
# built bundles and the review service its fixture users and sessions.
#   bash scripts/reviewtool.sh            a demo script, screenshots in run/
#   bash scripts/reviewtool.sh --window   the tool in a window (needs a display)
# Further arguments go to bikeloft-reviewtool. BIKELOFT_BUILD picks the build
# folder (build/test by default).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${BIKELOFT_BUILD:-$ROOT/build/test}"
RUN="${BIKELOFT_RUN_OUT:-$ROOT/run}"

if [ ! -d "$BUILD" ]; then
  cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBIKELOFT_TESTS=OFF -DBIKELOFT_BENCH=OFF
fi
# Generating the bundles empties their folder: the served feed tree that the
# other programs' tests read beside them is laid out again after it.
cmake --build "$BUILD" --target bikeloft-reviewtool reviewstub contentstub democontent_bundles contentstub_served_tree

mkdir -p "$RUN"
# shellcheck source=scripts/start-stub.sh
source "$ROOT/scripts/start-stub.sh"
trap stop_stubs EXIT

start_stub CONTENT_PORT "$RUN/contentstub.log" "$BUILD/tools/contentstub/contentstub" \
  --root "$BUILD/content/assetbundles" --port 0
start_stub REVIEW_PORT "$RUN/reviewstub.log" "$BUILD/tools/reviewstub/reviewstub" --port 0 \
  --record "$RUN/review-requests.jsonl"

TOOL=("$BUILD/apps/bikeloft-reviewtool/bikeloft-reviewtool" --data-dir "$RUN/reviewtool-data"
  --assets-url "http://127.0.0.1:$CONTENT_PORT/" --fallback-feeds --review-url "http://127.0.0.1:$REVIEW_PORT/")

if [ "${1:-}" = "--window" ]; then
  "${TOOL[@]}" "$@"
  exit 0
fi

SCRIPT="$RUN/review-demo.txt"
# Signs in through the form as the stand-in's admin, shows the session list,
# the range session's first three items (one showroom each), rejects the third
# with a comment, and opens the history of the fifth with its screenshot.
cat > "$SCRIPT" <<STEPS
until login 60
frames 30
screenshot $RUN/review-login.png
type UI/LoginView/Panel/InputEmail admin@bikeloft.com
type UI/LoginView/Panel/InputPassword admin-pass
click UI/LoginView/Panel/LoginButton
until running/sessions 120
settle
frames 30
screenshot $RUN/review-sessions.png
dump $RUN/review-sessions.json
click UI/SessionOverviewView/ItemsScroll/ItemsContainer/SessionListItem-s-range
until running/review 10
frames 120
screenshot $RUN/review-item-1.png
click UI/SessionItemNavigationPanel/Navigation/RightButton
frames 120
screenshot $RUN/review-item-2.png
click UI/SessionItemNavigationPanel/Navigation/RightButton
frames 120
screenshot $RUN/review-item-3.png
click UI/SessionItemStatusPanel/Buttons/RejectButton
frames 30
type UI/SessionItemFeedbackView/Panel/InputComment Seat too high
screenshot $RUN/review-feedback.png
click UI/SessionItemFeedbackView/Panel/SubmitButton
frames 30
click UI/SessionItemListPanel/List/ItemsScroll/ItemsContainer/SessionItem-i-range-5
frames 120
click UI/SessionItemListPanel/List/ItemsScroll/ItemsContainer/SessionItem-i-range-5/CommentsButton
frames 60
screenshot $RUN/review-history.png
quit
STEPS
# A stored login from an earlier run would skip the form.
rm -f "$RUN/reviewtool-data/configs/settings.json"
"${TOOL[@]}" --script "$SCRIPT" "$@"
echo "Screenshots: $RUN/review-login.png, $RUN/review-sessions.png, $RUN/review-item-1.png to -3.png, $RUN/review-feedback.png and $RUN/review-history.png (dump: $RUN/review-sessions.json; requests: $RUN/review-requests.jsonl)"
