#!/usr/bin/env python3
"""A new profile plays the whole campaign and a trial, as a player who never pays, and says what it had at each chapter.

    tests/scenarios/campaign/campaign.py [--drive build/varrow-drive] [--battles 40] [--seed 1] [--report FILE]

It plays build/varrow-drive by taps alone, with the driver's bot in the battles and the calendar moved on when energy
runs out. Between battles it spends as a sensible player would: it claims the chapter chests, the patrol, the daily
reward, the missions, the event gifts and the growth fund's free row, takes the free daily gems and opens the crates that its keys open, buys the
cheapest upgrade or item level while coins last, equips the best item of each slot and merges what merges. It follows
every tutorial. It plays four battles a day (--battles-a-day), and comes back the next morning. Gems beyond a revive's
worth go on silver crates. It never buys a pack or anything else for money, and never watches an ad.

It fails when a chapter is not cleared within the budget of battles, when a battle's coins and gems buy nothing, when a
line of the driver fails, or when the log holds an error line. The gear at the opening of each chapter goes to --report as JSON.
"""

import argparse
import json
import re
import subprocess
import sys
import tempfile
import time
from pathlib import Path

ROOT = Path(__file__).resolve().parents[3]
GENERATED = ROOT / "assets/BalanceKit/BalanceSettings/Generated"
SLOTS = ["Weapon", "Armor", "Necklace", "Belt", "Gloves", "Shoes"]
# The item numbers of each slot, 1 to 20 in the order of assets/Items.
SLOT_OF_NUMBER = {number: SLOTS[(number - 1) // 5] if number <= 5 else SLOTS[1 + (number - 6) // 3]
                  for number in range(1, 21)}
CLASS_COLUMNS = ["common", "good", "better", "excellent", "excellent1", "excellent2", "epic", "epic1", "epic2",
                 "epic3", "legend", "legend1", "legend2", "legend3", "legend4"]
CLASS_NAMES = ["Common", "Good", "Better", "Excellent", "Excellent +1", "Excellent +2", "Epic", "Epic +1", "Epic +2",
               "Epic +3", "Legendary", "Legendary +1", "Legendary +2", "Legendary +3", "Legendary +4"]
CLASS_TOP_LEVEL = [10, 20, 30, 40, 45, 50, 60, 65, 70, 75, 80, 85, 90, 95, 100]
ERROR_LINE = re.compile(r"^(error|assertion|exception): ", re.IGNORECASE)
ENERGY_PER_BATTLE = 5
ARMY_CRATE_GEMS = 80  # the silver crate's price in gems, in the shop's table
GEM_RESERVE = 150  # kept for a revive
FEATURES = {name: number for number, name in enumerate(
    ["Evolve", "Shop", "Trial", "Equipment", "ChapterChest", "DailyReward", "Missions", "Patrol",
     "PatrolQuickEarning", "BattleRevive", "Merge", "ServerLaunch", "RookieLogin", "DailyShop", "Battle", "GrowthFund",
     "GoldPiggy"])}


def table(name):
    text = (GENERATED / f"{name}.json").read_text()
    return json.loads("\n".join(line for line in text.splitlines() if not line.startswith("//")))


UPGRADES = table("_upgrades")
ITEM_LEVELS = table("_item_levels")


def evolves():
    """The evolutions in the order they are bought: (the player level that opens it, its price in evolution keys)."""
    path = ROOT / "assets/PlayerUpgrades/Evolves/evolves.json"
    text = "\n".join(line for line in path.read_text().splitlines() if not line.lstrip().startswith("//"))
    rows = json.loads(text)["@family"].values()
    return sorted((row["@ids"][0], row["evolutionCost"]) for row in rows)


EVOLVES = evolves()


def item_value(item_id, level):
    number, item_class = divmod(item_id, 100)
    column = f"{CLASS_COLUMNS[item_class - 1]}Value"
    return ITEM_LEVELS[level - 1][f"{SLOT_OF_NUMBER[number].lower()}Values"].get(column, 0)


class Failure(Exception):
    pass


class Game:
    """One run of the driver that takes its lines as they come and answers with the state."""

    def __init__(self, drive, home, seed, log, trace):
        self.log = log
        self.trace = trace
        self.process = subprocess.Popen(
            [drive, "--follow", "--home", str(home), "--seed", str(seed), "-"], stdin=subprocess.PIPE,
            stdout=subprocess.PIPE, stderr=log, text=True, bufsize=1, cwd=ROOT)
        self.state = None
        self.lines = 0

    def ask(self, *lines):
        self.lines += len(lines) + 1
        self.trace.write("".join(f"{line}\n" for line in lines))
        self.trace.flush()
        self.process.stdin.write("".join(f"{line}\n" for line in lines) + "state\n")
        self.process.stdin.flush()
        for text in self.process.stdout:
            if text.startswith("{"):
                self.state = json.loads(text)
                self.trace.write(f"#   {self.top()} {[b['path'].rsplit('/', 2)[-2:] for b in self.state['buttons']]}\n")
                return self.state
        self.process.wait()
        self.log.flush()
        tail = Path(self.log.name).read_text().splitlines()[-12:]
        raise Failure("the driver stopped:\n  " + "\n  ".join(tail))

    def end(self):
        self.process.stdin.close()
        self.process.wait()

    # What the last state shows.
    @property
    def profile(self):
        return self.state["profile"]

    def top(self):
        return self.state["popups"][0] if self.state["popups"] else self.state["screen"]

    def buttons(self, within=None):
        return [b for b in self.state["buttons"] if within is None or f"/{within}/" in b["path"]]

    def button(self, name, within=None):
        for b in self.buttons(within):
            if b["path"].endswith("/" + name) or b["path"] == name:
                return b["path"]
        return None

    def labels(self):
        return [label["text"] for label in self.state["labels"]]

    def unlocked(self, feature):
        return any(entry["feature"] == FEATURES[feature] for entry in self.profile["features"])


class Player:
    def __init__(self, game, budget, battles_a_day, say):
        self.game = game
        self.budget = budget
        self.battles_a_day = battles_a_day
        self.say = say
        self.battles = []  # (mode, chapter, result, survived seconds)
        self.opened = {}  # chapter -> the gear when it opened
        self.tutorials = set()
        self.days = 0
        self.crates_by_gems = 0
        self.purchases = 0
        self.idle = []  # battles after which neither coins nor gems bought anything
        self.today = 0  # battles played since the game was last opened on a new day

    # --- the moments between actions ---

    def settle(self, limit=300):
        """Answers what comes up until the main menu lies still: popups, rewards and the tutorials, which it follows."""
        game = self.game
        same = 0
        last = None
        for _ in range(limit):
            state = game.ask("wait 0.6")
            seen = (game.top(), tuple(b["path"] for b in state["buttons"]), tuple(game.labels()))
            same = same + 1 if seen == last else 0
            last = seen
            if same > 12:
                raise Failure(f"stuck on {game.top()} with {[b['path'] for b in state['buttons']]}")
            tutorial = next((b["path"] for b in state["buttons"] if b["path"].endswith("holder/button")), None)
            if tutorial:
                self.tutorials.add(tutorial.split("/")[-3])
                game.ask(f"tap {tutorial}", "wait 1")
                continue
            if state["screen"] == "State_Game" and state["battle"] and state["battle"]["finish"] == "None":
                self.fight("Campaign", "(led there by a tutorial)")  # the battle tutorial's tap on PLAY starts one
                continue
            popup = state["popups"][0] if state["popups"] else None
            if popup:
                self.answer(popup)
                continue
            if state["screen"] == "State_Main":
                if same >= 4:  # a queued tutorial shows a second after the menu comes to rest
                    return
                continue
            if state["screen"] in ("State_Intro", "State_Loading") or state["screen"] is None:
                continue
            if game.button("mainButton"):
                game.ask("tap mainButton", "wait 1")
        raise Failure(f"the menu did not come to rest: {game.top()}")

    def answer(self, popup):
        game = self.game
        if popup in WAITED_FOR:
            return
        inside = game.buttons(popup) or [  # a popup made in code may carry a number for its name
            b for b in game.buttons() if not any(part in b["path"] for part in ("/State_", "navigator/", "statusBar/"))]
        names = {b["path"].rsplit("/", 1)[-1]: b["path"] for b in inside}
        for name in ("claimButton", "collectButton", "okButton", "closeButton", "continueButton", "backButton"):
            if name in names:
                game.ask(f"tap {names[name]}")
                return
        if inside and popup in game.state["popups"]:
            game.ask("back")

    def close(self, popup):
        """The back key, on that popup only: on a menu it would ask to quit the game."""
        if popup in self.game.state["popups"]:
            self.settle_on(popup)
            self.game.ask("back", "wait 1")

    # --- gear ---

    def gear(self):
        profile = self.game.profile
        inventory = profile["inventory"]
        worn = {slot: inventory[f"equipped{slot}"] for slot in SLOTS}
        return {"playerLevel": profile["playerLevel"], "headPlayerUpgradeIndex": profile["headPlayerUpgradeIndex"],
                "equipped": {f"equipped{slot}": {"id": item["id"], "level": item["level"]} for slot, item in worn.items()},
                "coins": profile["coins"], "gems": profile["gems"], "items": len(inventory["items"])}

    # --- spending and claiming, each from the main menu and back to it ---

    def open_from_main(self, button, popup_or_screen, wait=1.2):
        if not self.game.button(button):
            return False
        self.game.ask(f"tap {button}", f"await {popup_or_screen} 10", f"wait {wait}")
        return True

    def chapter_chests(self):
        if not self.game.unlocked("ChapterChest") or not self.open_from_main("chapterChestButton", "Popup_ChapterChest"):
            return
        for _ in range(20):
            claim = self.game.button("claimRewardButton", "Popup_ChapterChest")
            if not claim:
                break
            self.game.ask(f"tap {claim}", "wait 3")
            self.settle_on("Popup_ChapterChest")
        self.close("Popup_ChapterChest")
        self.settle()

    def daily_reward(self):
        if not self.game.unlocked("DailyReward") or not self.game.profile["missionCenter"]["dailyRewardReady"]:
            return
        if self.open_from_main("dailyRewardButton", "Popup_MissionCenter"):
            self.close("Popup_MissionCenter")  # closing its tab claims the day's reward
            self.settle()

    def missions(self):
        if not self.game.unlocked("Missions") or not self.open_from_main("missionCenterButton", "Popup_MissionCenter"):
            return
        for tab in ("dailiesPanel", "weekliesPanel", "achievementPanel"):
            select = self.game.button(f"{tab}/header/deselectButton")
            if select:
                self.game.ask(f"tap {select}", "wait 1")
            for _ in range(30):
                claim = self.game.button("claimButton", "Popup_MissionCenter")
                if not claim:
                    break
                self.game.ask(f"tap {claim}", "wait 1")
                self.settle_on("Popup_MissionCenter")
            self.medal_chests()
        self.close("Popup_MissionCenter")
        self.settle()

    def medal_chests(self):
        center = self.game.profile["missionCenter"]
        for chests in ("dailiesChest", "weekliesChest"):
            for chest in center.get(chests, []):
                if chest["rewardState"] == 1:  # earned, not claimed
                    path = self.game.button(f"chestItems/chest{chest['id']}/button")
                    if path:
                        self.game.ask(f"tap {path}", "wait 1.5")
                        self.settle_on("Popup_MissionCenter")

    def patrol(self):
        if not self.game.unlocked("Patrol") or not self.open_from_main("patrolButton", "Popup_Patrol"):
            return
        claim = self.game.button("claimButton", "Popup_Patrol")
        if claim:
            self.game.ask(f"tap {claim}", "wait 2")
        self.settle()

    def events(self):
        game = self.game
        if not (game.unlocked("RookieLogin") or game.unlocked("ServerLaunch")) or not game.button("eventCenterButton/button"):
            return
        for event, popup in (("rookieLogin", "Popup_RookieLogin"), ("serverLaunch", "Popup_ServerLaunch")):
            game.ask("tap eventCenterButton/button", "wait 0.6")
            path = game.button(f"{event}/button")
            if not path:
                game.ask("tap eventCenterButton/button", "wait 0.6")  # folds the list away again
                self.settle()
                continue
            game.ask(f"tap {path}", f"await {popup} 10", "wait 1.5")
            for _ in range(10):
                claim = game.button("claimButton", popup)
                if not claim:
                    break
                game.ask(f"tap {claim}", "wait 1.5")
                self.settle_on(popup)
            self.close(popup)
            self.settle()

    def growth_fund(self):
        """The fund's free row pays at each milestone of player level."""
        game = self.game
        ready = lambda: sum(1 for row in game.profile.get("growthFund", {}).get("rewards", [])
                            if row["packId"] == 0 and row["rewardState"] == 1)
        if not game.unlocked("GrowthFund") or not ready() or not self.open_from_main("growthFundButton", "Popup_GrowthFund"):
            return
        tapped = set()
        while ready():
            path = next((b["path"] for b in game.buttons("Popup_GrowthFund")
                         if b["path"].endswith("/freeItem") and b["path"] not in tapped), None)
            if not path:
                break
            tapped.add(path)
            game.ask(f"tap {path}", "wait 1.2")
            self.settle_on("Popup_GrowthFund")
        self.close("Popup_GrowthFund")
        self.settle()

    def shop(self):
        game = self.game
        if not game.unlocked("Shop") or not self.open_from_main("shopButton", "State_Shop", 1.5):
            return
        gems = game.button("body/cells/gemPack")
        if gems and "Free" in game.labels():
            game.ask(f"tap {gems}", "wait 1.5")
            self.settle_on("State_Shop")
        for key, crate in (("silverKey", "armyCrate"), ("goldKey", "edfSupplies")):
            for _ in range(10):
                if game.profile[key] <= 0:
                    break
                game.ask("scroll supplyCratePanel", "wait 0.5")
                path = game.button(f"{crate}/buttons/keyButton")
                if not path:
                    raise Failure(f"the {key} opens nothing: {[b['path'] for b in game.buttons()]}")
                game.ask(f"tap {path}", "wait 2")
                self.settle_on("State_Shop")
        # Gems beyond a revive's worth go on silver crates, whose gear is what merges.
        for _ in range(20):
            if game.profile["gems"] < GEM_RESERVE + ARMY_CRATE_GEMS or game.profile["silverKey"] > 0:
                break
            game.ask("scroll supplyCratePanel", "wait 0.5")
            path = game.button("armyCrate/buttons/gemButton")
            if not path:
                break
            game.ask(f"tap {path}", "wait 2")
            self.settle_on("State_Shop")
            self.crates_by_gems += 1
            self.purchases += 1
        game.ask("tap mainButton", "wait 1")
        self.settle()

    def settle_on(self, screen):
        """Answers the popups over a screen or popup until it is on top again. Answers false when it has gone."""
        for _ in range(40):
            top = self.game.top()
            if top == screen:
                return True
            if not self.game.state["popups"] or screen not in self.game.state["popups"] + [self.game.state["screen"]]:
                return False
            self.answer(top)
            self.game.ask("wait 1")
        raise Failure(f"{self.game.top()} stayed over {screen}")

    def trial_rewards(self):
        """A won trial leaves its reward waiting on its card, marked on the tab: one tap on the card claims it."""
        if not self.battles or self.battles[-1][0] != "Trial" or self.battles[-1][2] != "Win":
            return
        game = self.game
        keys = game.profile["evolution"]
        game.ask("tap trialButton", "await State_Trial 10", "wait 1.5")
        level = game.button("level1")
        if not level:
            raise Failure(f"the won trial has no card: {game.labels()}")
        game.ask(f"tap {level}", "await Popup_Reward 10", "wait 1")
        self.settle_on("State_Trial")
        if game.profile["evolution"] <= keys:
            raise Failure("the won trial's reward brought no evolution key")
        game.ask("tap mainButton", "wait 1")
        self.settle()

    def spend(self):
        """Buys every evolution the keys pay for, then the cheapest upgrade or level of a worn item, again and again,
        while the coins last."""
        while (evolve := self.next_evolve()) is not None:
            self.buy_evolve(evolve)
            self.purchases += 1
        for _ in range(200):
            choices = [option for option in (self.next_upgrade(), *self.item_levels()) if option]
            affordable = [option for option in choices if option[0] <= self.game.profile["coins"]]
            if not affordable:
                return
            price, kind, what = min(affordable, key=lambda option: option[0])
            coins = self.game.profile["coins"]
            if kind == "upgrade":
                self.buy_upgrade(what)
            else:
                self.level_item(what)
            self.purchases += 1
            if self.game.profile["coins"] >= coins:
                raise Failure(f"buying {kind} {what} for {price} spent nothing")

    def next_upgrade(self):
        if not self.game.unlocked("Evolve"):
            return None
        index = self.game.profile["headPlayerUpgradeIndex"] + 1
        if index >= len(UPGRADES) or UPGRADES[index]["playerLevelToUnlock"] > self.game.profile["playerLevel"]:
            return None
        return UPGRADES[index]["price"], "upgrade", index

    def next_evolve(self):
        profile = self.game.profile
        if not self.game.unlocked("Evolve"):
            return None
        ordinal = profile["headPlayerEvolveIndex"] + 1
        if ordinal >= len(EVOLVES):
            return None
        level, price = EVOLVES[ordinal]
        if level > profile["playerLevel"] or price > profile["evolution"]:
            return None
        return level

    def buy_evolve(self, level):
        game = self.game
        before = game.profile["headPlayerEvolveIndex"]
        self.open_tab("evolveButton", "State_Evolve")
        path = f"content/{level - 1}/evolveButton"
        game.ask(f"scroll {path}", f"tap {path}", "wait 0.8")
        buy = game.button("upgradeInfo/bubble/claimButton")
        if not buy:
            raise Failure(f"the evolution of level {level} offers no Buy button: {game.labels()}")
        game.ask(f"tap {buy}", "wait 1.2")
        if game.profile["headPlayerEvolveIndex"] != before + 1:
            raise Failure(f"buying the evolution of level {level} bought nothing")
        game.ask("tap mainButton", "wait 1")
        self.settle()

    def item_levels(self):
        if not self.game.unlocked("Equipment"):
            return []
        inventory = self.game.profile["inventory"]
        options = []
        for type_index, slot in enumerate(SLOTS):
            item = inventory[f"equipped{slot}"]
            if item["id"] <= 0 or item["level"] >= CLASS_TOP_LEVEL[item["id"] % 100 - 1]:
                continue
            row = ITEM_LEVELS[item["level"]]
            if inventory["designs"][type_index] >= row["designPrice"]:
                options.append((row["coinPrice"], "item", slot))
        return options

    def buy_upgrade(self, index):
        game = self.game
        self.open_tab("evolveButton", "State_Evolve")
        if game.profile["headPlayerUpgradeIndex"] < index:
            row, column = divmod(index, 3)
            column = column if row % 2 == 0 else 2 - column  # the cards wind from side to side
            path = f"content/{row}/{['leftUpgrade', 'centerUpgrade', 'rightUpgrade'][column]}"
            game.ask(f"scroll {path}", f"tap {path}", "wait 0.8")
            buy = game.button("upgradeInfo/bubble/claimButton")
            if not buy:
                raise Failure(f"upgrade {index} offers no Buy button: {game.labels()}")
            game.ask(f"tap {buy}", "wait 1.2")
        game.ask("tap mainButton", "wait 1")
        self.settle()

    def follow_tutorials_on(self, screen):
        for _ in range(6):
            tutorial = next((b["path"] for b in self.game.state["buttons"] if b["path"].endswith("holder/button")), None)
            if not tutorial:
                self.game.ask("wait 0.6")
                tutorial = next((b["path"] for b in self.game.state["buttons"] if b["path"].endswith("holder/button")),
                                None)
                if not tutorial:
                    return
            self.tutorials.add(tutorial.split("/")[-3])
            self.game.ask(f"tap {tutorial}", "wait 1.2")
            if self.game.top() != screen and not self.settle_on(screen):
                return

    def open_tab(self, button, screen):
        """Opens a tab and follows its tutorials; one of them may lead elsewhere, so it comes back until it stays."""
        for _ in range(4):
            self.game.ask(f"tap {button}", f"await {screen} 10", "wait 1.2")
            self.follow_tutorials_on(screen)
            if self.game.top() == screen:
                return
            self.settle()
        raise Failure(f"{screen} does not stay open: {self.game.top()}")

    def open_equipment(self):
        self.open_tab("equipmentButton", "State_Equipment")

    def level_item(self, slot):
        game = self.game
        self.open_equipment()
        name = SLOT_BUTTONS[slot]
        game.ask(f"scroll {name}", f"tap {name}", "await Popup_ItemLevelUp 10", "wait 0.8")
        level = game.button("normalLevelUpButton", "Popup_ItemLevelUp")
        if not level:
            raise Failure(f"the {slot} offers no level-up: {game.labels()}")
        game.ask(f"tap {level}", "wait 1")
        self.close("Popup_ItemLevelUp")
        self.settle_on("State_Equipment")
        game.ask("tap mainButton", "wait 1")
        self.settle()

    def equip_best(self):
        """Merges what merges, then wears the strongest item of each slot."""
        game = self.game
        if not game.unlocked("Equipment"):
            return
        self.open_equipment()
        if game.unlocked("Merge"):
            merge = game.button("content/tools/mergeButton")
            if merge:
                game.ask(f"tap {merge}", "await Popup_Equipment_Merge 10", "wait 1")
                self.follow_tutorials_on("Popup_Equipment_Merge")
                for _ in range(5):
                    merge_all = game.button("mergeAllButton", "Popup_Equipment_Merge")
                    if not merge_all or game.top() != "Popup_Equipment_Merge":
                        break
                    game.ask(f"tap {merge_all}", "wait 4")
                    self.settle_on("Popup_Equipment_Merge")
                self.close("Popup_Equipment_Merge")
                self.settle_on("State_Equipment")
        for _ in range(30):
            if not self.wear_one_better():
                break
        game.ask("tap mainButton", "wait 1")
        self.settle()

    def wear_one_better(self):
        """Looks at every item of the backpack, and wears the one that gains the most over what its slot holds."""
        game = self.game
        inventory = game.profile["inventory"]
        worn = sum(1 for slot in SLOTS if inventory[f"equipped{slot}"]["id"] > 0)
        best = None
        for index in range(len(inventory["items"]) - worn):
            path = f"inventoryPanel/itemsContainer/{index}"
            game.ask(f"scroll {path}", f"tap {path}", "await Popup_ItemLevelUp 10", "wait 0.6")
            gain = self.gain_over_worn(game.labels(), inventory)
            if game.button("equipButton", "Popup_ItemLevelUp") and gain > 0 and (not best or gain > best[0]):
                best = (gain, index)
            self.close("Popup_ItemLevelUp")
            self.settle_on("State_Equipment")
        if not best:
            return False
        path = f"inventoryPanel/itemsContainer/{best[1]}"
        game.ask(f"scroll {path}", f"tap {path}", "await Popup_ItemLevelUp 10", "wait 0.6")
        game.ask(f"tap {game.button('equipButton', 'Popup_ItemLevelUp')}", "wait 1")
        self.settle_on("State_Equipment")
        return True

    def gain_over_worn(self, labels, inventory):
        """How much stronger the item in the popup is than the worn one of its slot; an empty slot gains it all."""
        number = next((NAME_NUMBERS[text] for text in labels if text in NAME_NUMBERS), None)
        class_name = next((text for text in labels if text in CLASS_NAMES), None)
        level = next((int(found.group(1)) for found in map(re.compile(r"Level: (\d+)/").match, labels) if found), None)
        if number is None or class_name is None or level is None:
            raise Failure(f"cannot tell the item from {labels}")
        item_id = number * 100 + CLASS_NAMES.index(class_name) + 1
        worn = inventory[f"equipped{SLOT_OF_NUMBER[number]}"]
        value = item_value(item_id, level) + 0.01 * (item_id % 100)  # of two alike, the higher class
        if worn["id"] <= 0:
            return value
        return value - item_value(worn["id"], worn["level"]) - 0.01 * (worn["id"] % 100)

    # --- battles and days ---

    def won(self, mode, chapter):
        return any(entry[:3] == (mode, chapter, "Win") for entry in self.battles)

    def energy_for_battle(self):
        """Plays a few battles a day, and waits as a player would for the energy: the game is closed, and opened again
        the next morning."""
        if self.today >= self.battles_a_day:
            self.next_day()
        for _ in range(3):
            if self.game.profile["energy"] >= ENERGY_PER_BATTLE:
                return
            self.next_day()
        raise Failure("energy does not come back")

    def next_day(self):
        self.say(f"the game is closed for the night after {self.today} battles")
        self.today = 0
        self.pass_time(20 * 3600)

    def pass_time(self, seconds):
        self.days += 1
        self.game.ask(f"quit {seconds}", "wait 3")
        self.settle()
        self.between_battles()

    def between_battles(self):
        self.settle()
        self.daily_reward()
        self.chapter_chests()
        self.patrol()
        self.missions()
        self.events()
        self.growth_fund()
        self.trial_rewards()
        self.shop()
        self.equip_best()
        self.spend()
        self.equip_best()

    def play_and_spend(self, mode):
        before = self.purchases
        self.play_battle(mode)
        self.between_battles()
        if self.purchases == before:
            self.idle.append(len(self.battles))
            profile = self.game.profile
            self.say(f"battle {len(self.battles)} brought nothing to spend: coins {profile['coins']}, gems "
                     f"{profile['gems']}, evolution keys {profile['evolution']}")

    def play_battle(self, mode):
        game = self.game
        if len(self.battles) >= self.budget:
            raise Failure(f"the budget of {self.budget} battles is spent at chapter {game.profile['headChapterIndex'] + 1}")
        self.energy_for_battle()
        chapter = game.profile["selectionChapterIndex"] + 1
        if mode == "Campaign":
            game.ask("tap playButton", "await State_Game 20")
        else:
            game.ask("tap trialButton", "await State_Trial 10", "wait 1.5")
            level = game.button("level1")
            if not level:
                raise Failure(f"no trial to play: {game.labels()}")
            game.ask(f"tap {level}", "await Popup_TrialLevelInfo 10", "wait 1")
            start = game.button("startButton", "Popup_TrialLevelInfo")
            if not start:
                raise Failure(f"the trial cannot start: {[b['path'] for b in game.buttons()]}")
            game.ask(f"tap {start}", "await State_Game 20")
        return self.fight(mode)

    def fight(self, mode, note=""):
        """The bot plays the battle on screen to its result."""
        if len(self.battles) >= self.budget:
            raise Failure(f"the budget of {self.budget} battles is spent at chapter "
                          f"{self.game.profile['headChapterIndex'] + 1}")
        chapter = self.game.profile["selectionChapterIndex"] + 1
        trials = list(self.game.profile["trialIndexes"])
        battle = self.game.ask("autoplay 1500", "wait 2")["battle"]
        if mode == "Trial":  # the trial's chapter is the one whose record of trials changed
            after = self.game.profile["trialIndexes"]
            chapter = next((index + 1 for index, bits in enumerate(after) if index >= len(trials) or bits != trials[index]), 0)
        if battle["finish"] == "None":
            raise Failure(f"the battle had no result: {battle}")
        self.battles.append((mode, chapter, battle["finish"], round(battle["time"])))
        self.today += 1
        self.say(f"battle {len(self.battles):2}: {mode.lower()} {chapter}: {battle['finish'].lower()} at "
                 f"{int(battle['time'] // 60)}:{int(battle['time'] % 60):02d}, skill level {battle['skillLevel']}, coins {self.game.profile['coins']}, "
                 f"gems {self.game.profile['gems']} {note}")
        return battle["finish"] == "Win"

    def campaign(self, chapters=5):
        game = self.game
        game.ask("await State_Intro 20", "await State_Game 20")
        self.fight("Campaign", "(the first battle, from the intro)")
        self.opened[1] = {"playerLevel": 1, "headPlayerUpgradeIndex": -1, "battles": 0}
        self.between_battles()
        for chapter in range(1, chapters + 1):
            if chapter not in self.opened:
                self.opened[chapter] = self.gear() | {"battles": len(self.battles)}
                self.say(f"chapter {chapter} opens after {len(self.battles)} battles: {json.dumps(self.opened[chapter])}")
            while not self.won("Campaign", chapter):
                if game.profile["selectionChapterIndex"] != chapter - 1:
                    raise Failure(f"chapter {game.profile['selectionChapterIndex'] + 1} is chosen, not {chapter}")
                self.play_and_spend("Campaign")
        self.opened["end"] = self.gear() | {"battles": len(self.battles)}
        while not any(mode == "Trial" and result == "Win" for mode, _, result, _ in self.battles):
            self.play_and_spend("Trial")


WAITED_FOR = {"Popup_UnlockFeature", "Popup_UnlockChapter", "Popup_Loading"}  # they close by themselves
SLOT_BUTTONS = {"Weapon": "weaponSlot", "Armor": "armorSlot", "Necklace": "necklaceSlot", "Belt": "beltSlot",
                "Gloves": "gloveSlot", "Shoes": "shoesSlot"}
NAME_NUMBERS = {"Kunai": 1, "Hedge Blade": 2, "Pickaxe": 3, "Pistol": 4, "Shotgun": 5, "Field Vest": 6,
                "Oven Plate": 7, "Rider Jacket": 8, "Courier Tags": 9, "Lucky Pendant": 10, "Fang Charm": 11,
                "Pouch Belt": 12, "Champion Belt": 13, "Vine Belt": 14, "Iron Gauntlet": 15, "Oven Mitt": 16,
                "Garden Claws": 17, "Trail Boots": 18, "Wellies": 19, "Sneakers": 20}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--drive", default=str(ROOT / "build" / "varrow-drive"))
    parser.add_argument("--battles", type=int, default=40)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--battles-a-day", type=int, default=4, help="before the game is closed for the night")
    parser.add_argument("--chapters", type=int, default=5, help="stop after this many (for a shorter look)")
    parser.add_argument("--report", type=Path, help="a file for the gear at each chapter's opening, as JSON")
    parser.add_argument("--keep", type=Path, help="a folder for the home, the log and the lines played (trace.txt)")
    arguments = parser.parse_args()

    started = time.monotonic()
    say = lambda text: print(f"[{time.monotonic() - started:6.0f} s] {text}", flush=True)
    with tempfile.TemporaryDirectory() as temporary:
        folder = arguments.keep or Path(temporary)
        (folder / "home").mkdir(parents=True, exist_ok=True)
        with open(folder / "drive.log", "w+") as log, open(folder / "trace.txt", "w") as trace:
            game = Game(arguments.drive, folder / "home", arguments.seed, log, trace)
            player = Player(game, arguments.battles, arguments.battles_a_day, say)
            failure = None
            try:
                player.campaign(arguments.chapters)
            except Failure as error:
                failure = str(error)
                if game.state:
                    (folder / "last_state.json").write_text(json.dumps(game.state, indent=1))
            finally:
                game.end()
            log.seek(0)
            errors = [line.rstrip() for line in log if ERROR_LINE.match(line)]

    wins = {}
    for mode, chapter, result, _ in player.battles:
        wins.setdefault((mode, chapter), []).append(result)
    say(f"{len(player.battles)} battles, {player.days} nights passed, {player.purchases} purchases, of which "
        f"{player.crates_by_gems} silver crates bought with gems, tutorials followed: "
        f"{', '.join(sorted(player.tutorials)) or 'none'}")
    for (mode, chapter), results in sorted(wins.items()):
        say(f"  {mode.lower()} {chapter}: {len(results)} battles, {results.count('Win')} won")
    if arguments.report:
        arguments.report.write_text(json.dumps({"opened": player.opened, "battles": player.battles}, indent=1) + "\n")
    if player.idle:
        failure = (failure + "\n" if failure else "") + f"battles that brought nothing to spend: {player.idle}"
    if errors:
        failure = (failure + "\n" if failure else "") + "error lines in the log:\n  " + "\n  ".join(errors[:10])
    if failure:
        sys.exit(f"campaign: {failure}")
    say("the campaign and a trial were won within the budget")


if __name__ == "__main__":
    main()
