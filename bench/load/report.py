#!/usr/bin/env python3
"""Summarises the load test's session outputs (bench/load/run.sh)."""
import argparse
import glob
import os
import statistics


def percentile(values, p):
    ordered = sorted(values)
    if not ordered:
        return float("nan")
    k = (len(ordered) - 1) * p / 100.0
    low = int(k)
    high = min(low + 1, len(ordered) - 1)
    return ordered[low] + (ordered[high] - ordered[low]) * (k - low)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("work")
    parser.add_argument("--wall", type=float, required=True)
    parser.add_argument("--cpu-seconds", type=float, required=True)
    parser.add_argument("--cores", type=int, required=True)
    parser.add_argument("--failed-processes", type=int, default=0)
    parser.add_argument("--lock-log-waits", type=int, default=0)
    parser.add_argument("--deadlocks", type=int, default=0)
    args = parser.parse_args()

    times = {}
    errors = {}
    samples = {}
    memory = []
    for path in sorted(glob.glob(os.path.join(args.work, "*.out"))):
        desktop = os.path.basename(path).startswith("desktop-")
        with open(path, encoding="utf-8") as out:
            for line in out:
                parts = line.rstrip("\n").split(" ", 2)
                if parts[0] == "error":
                    errors[parts[1]] = errors.get(parts[1], 0) + 1
                    samples.setdefault(parts[1], parts[2] if len(parts) > 2 else "")
                elif parts[0] == "memory_kib":
                    if desktop:
                        memory.append(int(parts[1]))
                elif len(parts) == 2:
                    times.setdefault(parts[0], []).append(float(parts[1]))

    print(f"{'action':<16}{'count':>8}{'p50 ms':>10}{'p95 ms':>10}{'p99 ms':>10}{'max ms':>10}{'errors':>8}")
    for action in sorted(set(times) | set(errors)):
        values = times.get(action, [])
        print(f"{action:<16}{len(values):>8}{percentile(values, 50):>10.1f}{percentile(values, 95):>10.1f}"
              f"{percentile(values, 99):>10.1f}{(max(values) if values else float('nan')):>10.1f}"
              f"{errors.get(action, 0):>8}")
    for action, text in samples.items():
        print(f"first error of {action}: {text[:200]}")
    print(f"session processes that failed: {args.failed_processes}")
    print(f"database server CPU: {args.cpu_seconds:.1f} s in {args.wall:.1f} s "
          f"= {100.0 * args.cpu_seconds / args.wall / args.cores:.1f} % of {args.cores} cores")
    waits = []
    lockwaits = os.path.join(args.work, "lockwaits")
    if os.path.exists(lockwaits):
        with open(lockwaits, encoding="utf-8") as f:
            waits = [int(line) for line in f if line.strip().isdigit()]
    if waits:
        print(f"sessions waiting for a lock (sampled each second): mean {statistics.mean(waits):.2f}, "
              f"max {max(waits)}; waits over 100 ms logged: {args.lock_log_waits}; deadlocks: {args.deadlocks}")
    if memory:
        print(f"peak memory per desktop process: mean {statistics.mean(memory) / 1024:.0f} MiB, "
              f"max {max(memory) / 1024:.0f} MiB ({len(memory)} desktops)")


if __name__ == "__main__":
    main()
