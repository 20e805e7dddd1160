# Wall time of the phases of a test run, so a CI log shows where its time goes.
# Sourced by scripts/test.sh and scripts/sanitize.sh: phase_begin NAME starts a
# phase, phase_end [WHAT] prints its time and what it did (build steps, test
# cases) and adds them to $VELMARIS_PHASE_LOG (when set); phase_summary prints
# the sum of each phase in the order first begun.
phase_begin() {
  phase_name=$1
  phase_started=$(date +%s)
}

phase_end() {
  local seconds=$(($(date +%s) - phase_started)) what=${1:-}
  printf 'Phase %s: %dm %02ds%s\n' "$phase_name" $((seconds / 60)) $((seconds % 60)) "${what:+ ($what)}"
  [ -z "${VELMARIS_PHASE_LOG:-}" ] || printf '%s\t%d\t%s\n' "$phase_name" "$seconds" "$what" >>"$VELMARIS_PHASE_LOG"
}

# build_steps LOG: what a build whose output is LOG did, as "N build steps".
build_steps() {
  local steps
  steps=$(grep -oE '^\[[0-9]+/[0-9]+\]' "$1" | tail -n 1 | tr -d '[' | cut -d/ -f1)
  echo "${steps:-0} build steps"
}

phase_summary() {
  [ -s "${VELMARIS_PHASE_LOG:-}" ] || return 0
  echo "Wall time of each phase:"
  awk -F'\t' '!($1 in total) { order[++n] = $1 } { total[$1] += $2; all += $2 }
    $3 != "" { what[$1] = what[$1] (what[$1] == "" ? "" : ", ") $3 }
    END {
      for (i = 1; i <= n; i++)
        printf "  %-16s %4dm %02ds  %s\n", order[i], total[order[i]] / 60, total[order[i]] % 60, what[order[i]]
      printf "  %-16s %4dm %02ds\n", "total", all / 60, all % 60
    }' "$VELMARIS_PHASE_LOG"
}
