#!/usr/bin/env python3
"""Writes the long balance tables from the curves in progression.py and the plans in chapters/.

With --check it writes nothing, and fails if a committed table differs from what it would write.
"""

import argparse
import json
import sys
from pathlib import Path

sys.dont_write_bytecode = True

import levels
import progression
from chapters import canal_bridge, dune_highway, frost_depot, mossy_park, scrapyard

ASSETS = Path(__file__).resolve().parents[2] / "assets"
FOLDER = "BalanceKit/BalanceSettings/Generated"
HEADER = "// Written by tools/balance/generate.py. Change the curves and plans there, and run it again.\n"
LONGEST_LINE = 420  # a wave, or one slot of an item level, stays on one line

CHAPTERS = [plan.CHAPTER for plan in (mossy_park, canal_bridge, scrapyard, dune_highway, frost_depot)]


def tables():
    files = {
        "_skill_points": progression.skill_points(),
        "_player_levels": progression.player_levels(),
        "_upgrades": progression.upgrades(),
        "_item_levels": progression.item_levels(),
        "_growth_fund": progression.growth_fund(),
        "_chapters": [],
        "_trials": [],
    }

    def add_level(table, name, row):
        files[name] = row
        files[table].append({"@include": f"{FOLDER}/{name}"})

    for number, chapter in enumerate(CHAPTERS, 1):
        add_level("_chapters", f"_chapter_{number}", levels.chapter_row(chapter))
        for step, twist in enumerate(chapter.trials, 1):
            add_level("_trials", f"_trial_{number}_{step}", levels.trial_row(chapter, number, twist, step))
    return files


def layout(value, indent=""):
    line = json.dumps(value)
    is_table = isinstance(value, list) and any(isinstance(row, dict) for row in value)
    if len(line) <= LONGEST_LINE and not is_table:
        return line
    inner = indent + "  "
    if isinstance(value, dict):
        parts, brackets = [f'"{key}": {layout(member, inner)}' for key, member in value.items()], "{}"
    else:
        parts, brackets = [layout(row, inner) for row in value], "[]"
    return brackets[0] + "\n" + ",\n".join(inner + part for part in parts) + "\n" + indent + brackets[1]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--check", action="store_true")
    check = parser.parse_args().check

    folder = ASSETS / FOLDER
    wanted = {folder / f"{name}.json": HEADER + layout(table) + "\n" for name, table in tables().items()}
    present = {path: path.read_text() for path in folder.glob("*.json")}
    stale = sorted(path for path in wanted.keys() | present.keys() if wanted.get(path) != present.get(path))
    if check:
        sys.exit("Run tools/balance/generate.py. Out of date: " + ", ".join(p.name for p in stale) if stale else 0)

    folder.mkdir(parents=True, exist_ok=True)
    for path in stale:
        if path in wanted:
            path.write_text(wanted[path])
        else:
            path.unlink()


if __name__ == "__main__":
    main()
