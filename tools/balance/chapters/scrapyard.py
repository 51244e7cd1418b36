"""Chapter 3, walled in: with nowhere to run, the crowds are thinner and tougher."""

from dataclasses import replace

from levels import Boss, BossGroup, Chapter, Enemy, Twist, at, mini_boss, packs, siege, stream

CAN = Enemy(7, hp=22, attack=14, speed=1.7)
CAN_SWARM = replace(CAN, gems=0.3)  # the last siege's hundreds
MAGNET = Enemy(9, hp=55, attack=20, speed=1.3, shot=16)
TYRE = Enemy(8, hp=16, attack=15, speed=4.2, lifetime=8)
DRUM_BRUISER = Enemy(3, hp=640, attack=35, speed=2)
WRECK_MUNCHER = Boss(5, hp=20000, attack=145, shot=90)
SCRAP_TITAN = Boss(4, hp=50000, attack=200, shot=125)

CHAPTER = Chapter(
    ground=3,
    minutes=12,
    coins=8000,
    experience=1600,
    health_factor=1.8,
    attack_factor=1.8,
    gems=0.85,
    trials=(  # the next chapter's gear is little better
        Twist(speed=1.3, health=1.3, attack=1.25),
        Twist(health=1.6, attack=1.4),
        Twist(speed=1.1, health=1.7, attack=1.5, dark=True),
    ),
    surges=[(at(3), 0), (at(7), 1), (at(11), 2)],
    boss_groups=[
        BossGroup(at(6), [WRECK_MUNCHER], fence=0),
        BossGroup(at(12), [SCRAP_TITAN], fence=0),
    ],
    waves=[
        stream(at(0), at(1), CAN, count=3, every=1.3, first=10),
        stream(at(1), at(3), CAN, count=4, every=1.3),
        stream(at(1), at(3), MAGNET, count=1, every=5),
        mini_boss(at(1, 45), DRUM_BRUISER),
        packs(at(2), at(3), TYRE, size=8, every=15, side="Left", heading="Horizontal"),
        stream(at(3), at(3, 30), CAN, count=6, every=1, first=10),
        siege(at(3, 30), at(6), MAGNET, count=8, refill=4),
        stream(at(3, 30), at(5, 30), CAN, count=3, every=1),
        mini_boss(at(3, 45), DRUM_BRUISER),
        packs(at(4, 30), at(5, 30), TYRE, size=12, every=12, side="UpperRight"),
        stream(at(5, 30), at(7), CAN, count=4, every=1),
        mini_boss(at(5, 45), DRUM_BRUISER),
        siege(at(6), at(9), MAGNET, count=12, refill=4),
        stream(at(7), at(7, 30), CAN, count=8, every=1, first=15),
        stream(at(7, 30), at(9, 30), CAN, count=5, every=1),
        mini_boss(at(7, 45), DRUM_BRUISER),
        packs(at(8), at(9), TYRE, size=14, every=10, side="Right", heading="Horizontal"),
        siege(at(9), at(12), MAGNET, count=18, refill=3),
        siege(at(9, 30), at(12), CAN_SWARM, count=120, refill=2),
        stream(at(9, 30), at(11), CAN, count=6, every=1),
        mini_boss(at(9, 45), DRUM_BRUISER),
        packs(at(10), at(12), TYRE, size=16, every=12, side="LowerLeft"),
        stream(at(11), at(12), CAN, count=10, every=1, first=15),
        mini_boss(at(11, 15), DRUM_BRUISER),
    ],
)
