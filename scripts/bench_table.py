"""Prints Google Benchmark JSON results as one table: min, median and max
over the repetitions of each benchmark, and its median's ratio to the median
of the first benchmark of its family (the same name before the first '/' or
before an _Ours/_Bullet side), all from the same run. Counters a benchmark
reports in milliseconds (a voyage's frame times, say) get rows of their own."""
import json
import re
import statistics
import sys
from collections import OrderedDict


def family(name):
    return re.sub(r"_(Ours|Bullet)$", "", name.split("/")[0])


def rows(path):
    with open(path) as f:
        runs = json.load(f)["benchmarks"]
    figures = OrderedDict()
    # In the order the benchmarks were declared, not the shuffled order they ran in.
    runs = sorted(runs, key=lambda r: (r.get("family_index", 0), r.get("per_family_instance_index", 0)))
    for run in runs:
        if run.get("run_type") != "iteration" or run.get("error_occurred"):
            continue
        name = run["run_name"]
        label = run.get("label", "")
        unit = run.get("time_unit", "ns")
        figures.setdefault((name, "", label, unit), []).append(run["real_time"])
        for key, value in run.items():
            if key.endswith("_ms") and isinstance(value, (int, float)):
                figures.setdefault((name, key[:-3], label, "ms"), []).append(value)
    return figures


def show(value):
    return f"{value:.4g}"


def main(paths):
    print("| benchmark | label | unit | min | median | max | ratio |")
    print("|---|---|---|---|---|---|---|")
    for path in paths:
        firsts = {}
        for (name, counter, label, unit), values in rows(path).items():
            median = statistics.median(values)
            first = firsts.setdefault((family(name), counter, unit), median)
            ratio = median / first if first else float("nan")
            shown = f"{name} ({counter})" if counter else name
            print(f"| {shown} | {label} | {unit} | {show(min(values))} | {show(median)} | {show(max(values))} | {ratio:.2f} |")


if __name__ == "__main__":
    main(sys.argv[1:])
