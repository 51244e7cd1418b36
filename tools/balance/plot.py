#!/usr/bin/env python3
"""Draws what measure.py --out saved as an SVG: for each chapter, the enemies alive and the skill level over the
battle, as the median of the seeds of each stage of gear, with a mark where each lost battle ended.

    tools/balance/plot.py runs.jsonl docs/balance.svg
"""

import json
import statistics
import sys
from pathlib import Path

WIDTH, ROW, LEFT, TOP = 900, 190, 60, 30
COLOURS = {"new": "#e0573b", "still": "#9a9a9a", "earned": "#3b8ee0", "ahead": "#3bb06a"}
STEP = 10  # seconds


def medians(runs, key, end):
    points = []
    for second in range(0, end + 1, STEP):
        values = []
        for run in runs:
            seen = [sample[key] for sample in run["samples"] if sample["time"] <= second]
            if seen and run["samples"][-1]["time"] >= second:
                values.append(seen[-1])
        if len(values) * 2 >= len(runs):  # while half of the battles still run
            points.append((second, statistics.median(values)))
    return points


def main():
    runs = [json.loads(line) for line in Path(sys.argv[1]).read_text().splitlines() if line]
    chapters = sorted({(run["chapter"], run.get("trial", 0)) for run in runs})  # a chapter, or one of its trials
    stages = [stage for stage in COLOURS if any(run["stage"] == stage for run in runs)]
    height = TOP + ROW * len(chapters) + 30
    out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{WIDTH}" height="{height}" font-family="sans-serif" '
           f'font-size="12"><rect width="100%" height="100%" fill="#fff"/>']
    for x, stage in enumerate(stages):
        out.append(f'<rect x="{LEFT + 110 * x}" y="8" width="12" height="12" fill="{COLOURS[stage]}"/>'
                   f'<text x="{LEFT + 110 * x + 16}" y="18">{stage}</text>')
    out.append(f'<text x="{LEFT + 110 * len(stages)}" y="18">solid: enemies alive (left scale); dashed: skill level '
               f'(right scale); x: a lost battle</text>')

    for row, chapter in enumerate(chapters):
        mine = [run for run in runs if (run["chapter"], run.get("trial", 0)) == chapter]
        end = max(sample["time"] for run in mine for sample in run["samples"])
        end = int(end // 60 + 1) * 60
        peak = max(max(s["enemies"] for s in run["samples"]) for run in mine) or 1
        peak = int(peak // 100 + 1) * 100
        levels = 60
        top, bottom, right = TOP + ROW * row + 20, TOP + ROW * (row + 1) - 20, WIDTH - 50
        x_of = lambda second: LEFT + (right - LEFT) * second / end
        title = f"Chapter {chapter[0]}" + (f", trial {chapter[1]}" if chapter[1] else "")
        out.append(f'<text x="{LEFT}" y="{top - 6}" font-weight="bold">{title}</text>')
        out.append(f'<rect x="{LEFT}" y="{top}" width="{right - LEFT}" height="{bottom - top}" fill="none" '
                   f'stroke="#ccc"/>')
        for minute in range(0, end // 60 + 1):
            x = x_of(minute * 60)
            out.append(f'<line x1="{x:.0f}" y1="{top}" x2="{x:.0f}" y2="{bottom}" stroke="#eee"/>'
                       f'<text x="{x:.0f}" y="{bottom + 14}" text-anchor="middle">{minute}</text>')
        out.append(f'<text x="{LEFT - 6}" y="{top + 10}" text-anchor="end">{peak}</text>'
                   f'<text x="{LEFT - 6}" y="{bottom}" text-anchor="end">0</text>'
                   f'<text x="{right + 6}" y="{top + 10}">{levels}</text>')
        for stage in stages:
            group = [run for run in mine if run["stage"] == stage]
            if not group:
                continue
            for key, scale, dash in (("enemies", peak, ""), ("skillLevel", levels, ' stroke-dasharray="5 3"')):
                points = " ".join(f"{x_of(t):.1f},{bottom - (bottom - top) * min(v / scale, 1):.1f}"
                                  for t, v in medians(group, key, end))
                out.append(f'<polyline points="{points}" fill="none" stroke="{COLOURS[stage]}" stroke-width="1.5"'
                           f'{dash}/>')
            for run in group:
                last = run["samples"][-1] if run["samples"] else None
                if last and last["finish"] == "Lose":
                    x = x_of(last["time"])
                    out.append(f'<text x="{x:.0f}" y="{bottom - 4}" text-anchor="middle" '
                               f'fill="{COLOURS[stage]}">x</text>')
    out.append("</svg>")
    Path(sys.argv[2]).write_text("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
