"""Chapter 2, a corridor: everything comes from above and below, and packs sweep its length."""

from levels import Boss, BossGroup, Chapter, Enemy, at, mini_boss, packs, siege, stream

FROG = Enemy(4, hp=18, attack=14, speed=2.1)
SNAIL = Enemy(5, hp=55, attack=20, speed=1.2, shot=16)
DRAGONFLY = Enemy(6, hp=11, attack=12, speed=4.6, lifetime=12)
CONE_SNAIL = Enemy(2, hp=620, attack=35, speed=2.2)
DRAGONFLY_DUCHESS = Boss(9, hp=9000, attack=85, shot=55)
BULLFROG_BARON = Boss(3, hp=22000, attack=115, shot=75)

CHAPTER = Chapter(
    ground=2,
    minutes=10,
    coins=5000,
    experience=1000,
    health_factor=3.6,
    attack_factor=2.8,
    surges=[(at(3), 0), (at(6), 1), (at(9), 2)],
    boss_groups=[
        BossGroup(at(5), [DRAGONFLY_DUCHESS], fence=2),
        BossGroup(at(10), [BULLFROG_BARON], fence=2),
    ],
    waves=[
        stream(at(0), at(1), FROG, count=2, every=1.3, first=8),
        stream(at(1), at(3), FROG, count=3, every=1.3),
        stream(at(1), at(3), SNAIL, count=1, every=4),
        packs(at(1, 30), at(2, 30), DRAGONFLY, size=10, every=15, side="Up", heading="Vertical"),
        mini_boss(at(1, 45), CONE_SNAIL),
        stream(at(3), at(3, 30), FROG, count=7, every=1, first=15),
        siege(at(3), at(5), SNAIL, count=10, refill=4),
        stream(at(3, 30), at(6), FROG, count=4, every=1),
        mini_boss(at(3, 45), CONE_SNAIL),
        packs(at(4), at(5), DRAGONFLY, size=14, every=12, side="Down", heading="Vertical"),
        siege(at(5), at(7, 30), SNAIL, count=16, refill=3),
        mini_boss(at(5, 30), CONE_SNAIL),
        stream(at(6), at(6, 30), FROG, count=10, every=1, first=20),
        stream(at(6, 30), at(9), FROG, count=6, every=1),
        packs(at(7), at(8), DRAGONFLY, size=16, every=12, side="Up", heading="Vertical"),
        packs(at(7, 6), at(8), DRAGONFLY, size=16, every=12, side="Down", heading="Vertical"),
        siege(at(7, 30), at(10), SNAIL, count=24, refill=3),
        mini_boss(at(7, 30), CONE_SNAIL),
        stream(at(9), at(10), FROG, count=12, every=1, first=20),
        packs(at(9, 15), at(10), DRAGONFLY, size=20, every=8, side="Up", heading="Vertical"),
        mini_boss(at(9, 15), CONE_SNAIL),
    ],
)
