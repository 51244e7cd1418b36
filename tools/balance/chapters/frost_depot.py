"""Chapter 5, walled in: the last stand, where the floor is never clear for long."""

from dataclasses import replace

from levels import Boss, BossGroup, Chapter, Enemy, at, mini_boss, packs, siege, stream

ICE_MOULD = Enemy(13, hp=22, attack=15, speed=1.9)
MOULD_SWARM = replace(ICE_MOULD, gems=0.25)  # the sieges' hundreds
CRYSTAL_CRAB = Enemy(15, hp=60, attack=22, speed=1.4, shot=18)
MOTH = Enemy(14, hp=14, attack=14, speed=4.6, lifetime=8)
FROST_YETI = Enemy(5, hp=700, attack=38, speed=2.1)
HOARFROST_MOULD = Boss(12, hp=36000, attack=250, shot=160)
MOTH_EMPRESS = Boss(7, hp=85000, attack=340, shot=210)
GLACIER_CRAB = Boss(8, hp=170000, attack=420, shot=260)

CHAPTER = Chapter(
    ground=5,
    minutes=15,
    coins=18000,
    experience=3400,
    health_factor=2.1,
    attack_factor=1.9,
    gems=0.7,
    surges=[(at(4), 0), (at(8), 1), (at(11), 2), (at(14), 2)],
    boss_groups=[
        BossGroup(at(5), [HOARFROST_MOULD], fence=0),
        BossGroup(at(10), [MOTH_EMPRESS], fence=0),
        BossGroup(at(15), [GLACIER_CRAB], fence=0),
    ],
    waves=[
        stream(at(0), at(1), ICE_MOULD, count=3, every=1.3, first=8),
        stream(at(1), at(2, 30), ICE_MOULD, count=3, every=1.3),
        stream(at(1), at(3), CRYSTAL_CRAB, count=1, every=4),
        siege(at(1), at(6), MOULD_SWARM, count=30, refill=2),
        packs(at(1, 30), at(2, 30), MOTH, size=8, every=14, side="Up", heading="Vertical"),
        mini_boss(at(1, 45), FROST_YETI),
        stream(at(2, 30), at(4), ICE_MOULD, count=3, every=1),
        siege(at(3), at(6), CRYSTAL_CRAB, count=10, refill=4),
        mini_boss(at(3, 45), FROST_YETI),
        stream(at(4), at(4, 30), ICE_MOULD, count=5, every=1, first=12),
        stream(at(4, 30), at(6), ICE_MOULD, count=4, every=1),
        packs(at(5), at(6, 30), MOTH, size=12, every=12, side="LowerRight"),
        mini_boss(at(5, 45), FROST_YETI),
        stream(at(6), at(8), ICE_MOULD, count=5, every=1),
        siege(at(6), at(9), CRYSTAL_CRAB, count=14, refill=3),
        siege(at(6), at(9), MOULD_SWARM, count=50, refill=2),
        mini_boss(at(7, 45), FROST_YETI),
        stream(at(8), at(8, 30), ICE_MOULD, count=10, every=1, first=15),
        stream(at(8, 30), at(11), ICE_MOULD, count=6, every=1),
        packs(at(9), at(10, 30), MOTH, size=16, every=10, side="Left", heading="Horizontal"),
        siege(at(9), at(12), CRYSTAL_CRAB, count=20, refill=3),
        siege(at(9), at(12), MOULD_SWARM, count=100, refill=2),
        mini_boss(at(9, 45), FROST_YETI),
        stream(at(11), at(11, 30), ICE_MOULD, count=12, every=1, first=15),
        stream(at(11, 30), at(14), ICE_MOULD, count=8, every=1),
        mini_boss(at(11, 45), FROST_YETI),
        siege(at(12), at(15), CRYSTAL_CRAB, count=26, refill=2),
        siege(at(12), at(15), MOULD_SWARM, count=180, refill=2),
        packs(at(12, 30), at(15), MOTH, size=18, every=10, side="UpperRight"),
        mini_boss(at(13, 45), FROST_YETI),
        stream(at(14), at(15), ICE_MOULD, count=14, every=1, first=20),
    ],
)
