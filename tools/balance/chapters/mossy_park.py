"""Chapter 1, in the open: a new courier without a revive wins it about two times in three, and one who stands still
falls in the first minute."""

from levels import Boss, BossGroup, Chapter, Enemy, Twist, at, mini_boss, packs, siege, stream

YOUNG_BLOB = Enemy(1, hp=8, attack=5, speed=1.8)  # the first two minutes, while the courier has one weapon
BLOB = Enemy(1, hp=18, attack=14, speed=2.1)
TOADSTOOL = Enemy(2, hp=45, attack=20, speed=1.4, shot=16)
BEETLE = Enemy(3, hp=12, attack=12, speed=4, lifetime=14)
STUMP_BRUTE = Enemy(1, hp=600, attack=35, speed=2.2)
BLOB_KING = Boss(1, hp=3000, attack=45, shot=28)
ELDER_TOADSTOOL = Boss(2, hp=7000, attack=55, shot=34)

CHAPTER = Chapter(
    ground=1,
    minutes=8,
    coins=3000,
    experience=600,
    health_factor=3,
    attack_factor=2.3,
    trials=(  # a new courier opens chapter 1; its trials wait for the gear of chapter 2
        Twist(speed=1.3, health=1.5, attack=1.3),
        Twist(health=2.6, attack=1.7),
        Twist(speed=1.1, health=3, attack=2.2, dark=True),
    ),
    surges=[(at(3), 0), (at(5), 1), (at(7), 2)],
    boss_groups=[
        BossGroup(at(4), [BLOB_KING], fence=1),
        BossGroup(at(8), [ELDER_TOADSTOOL], fence=1),
    ],
    waves=[
        stream(at(0), at(1), YOUNG_BLOB, count=2, every=1.5, first=8),
        stream(at(1), at(2), YOUNG_BLOB, count=3, every=1.5),
        stream(at(1), at(2, 30), TOADSTOOL, count=1, every=4),
        packs(at(1, 30), at(2), BEETLE, size=10, every=15, side="UpperLeft"),
        mini_boss(at(1, 45), STUMP_BRUTE),
        stream(at(2), at(3), BLOB, count=3, every=1),
        stream(at(2, 30), at(4), TOADSTOOL, count=1, every=2),
        stream(at(3), at(3, 30), BLOB, count=7, every=1, first=15),
        packs(at(3, 30), at(4, 30), BEETLE, size=14, every=12, side="Right", heading="Horizontal"),
        stream(at(3, 30), at(5), BLOB, count=4, every=1),
        mini_boss(at(3, 45), STUMP_BRUTE),
        siege(at(4), at(6), TOADSTOOL, count=12, refill=4),
        stream(at(4, 1), at(5), BLOB, count=5, every=1, first=20),
        stream(at(5), at(5, 30), BLOB, count=10, every=1, first=20),
        packs(at(5, 30), at(6, 30), BEETLE, size=18, every=10, side="LowerLeft"),
        stream(at(5, 30), at(7), BLOB, count=6, every=1),
        mini_boss(at(5, 45), STUMP_BRUTE),
        siege(at(6), at(8), TOADSTOOL, count=20, refill=3),
        stream(at(7), at(8), BLOB, count=12, every=1, first=20),
        packs(at(7, 15), at(8), BEETLE, size=20, every=9, side="Up", heading="Vertical"),
        mini_boss(at(7, 15), STUMP_BRUTE),
    ],
)
