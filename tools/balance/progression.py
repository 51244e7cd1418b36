"""The curves of the player's growth, within a battle and between battles."""

MAX_PLAYER_LEVEL = 100  # `maxLevelNumber` of Configs/Config
UPGRADES_PER_LEVEL = 3

# The stat of a Common item at level 1. Weapons, necklaces and gloves give attack; the others give health.
SLOTS = {"weapon": 10, "armor": 60, "necklace": 6, "belt": 40, "gloves": 6, "shoes": 40}

# Column: (times the Common stat, highest level)
CLASSES = {
    "common": (1.0, 10),
    "good": (1.4, 20),
    "better": (1.9, 30),
    "excellent": (2.5, 40),
    "excellent1": (2.8, 45),
    "excellent2": (3.1, 50),
    "epic": (3.7, 60),
    "epic1": (4.0, 65),
    "epic2": (4.3, 70),
    "epic3": (4.6, 75),
    "legend": (5.4, 80),
    "legend1": (5.8, 85),
    "legend2": (6.2, 90),
    "legend3": (6.6, 95),
    "legend4": (7.0, 100),
}
ITEM_GAIN_PER_LEVEL = 0.17  # of the level-1 stat; enough for every level to add at least 1


def tidy(number):
    """Two significant digits, as prices are easier to read that way."""
    return int(round(number, 2 - len(str(int(number)))))


def skill_points():
    return [round(4 + 4 * level + 0.3 * level**2) for level in range(1, 81)]


def player_levels():
    """A level's rewards stand in the row after it, so the table runs one row past the highest level."""

    def row(level):
        paid_at = level - 1
        return {
            "level": level,
            "totalNeededExp": tidy(120 * (level - 1) + 4 * level**2 + 100),
            "gemReward": 100 if paid_at % 5 == 0 else 30,
            "energyReward": 10,
        }

    return [row(level) for level in range(2, MAX_PLAYER_LEVEL + 2)]


def upgrades():
    """The stats take turns in the order of the files in PlayerUpgrades/Upgrades."""
    stats = [
        ("attack", lambda step: 2 + step // 12),
        ("HP", lambda step: 20 + step // 4 * 5),
        ("armor", lambda step: 1 + step // 40),
        ("healValue", lambda step: 10 + step // 8 * 5),
    ]

    def row(step):
        stat, gain = stats[step % len(stats)]
        price = tidy(300 + 90 * step + 2 * step**2)
        return {stat: gain(step), "playerLevelToUnlock": step // UPGRADES_PER_LEVEL + 1, "price": price}

    return [row(step) for step in range(MAX_PLAYER_LEVEL * UPGRADES_PER_LEVEL)]


def item_levels():
    """A row's prices lead to its level. The last row has prices only: the item popups read one level ahead."""

    def row(level):
        steps = level - 1
        growth = 1 + ITEM_GAIN_PER_LEVEL * steps
        result = {
            "level": level,
            "coinPrice": tidy(300 * steps + 20 * steps**2),
            "designPrice": (steps + 3) // 4,
        }
        for slot, base in SLOTS.items():
            result[f"{slot}Values"] = {
                f"{column}Value": round(base * factor * growth)
                for column, (factor, highest) in CLASSES.items()
                if level <= highest
            }
        return result

    top = max(highest for _, highest in CLASSES.values())
    return [row(level) for level in range(1, top + 2)]


def growth_fund():
    """Milestones pay gems and coins by turns; the two paid packs multiply the free one."""
    rows = []
    for index, level in enumerate([2, 4, 6, 8, 10, 13, 16, 20, 25, 30, 35, 40]):
        reward, amount = ("coinReward", 500 * level) if index % 2 else ("gemReward", 40 + 5 * level)
        for pack, factor in enumerate([1, 4, 10]):
            rows.append({"packId": pack, "playerLevel": level, reward: amount * factor})
    return rows
