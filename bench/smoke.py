#!/usr/bin/env python3
"""Runs one benchmark once, at its smallest size, as a test.

smoke.py BINARY [FILTER] runs a Google Benchmark binary over the cases FILTER selects (a regular
expression; all cases without one) with the shortest measuring time, QOR_BENCH_SMOKE set, and fails
when the process fails, when no case ran, or when any case reported an error (a benchmark reports
wrong output that way).
smoke.py --plain BINARY [ARG...] runs a benchmark of its own making and fails when it fails.
"""
import json
import os
import subprocess
import sys
import tempfile


def main(argv):
    env = dict(os.environ)
    env.setdefault("QT_QPA_PLATFORM", "offscreen")
    # benchmarks check what they would leave out of a timed run
    env["QOR_BENCH_SMOKE"] = "1"
    if argv[1] == "--plain":
        done = subprocess.run(argv[2:], env=env)
        return done.returncode
    binary = argv[1]
    with tempfile.TemporaryDirectory() as tmp:
        out = os.path.join(tmp, "result.json")
        command = [binary, "--benchmark_min_time=0.0001", "--benchmark_out_format=json",
                   "--benchmark_out=" + out]
        if len(argv) > 2:
            command.append("--benchmark_filter=" + argv[2])
        done = subprocess.run(command, env=env, cwd=tmp)
        if done.returncode != 0:
            print(f"smoke: {binary} exited with {done.returncode}")
            return 1
        try:
            with open(out, encoding="utf-8") as f:
                runs = json.load(f).get("benchmarks", [])
        except (OSError, ValueError) as e:
            print(f"smoke: no result from {binary}: {e}")
            return 1
    if not runs:
        print(f"smoke: {binary} ran no case")
        return 1
    failed = [r for r in runs if r.get("error_occurred")]
    for r in failed:
        print(f"smoke: {r.get('name')}: {r.get('error_message')}")
    print(f"smoke: {len(runs)} cases, {len(failed)} wrong")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
