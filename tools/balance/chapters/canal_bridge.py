"""Chapter 2, a corridor: everything comes from above and below, and packs sweep its length."""

from levels import Chapter, Enemy, at, mini_boss, packs, siege, stream

WALKER = Enemy(1, hp=18, attack=14, speed=2.1)
HEAVY = Enemy(2, hp=55, attack=20, speed=1.2, shot=16)
FLYER = Enemy(3, hp=11, attack=12, speed=4.6, lifetime=12)
MINI_BOSS = Enemy(1, hp=620, attack=35, speed=2.2)

CHAPTER = Chapter(
    ground=2,
    minutes=10,
    coins=5000,
    experience=1000,
    health_factor=1.8,
    attack_factor=1.6,
    surges=[(at(3), 0), (at(6), 1), (at(9), 2)],
    waves=[
        stream(at(0), at(1), WALKER, count=2, every=1.3, first=8),
        stream(at(1), at(3), WALKER, count=3, every=1.3),
        stream(at(1), at(3), HEAVY, count=1, every=4),
        packs(at(1, 30), at(2, 30), FLYER, size=10, every=15, side="Up", heading="Vertical"),
        mini_boss(at(1, 45), MINI_BOSS),
        stream(at(3), at(3, 30), WALKER, count=7, every=1, first=15),
        siege(at(3), at(5), HEAVY, count=10, refill=4),
        stream(at(3, 30), at(6), WALKER, count=4, every=1),
        mini_boss(at(3, 45), MINI_BOSS),
        packs(at(4), at(5), FLYER, size=14, every=12, side="Down", heading="Vertical"),
        siege(at(5), at(7, 30), HEAVY, count=16, refill=3),
        mini_boss(at(5, 30), MINI_BOSS),
        stream(at(6), at(6, 30), WALKER, count=10, every=1, first=20),
        stream(at(6, 30), at(9), WALKER, count=6, every=1),
        packs(at(7), at(8), FLYER, size=16, every=12, side="Up", heading="Vertical"),
        packs(at(7, 6), at(8), FLYER, size=16, every=12, side="Down", heading="Vertical"),
        siege(at(7, 30), at(10), HEAVY, count=24, refill=3),
        mini_boss(at(7, 30), MINI_BOSS),
        stream(at(9), at(10), WALKER, count=12, every=1, first=20),
        packs(at(9, 15), at(10), FLYER, size=20, every=8, side="Up", heading="Vertical"),
        mini_boss(at(9, 15), MINI_BOSS),
    ],
)
