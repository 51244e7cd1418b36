#!/usr/bin/env python3
"""Plays chapters with the driver's bot on many seeds, and prints how they went for each stage of gear.

    tools/balance/measure.py                     # every chapter, every stage, 10 seeds
    tools/balance/measure.py --chapters 1 --stages new still --seeds 20

The bot steers, dodges, gathers and picks the offered supplies; it cannot revive, as the profiles leave the revive
locked. "still" is the new profile's gear with a player who answers the offers and never moves. A run's samples go to
--out as JSON lines, one for each battle, for plot.py.
"""

import argparse
import json
import statistics
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

sys.dont_write_bytecode = True
from generate import CHAPTERS  # noqa: E402

ROOT = Path(__file__).resolve().parents[2]
MINUTES = {number: chapter.minutes for number, chapter in enumerate(CHAPTERS, 1)}
SAMPLE = 2  # seconds of battle between two looks at the state
FEATURES = ["Evolve", "Shop", "Trial", "Equipment", "ChapterChest", "DailyReward", "Missions", "Patrol",
            "PatrolQuickEarning", "Merge", "ServerLaunch", "RookieLogin", "DailyShop", "Battle", "GrowthFund",
            "GoldPiggy"]  # all but the revive
SLOTS = ["Weapon", "Armor", "Necklace", "Belt", "Gloves", "Shoes"]
NEW = {"playerLevel": 1, "headPlayerUpgradeIndex": -1,
       "equipped": {"equippedWeapon": {"id": 101, "level": 1}} | {f"equipped{s}": {"id": -1, "level": -1}
                                                                  for s in SLOTS[1:]}}


def gear(player_level, upgrade_index, *worn):
    """A player level, the index of the last upgrade bought, and (id, level) or None for each slot in SLOTS' order."""
    return {"playerLevel": player_level, "headPlayerUpgradeIndex": upgrade_index,
            "equipped": {f"equipped{slot}": {"id": item[0], "level": item[1]} if item else {"id": -1, "level": -1}
                         for slot, item in zip(SLOTS, worn)}}


# What a player who never pays has when the chapter opens, as `./check campaign` played it (seed 1): the chapters'
# coins and chests, the day's rewards, missions, gifts and patrol, crates opened with keys and spare gems, spent on the
# cheapest upgrade or item level. The tool plays with these; it does not check them.
EARNED = {
    1: NEW,
    2: gear(3, 8, (301, 5), (602, 1), (1101, 2), (1401, 3), (1502, 2), None),
    3: gear(5, 14, (301, 6), (602, 3), (1101, 5), (1402, 4), (1502, 3), (1802, 5)),
    4: gear(7, 19, (301, 7), (602, 4), (903, 6), (1402, 6), (1502, 3), (1802, 7)),
    5: gear(10, 24, (301, 9), (602, 8), (903, 9), (1402, 9), (1502, 7), (1802, 9)),
}
STAGES = {
    "new": lambda chapter: NEW,
    "still": lambda chapter: NEW,
    "earned": lambda chapter: EARNED[chapter],
    "ahead": lambda chapter: EARNED[min(chapter + 1, 5)],
}


def profile(chapter, gear):
    equipped = gear["equipped"]
    items = [slot for slot in equipped.values() if slot["id"] > 0]
    return {
        "battleCount": 2 * chapter, "headChapterIndex": chapter - 1, "selectionChapterIndex": chapter - 1,
        "headChapterTimeRecord": 0, "playerLevel": gear["playerLevel"], "playerExp": 0,
        "headPlayerUpgradeIndex": gear["headPlayerUpgradeIndex"], "energy": 30,
        "trialIndexes": [0] * max(chapter - 1, 0), "unfinishedBattle": {"enable": False},
        "features": [{"feature": name} for name in FEATURES],
        "inventory": {"items": items} | equipped,
    }


def script(chapter, stage, profile_file):
    steps = (MINUTES[chapter] * 60 + 120) // SAMPLE
    play = f"autoplay {SAMPLE}" + (" still" if stage == "still" else "")
    return "\n".join([f"profile {profile_file}", "tap playButton", "await State_Game", "state"] +
                     [f"{play}\nstate"] * steps) + "\n"


