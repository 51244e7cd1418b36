"""Chapter 4, in the open: a long run through wide crowds, with packs blowing across it."""

from dataclasses import replace

from levels import Boss, BossGroup, Chapter, Enemy, Twist, at, mini_boss, packs, siege, stream

SCORPION = Enemy(12, hp=19, attack=15, speed=2.3)
SCORPION_SWARM = replace(SCORPION, gems=0.3)  # the late sieges' hundreds
CACTUS = Enemy(10, hp=50, attack=22, speed=1.4, shot=18)
TUMBLEWEED = Enemy(11, hp=13, attack=13, speed=4.8, lifetime=12)
CACTUS_BANDIT = Enemy(4, hp=660, attack=38, speed=2.4)
TUMBLEWEED_TYRANT = Boss(10, hp=40000, attack=220, shot=140)
CACTUS_COLOSSUS = Boss(11, hp=80000, attack=290, shot=180)
SCORPION_EMPEROR = Boss(6, hp=160000, attack=360, shot=220)

CHAPTER = Chapter(
    ground=4,
    minutes=15,
    coins=12000,
    experience=2400,
    health_factor=4.6,
    attack_factor=3.8,
    gems=0.7,
    trials=(  # the last chapter's gear is little better
        Twist(speed=1.3, health=1.4, attack=1.3),
        Twist(health=1.6, attack=1.4),
        Twist(speed=1.1, health=1.8, attack=1.5, dark=True),
    ),
    surges=[(at(4), 0), (at(8), 1), (at(11), 2), (at(14), 2)],
    boss_groups=[
        BossGroup(at(5), [TUMBLEWEED_TYRANT], fence=1),
        BossGroup(at(10), [CACTUS_COLOSSUS], fence=1),
        BossGroup(at(15), [SCORPION_EMPEROR], fence=1),
    ],
    waves=[
        stream(at(0), at(1), SCORPION, count=2, every=1.2, first=8),
        stream(at(1), at(3), SCORPION, count=3, every=1.2),
        stream(at(1), at(4), CACTUS, count=1, every=3),
        mini_boss(at(1, 45), CACTUS_BANDIT),
        packs(at(2), at(3), TUMBLEWEED, size=12, every=14, side="Left", heading="Horizontal"),
        stream(at(3), at(4), SCORPION, count=4, every=1),
        mini_boss(at(3, 45), CACTUS_BANDIT),
        stream(at(4), at(4, 30), SCORPION, count=9, every=1, first=15),
        siege(at(4), at(7), CACTUS, count=14, refill=4),
        stream(at(4, 30), at(6, 30), SCORPION, count=5, every=1),
        packs(at(5), at(6, 30), TUMBLEWEED, size=16, every=12, side="Right", heading="Horizontal"),
        mini_boss(at(5, 45), CACTUS_BANDIT),
        stream(at(6, 30), at(8), SCORPION, count=6, every=1),
        siege(at(7), at(10), CACTUS, count=20, refill=3),
        mini_boss(at(7, 45), CACTUS_BANDIT),
        stream(at(8), at(8, 30), SCORPION, count=12, every=1, first=20),
        stream(at(8, 30), at(11), SCORPION, count=7, every=1),
        packs(at(9), at(10, 30), TUMBLEWEED, size=20, every=10, side="UpperLeft"),
        mini_boss(at(9, 45), CACTUS_BANDIT),
        siege(at(10), at(13), CACTUS, count=28, refill=3),
        siege(at(11), at(13), SCORPION_SWARM, count=120, refill=2),
        stream(at(11), at(11, 30), SCORPION, count=15, every=1, first=20),
        stream(at(11, 30), at(14), SCORPION, count=9, every=1),
        mini_boss(at(11, 45), CACTUS_BANDIT),
        packs(at(12), at(13, 30), TUMBLEWEED, size=24, every=10, side="LowerRight"),
        siege(at(13), at(15), CACTUS, count=36, refill=2),
        siege(at(13), at(15), SCORPION_SWARM, count=200, refill=2),
        mini_boss(at(13, 45), CACTUS_BANDIT),
        stream(at(14), at(15), SCORPION, count=17, every=1, first=25),
        packs(at(14, 15), at(15), TUMBLEWEED, size=24, every=8, side="Left", heading="Horizontal"),
    ],
)
