#!/usr/bin/env python3
"""One table of the benchmarks' JSON files (scripts/bench.sh): each program
case beside its floor from the same run, the ratio and the goal.

A floor is named for what it does (_Raw…, _SetBased, _BulkInsert, …Floor,
BM_Raw…, BM_Bare…); a program case takes the floor named after it (its own
name and the floor's ending first: BM_Save_Raw for BM_Save, not the
BM_Save_Pg_Raw of the case BM_Save_Pg; of several sizes, the floor of the
case's own arguments: BM_Save_Raw/1000 for BM_Save/1000), else the next
floor run after it, else the last one run before it. With repetitions the median is used. A
case that stopped with an error shows its message.
"""
import json
import re
import sys

FLOOR_ENDING = re.compile(
    r"(_Raw\w*|_SetBased|_BulkInsert|_SetFloor|Floor|_AllDaysWritten|_GroupedQuery"
    r"|_FilterRead|_InsertsOnly)$"
)
FLOOR = re.compile(FLOOR_ENDING.pattern + r"|^BM_(Raw|Bare|Floor)")
UNITS = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}


def goal(name, executable):
    if "Planning" in name or "TotalRun" in name:
        return 2.0
    if "Login" in name or "Startup" in name or executable == "bench_startup":
        return 1.5
    return 3.0


def base(name):
    return name.split("/")[0]


def args(name):
    """A case's arguments (BM_X/1000/repairs:1), without the run's settings."""
    settings = ("iterations:", "repeats:", "min_time:", "real_time", "process_time", "threads:")
    return [part for part in name.split("/")[1:] if not part.startswith(settings)]


def sized(candidates, runs, name):
    """The candidates in order, the floor run with the case's own arguments first."""
    same = [j for j in candidates if args(runs[j]["name"]) == args(name)]
    return same + [j for j in candidates if j not in same]


def cases(path):
    with open(path, encoding="utf-8") as f:
        data = json.load(f)
    runs = data.get("benchmarks", [])
    medians = {r["run_name"] for r in runs if r.get("aggregate_name") == "median"}
    chosen = []
    for r in runs:
        if r.get("run_type") == "aggregate":
            if r.get("aggregate_name") != "median":
                continue
        elif r.get("run_name", r["name"]) in medians:
            continue
        chosen.append(r)
    return chosen


def ms(run):
    return run["real_time"] * UNITS.get(run.get("time_unit", "ns"), 1e-6)


def main(paths):
    rows = []
    for path in paths:
        executable = re.sub(r"\.json$", "", path.rsplit("/", 1)[-1])
        try:
            runs = cases(path)
        except (OSError, ValueError) as error:
            rows.append((executable, "(no results)", str(error), "", "", ""))
            continue
        floors = [i for i, r in enumerate(runs) if FLOOR.search(base(r.get("run_name", r["name"])))]
        programs = {base(r.get("run_name", r["name"])) for i, r in enumerate(runs) if i not in floors}
        # A floor named after another program case (BM_Save_Pg_Raw) is that case's.
        owner = {j: FLOOR_ENDING.sub("", base(runs[j]["name"])) for j in floors}
        free = [j for j in floors if owner[j] not in programs]
        for i, run in enumerate(runs):
            if i in floors:
                continue
            name = run.get("run_name", run["name"])
            label = f"{executable} {name}"
            if run.get("error_occurred"):
                rows.append((label, "error: " + run.get("error_message", ""), "", "", "", ""))
                continue
            own = sized([j for j in floors if owner[j] == base(name)], runs, name)
            named = sized([j for j in free if base(runs[j]["name"]).startswith(base(name))], runs, name)
            after = [j for j in free if j > i]
            before = [j for j in free if j < i]
            pick = (
                own[0] if own else named[0] if named else after[0] if after else before[-1] if before else None
            )
            target = goal(name, executable)
            if pick is None or runs[pick].get("error_occurred"):
                reason = "no floor" if pick is None else "floor: " + runs[pick].get("error_message", "")
                rows.append((label, f"{ms(run):.3f} ms", reason, "", f"≤ {target:g}×", ""))
                continue
            floor = runs[pick]
            ratio = ms(run) / ms(floor) if ms(floor) > 0 else float("inf")
            rows.append(
                (
                    label,
                    f"{ms(run):.3f} ms",
                    f"{ms(floor):.3f} ms ({floor['name']})",
                    f"{ratio:.2f}×",
                    f"≤ {target:g}×",
                    "met" if ratio <= target else "NOT met",
                )
            )
    print("| Case | Program | Floor (same run) | Ratio | Goal | |")
    print("|---|---|---|---|---|---|")
    for row in rows:
        print("| " + " | ".join(row) + " |")


if __name__ == "__main__":
    main(sys.argv[1:])
