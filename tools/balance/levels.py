"""The terms in which chapters/ plans a battle, and how a plan becomes the rows of a chapter and of its trials.

A plan gives stats as they would be in the first second of chapter 1, where a new player hits for about 25 and has
300 health. The chapter's factors, the minute of the battle and a trial's twist scale them from there.
"""

from dataclasses import dataclass, field, replace

# The player grows much faster in damage than in health during a battle.
HEALTH_GAIN_PER_MINUTE = 0.35
HEALTH_GAIN_PER_MINUTE_SQUARED = 0.05
ATTACK_GAIN_PER_MINUTE = 0.1

# From this minute on, a common enemy drops: small green, green, blue, gold. A chapter's `gems` scales the chances, so
# that a chapter of dense crowds keeps the level-ups as far apart as one of thin crowds.
DROPS = [
    (0, (0.9, 0, 0, 0)),
    (2, (0.6, 0.25, 0, 0)),
    (4, (0.45, 0.35, 0.03, 0)),
    (6, (0.35, 0.4, 0.06, 0)),
    (9, (0.2, 0.4, 0.08, 0.002)),
]
MINI_BOSS_DROPS = (0, 0, 0, 1)


@dataclass(frozen=True)
class Enemy:
    id: int
    hp: float
    attack: float  # by touch
    speed: float
    shot: float = 0  # by its shots and puddles; as by touch when left out
    lifetime: float = -1
    type: str = "NormalEnemy"
    gems: float = 1  # times its chapter's drop chances: less for the fodder of a big siege


@dataclass(frozen=True)
class Boss:
    """Unlike an enemy's, its stats are not scaled by the chapter or the minute."""

    id: int
    hp: float
    attack: float
    shot: float


@dataclass(frozen=True)
class Wave:
    start: int
    end: int
    enemy: Enemy
    spawning: dict


@dataclass(frozen=True)
class BossGroup:
    start: int
    bosses: list
    fence: int = 1


@dataclass(frozen=True)
class Twist:
    speed: float = 1
    health: float = 1
    attack: float = 1
    dark: bool = False


# A chapter's trials open once it is cleared, so all three expect the next chapter's gear: faster, tougher, and
# toughest in the dark. A plan whose next gear is far better or hardly better sets its own.
TWISTS = (
    Twist(speed=1.3, health=1.4, attack=1.3),
    Twist(health=1.8, attack=1.5),
    Twist(speed=1.1, health=2, attack=1.7, dark=True),
)


@dataclass(frozen=True)
class Chapter:
    ground: int
    minutes: int
    coins: int
    experience: int
    health_factor: float
    attack_factor: float
    waves: list
    surges: list  # (time, zoom id): each shows the wave banner and widens the view
    boss_groups: list = field(default_factory=list)
    gems: float = 1  # times the drop chances of a common enemy
    trials: tuple = TWISTS


def at(minutes, seconds=0):
    return minutes * 60 + seconds


def stream(start, end, enemy, count, every, first=0):
    """`count` enemies from all sides every few seconds, after `first` at once."""
    return Wave(start, end, enemy, {"startSpawnCount": first, "countPerSpawn": count, "delayBetweenSpawns": every})


def packs(start, end, enemy, size, every, side, heading="Diagonal"):
    """Packs that come from one side and cross the arena. Their enemy needs a lifetime."""
    spawning = stream(start, end, enemy, size, every, first=size).spawning
    where = {"spawnType": "Group", "groupSpawnLocation": side, "groupSpawnDirection": heading}
    return Wave(start, end, enemy, spawning | where)


def siege(start, end, enemy, count, refill):
    """`count` enemies, of which the dead are replaced after `refill` seconds."""
    return Wave(start, end, enemy, {"startSpawnCount": count, "delayBetweenSpawns": refill, "spawnType": "Fixed"})


def mini_boss(time, enemy):
    return Wave(time, time + 1, replace(enemy, type="MiniBoss"), {"startSpawnCount": 1})


def enemy_row(enemy, minute, chapter, twist):
    health_gain = 1 + HEALTH_GAIN_PER_MINUTE * minute + HEALTH_GAIN_PER_MINUTE_SQUARED * minute**2
    attack_gain = (1 + ATTACK_GAIN_PER_MINUTE * minute) * chapter.attack_factor * twist.attack
    drops = MINI_BOSS_DROPS if enemy.type == "MiniBoss" else [
        round(chance * chapter.gems * enemy.gems, 3) for chance in [row for since, row in DROPS if since <= minute][-1]]
    gems = ("smallGreenChance", "greenChance", "blueChance", "goldChance")
    return {
        "type": enemy.type,
        "enemyID": enemy.id,
        "hp": round(enemy.hp * health_gain * chapter.health_factor * twist.health),
        "meleeAtk": round(enemy.attack * attack_gain),
        "secondaryAtk": round((enemy.shot or enemy.attack) * attack_gain),
        "speed": round(enemy.speed * twist.speed, 2),
        "lifetime": enemy.lifetime,
        "diamondDropChance": {gem: chance for gem, chance in zip(gems, drops) if chance},
    }


def boss_row(boss, twist):
    return {
        "bossID": boss.id,
        "hp": round(boss.hp * twist.health),
        "meleeAtk": round(boss.attack * twist.attack),
        "secondaryAtk": round(boss.shot * twist.attack),
    }


def battle(chapter, twist):
    waves = sorted(chapter.waves, key=lambda wave: wave.start)
    return {
        "environmentPrefabID": chapter.ground,
        "duration": at(chapter.minutes),
        "bossGroups": [
            {"startTime": group.start, "fenceID": group.fence, "bosses": [boss_row(b, twist) for b in group.bosses]}
            for group in chapter.boss_groups
        ],
        "waves": [
            {"waveNumber": number, "startTime": wave.start, "endTime": wave.end}
            | wave.spawning
            | {"enemy": enemy_row(wave.enemy, wave.start / 60, chapter, twist)}
            for number, wave in enumerate(waves, 1)
        ],
    }


def chapter_row(chapter):
    return {
        "chapterRewardXP": chapter.experience,
        "chapterRewardCoin": chapter.coins,
        "zoomCameras": [{"time": time, "id": zoom} for time, zoom in chapter.surges],
    } | battle(chapter, Twist())


def trial_row(chapter, chapter_number, twist, step):
    return {
        "relatedChapterLevelID": chapter_number,
        "trailLevelnumber": step,
        "chapterRewardGem": 50 * (chapter_number + step),
        "chapterRewardEvolveMaterial": step,
        "enemySpeedMultiplier": twist.speed,
        "enemyHPMultiplier": twist.health,
        "enemyAttackMultiplier": twist.attack,
        "isDark": twist.dark,
    } | battle(chapter, twist)
