#!/usr/bin/env python3
"""Says what one CTest run of the suite ran (scripts/suite.sh).

test-summary.py JUNIT-XML RECORD-DIR COUNTS-FILE: JUNIT-XML is CTest's report of
its tests (processes), RECORD-DIR holds what cmake/run-test-shard.sh recorded of
the GoogleTest cases each ran. Prints the number of cases and processes, the
failed cases and the ten slowest cases; writes "cases<TAB>processes" to
COUNTS-FILE for the phase's line.
"""
import pathlib
import re
import sys
import xml.etree.ElementTree as ElementTree


def file_name(test):
    """The name cmake/run-test-shard.sh gives the record of a test."""
    return re.sub(r"[^A-Za-z0-9_.-]", "_", test)


def main(junit, record_dir, counts_file):
    processes = []
    if pathlib.Path(junit).exists():
        for case in ElementTree.parse(junit).getroot().iter("testcase"):
            if case.get("status") == "notrun" and case.find("skipped") is not None:
                continue
            failed = case.find("failure") is not None or case.find("error") is not None
            processes.append((case.get("name"), float(case.get("time") or 0), failed))
    records = {}
    failed_cases = []
    folder = pathlib.Path(record_dir)
    if folder.is_dir():
        for path in sorted(folder.glob("*.cases")):
            records[path.stem] = [
                line.split("\t") for line in path.read_text().splitlines() if line.count("\t") == 2
            ]
        for path in sorted(folder.glob("*.failed")):
            failed_cases += path.read_text().split()
    cases = [(int(ms) / 1000, result, name) for lines in records.values() for ms, result, name in lines]
    # Tests that are no GoogleTest cases (scripts, the programs' options) count as one case each.
    others = [p for p in processes if file_name(p[0]) not in records]
    skipped = sum(1 for _, result, _ in cases if result == "SKIPPED")
    total = len(cases) + len(others)
    print(f"Test cases run: {total} ({skipped} skipped) in {len(processes)} processes")
    failed_cases += [name for name, _, failed in others if failed]
    failed_shards = [name for name, _, failed in processes if failed]
    if failed_shards or failed_cases:
        print("Failed:")
        for name in failed_cases or failed_shards:
            print(f"  {name}")
    print("Slowest ten test cases:")
    slowest = sorted(cases + [(seconds, "", name) for name, seconds, _ in others], reverse=True)
    for seconds, _, name in slowest[:10]:
        print(f"  {seconds:8.2f} s  {name}")
    with open(counts_file, "w") as counts:
        counts.write(f"{total}\t{len(processes)}\n")


if __name__ == "__main__":
    main(*sys.argv[1:4])
