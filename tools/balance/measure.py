#!/usr/bin/env python3
"""Plays chapters with the driver's bot on many seeds, and prints how they went for each stage of gear.

    tools/balance/measure.py                     # every chapter, every stage, 10 seeds
    tools/balance/measure.py --chapters 1 --stages new still --seeds 20
    tools/balance/measure.py --trials 1 2 3 --chapters 2 --stages earned ahead   # the trials of chapter 2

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


UNLOCKED = 1 | 1 << 2 | 1 << 4  # a chapter's three trials open


def profile(chapter, gear, trial=0):
    """In front of the chapter; for a trial, with the chapter cleared and its trials open."""
    equipped = gear["equipped"]
    items = [slot for slot in equipped.values() if slot["id"] > 0]
    head = chapter if trial else chapter - 1
    return {
        "battleCount": 2 * chapter, "headChapterIndex": head, "selectionChapterIndex": head,
        "headChapterTimeRecord": 0, "playerLevel": gear["playerLevel"], "playerExp": 0,
        "headPlayerUpgradeIndex": gear["headPlayerUpgradeIndex"], "energy": 30,
        "trialIndexes": [UNLOCKED if trial else 0] * head, "unfinishedBattle": {"enable": False},
        "features": [{"feature": name} for name in FEATURES],
        "inventory": {"items": items} | equipped,
    }


def script(chapter, stage, profile_file, trial=0):
    steps = (MINUTES[chapter] * 60 + 480) // SAMPLE  # the survive time stands still while a boss fights
    play = f"autoplay {SAMPLE}" + (" still" if stage == "still" else "")
    start = ["tap playButton"]
    if trial:  # through the trials screen, as a player starts one
        level = f"content/{chapter - 1}/levels/level{trial}"
        start = ["await State_Main", "wait 3", "tap trialButton", "await State_Trial", "wait 1", f"scroll {level}",
                 f"tap {level}", "await Popup_TrialLevelInfo", "tap startButton"]
    return "\n".join([f"profile {profile_file}"] + start + ["await State_Game", "state"] +
                      [f"{play}\nstate"] * steps) + "\n"


def play(drive, chapter, stage, seed, folder, trial=0):
    name = f"{chapter}_{trial}_{stage}_{seed}"
    profile_file = folder / f"{name}.json"
    profile_file.write_text(json.dumps(profile(chapter, STAGES[stage](chapter), trial)))
    script_file = folder / f"{name}.scenario"
    script_file.write_text(script(chapter, stage, profile_file, trial))
    done = subprocess.run([drive, "--seed", str(seed), str(script_file)], capture_output=True, text=True)
    samples, modes = [], set()
    for line in done.stdout.splitlines():
        if not line.startswith("{"):
            continue
        battle = json.loads(line).get("battle")
        if battle:
            modes.add(battle["mode"])
            samples.append({key: battle[key] for key in ("time", "finish", "health", "skillLevel", "enemies",
                                                         "kills", "bosses", "evolved", "evolvable")})
        if battle and battle["finish"] != "None":
            break
    result = {"chapter": chapter, "trial": trial, "stage": stage, "seed": seed, "samples": samples}
    if samples and modes != {"Trial" if trial else "Campaign"}:
        result["problem"] = f"played {' '.join(sorted(modes))}"
    if not samples or samples[-1]["finish"] == "None":
        errors = [line for line in done.stderr.splitlines() if "rror" in line and "Initializing" not in line][-3:]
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


def by_last_third(run, minutes):
    """Evolved, or ready to evolve at the next chest, when two thirds of the battle have passed; None when it ended
    before."""
    seen = [sample for sample in run["samples"] if sample["time"] >= minutes * 40]
    if not seen:
        return None
    return "evolved" if seen[0]["evolved"] else "ready" if seen[0]["evolvable"] else "no"


def quietest_minute(run, minutes):
    """The fewest enemies alive on average over a whole minute after the first, boss fights left out."""
    means = []
    for minute in range(1, minutes):
        alive = [s["enemies"] for s in run["samples"] if minute * 60 <= s["time"] < minute * 60 + 60 and not s["bosses"]]
        if len(alive) >= 10:
            means.append(statistics.mean(alive))
    return min(means) if means else None


def summary(runs, minutes):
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
        "shorter, longer": "{}% {}%".format(*(round(100 * sum(test(gap) for gap in gaps) / len(gaps))
                                               for test in (lambda gap: gap < 15, lambda gap: gap > 40))) if gaps else "-",
        "evolution by 2/3": "{}+{}/{}".format(*(sum(by_last_third(run, minutes) == kind for run in runs)
                                                 for kind in ("evolved", "ready")), len(runs)),
        "quietest minute": round(statistics.median(quiet)) if (quiet := [q for run in runs if
                                                                           (q := quietest_minute(run, minutes))
                                                                           is not None]) else "-",
        "peak": max((max(s["enemies"] for s in run["samples"]) for run in runs if run["samples"]), default=0),
    }


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--chapters", type=int, nargs="+", default=list(MINUTES))
    parser.add_argument("--stages", nargs="+", default=list(STAGES), choices=list(STAGES))
    parser.add_argument("--trials", type=int, nargs="+", choices=[1, 2, 3], default=[],
                        help="play these trials of the chapters instead of the chapters")
    parser.add_argument("--seeds", type=int, default=10)
    parser.add_argument("--jobs", type=int, default=3)
    parser.add_argument("--drive", default=str(ROOT / "build" / "varrow-drive"))
    parser.add_argument("--out", type=Path, help="a file for every battle's samples")
    arguments = parser.parse_args()

    levels = [(c, t) for c in arguments.chapters for t in arguments.trials or [0]]
    cases = [(c, s, seed, t) for c, t in levels for s in arguments.stages for seed in range(1, arguments.seeds + 1)]
    with tempfile.TemporaryDirectory() as folder, ThreadPoolExecutor(min(arguments.jobs, 3)) as pool:
        runs = list(pool.map(lambda case: play(arguments.drive, *case[:3], Path(folder), case[3]), cases))

    for run in runs:
        if "problem" in run:
            print(f"chapter {run['chapter']} trial {run['trial']} {run['stage']} seed {run['seed']}: {run['problem']}",
                  file=sys.stderr)
    if arguments.out:
        arguments.out.write_text("".join(json.dumps(run) + "\n" for run in runs))

    columns = ["wins", "deaths", "level", "first up", "gap", "longest gap", "gaps in 15-40 s", "shorter, longer",
               "evolution by 2/3",
               "quietest minute", "peak"]
    print("| chapter | gear | " + " | ".join(columns) + " |")
    print("|---|---|" + "---|" * len(columns))
    for chapter, trial in levels:
        for stage in arguments.stages:
            row = summary([run for run in runs if (run["chapter"], run["trial"], run["stage"]) == (chapter, trial, stage)],
                          MINUTES[chapter])
            name = f"{chapter} trial {trial}" if trial else str(chapter)
            print(f"| {name} | {stage} | " + " | ".join(str(row[column]) for column in columns) + " |")


if __name__ == "__main__":
    main()