def play(drive, chapter, stage, seed, folder):
    name = f"{chapter}_{stage}_{seed}"
    profile_file = folder / f"{name}.json"
    profile_file.write_text(json.dumps(profile(chapter, STAGES[stage](chapter))))
    script_file = folder / f"{name}.scenario"
    script_file.write_text(script(chapter, stage, profile_file))
    done = subprocess.run([drive, "--seed", str(seed), str(script_file)], capture_output=True, text=True)
    samples = []
    for line in done.stdout.splitlines():
        if not line.startswith("{"):
            continue
        battle = json.loads(line).get("battle")
        if battle:
            samples.append({key: battle[key] for key in ("time", "finish", "health", "skillLevel", "enemies",
                                                         "kills", "bosses")})
        if battle and battle["finish"] != "None":
            break
    result = {"chapter": chapter, "stage": stage, "seed": seed, "samples": samples}
    if not samples or samples[-1]["finish"] == "None":
        errors = [line for line in done.stderr.splitlines() if "rror" in line][-3:]
        result["problem"] = f"no result (exit {done.returncode}) " + " | ".join(errors)
    return result


def level_ups(samples):
    """The times at which the skill level rose, as far as the samples tell."""
    times, level = [], samples[0]["skillLevel"] if samples else 1
    for sample in samples:
        if sample["skillLevel"] > level:
            times.extend([sample["time"]] * (sample["skillLevel"] - level))
            level = sample["skillLevel"]
    return times


def summary(runs):
    ends = [run["samples"][-1] for run in runs if run["samples"]]
    wins = sum(end["finish"] == "Win" for end in ends)
    deaths = sorted(end["time"] for end in ends if end["finish"] != "Win")
    ups = [level_ups(run["samples"]) for run in runs]
    moments = [sorted(set(times)) for times in ups]  # a chest may bring several levels at once
    gaps = [later - earlier for times in moments for earlier, later in zip(times, times[1:])]
    minute = lambda seconds: f"{int(seconds // 60)}:{int(seconds % 60):02d}"
    return {
        "wins": f"{wins}/{len(runs)}",
        "deaths": " ".join(minute(time) for time in deaths) or "-",
        "level": round(statistics.mean(end["skillLevel"] for end in ends), 1) if ends else 0,
        "first up": round(statistics.median(times[0] for times in ups if times), 1) if any(ups) else "-",
        "gap": round(statistics.median(gaps), 1) if gaps else "-",
        "longest gap": round(max(gaps), 1) if gaps else "-",
        "gaps in 15-40 s": f"{round(100 * sum(15 <= gap <= 40 for gap in gaps) / len(gaps))}%" if gaps else "-",
        "peak": max((max(s["enemies"] for s in run["samples"]) for run in runs if run["samples"]), default=0),
    }


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--chapters", type=int, nargs="+", default=list(MINUTES))
    parser.add_argument("--stages", nargs="+", default=list(STAGES), choices=list(STAGES))
    parser.add_argument("--seeds", type=int, default=10)
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--drive", default=str(ROOT / "build" / "varrow-drive"))
    parser.add_argument("--out", type=Path, help="a file for every battle's samples")
    arguments = parser.parse_args()

    cases = [(c, s, seed) for c in arguments.chapters for s in arguments.stages for seed in range(1, arguments.seeds + 1)]
    with tempfile.TemporaryDirectory() as folder, ThreadPoolExecutor(arguments.jobs) as pool:
        runs = list(pool.map(lambda case: play(arguments.drive, *case, Path(folder)), cases))

    for run in runs:
        if "problem" in run:
            print(f"chapter {run['chapter']} {run['stage']} seed {run['seed']}: {run['problem']}", file=sys.stderr)
    if arguments.out:
        arguments.out.write_text("".join(json.dumps(run) + "\n" for run in runs))

    columns = ["wins", "deaths", "level", "first up", "gap", "longest gap", "gaps in 15-40 s", "peak"]
    print("| chapter | gear | " + " | ".join(columns) + " |")
    print("|---|---|" + "---|" * len(columns))
    for chapter in arguments.chapters:
        for stage in arguments.stages:
            row = summary([run for run in runs if run["chapter"] == chapter and run["stage"] == stage])
            print(f"| {chapter} | {stage} | " + " | ".join(str(row[column]) for column in columns) + " |")


if __name__ == "__main__":
    main()
