#!/usr/bin/env bash
# Builds and tests exactly what is staged, in a separate work tree beside the
# repository, so files still being written in this tree cannot hide a broken
# commit. Usage: scripts/check_staged.sh (then commit when it passes).
set -euo pipefail
repo=$(git rev-parse --show-toplevel)
check="$repo/../$(basename "$repo")-check"
git -C "$repo" worktree remove --force "$check" 2>/dev/null || rm -rf "$check"
git -C "$repo" worktree prune
git -C "$repo" worktree add -f --detach "$check" HEAD >/dev/null
git -C "$repo" diff --cached --binary > "$check.diff"
if [ -s "$check.diff" ]; then git -C "$check" apply --binary "$check.diff"; fi
if (cd "$check" && ./test.sh > "$check.log" 2>&1); then
  echo "staged change passes"
else
  echo "staged change FAILS; see $check.log"
  exit 1
fi
