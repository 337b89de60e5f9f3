#!/usr/bin/env python3
"""Measures the typical dice, armour and hitroll of the stock ROM 2.4 mobiles
of each level, and prints them as the rows of the table in
src/core/docops/rom_mobile_table.cpp.

    scripts/measure_rom_mobiles.py ../shared/corpus/rom24/genealogy-rom24b6

For each level a row holds the median hitroll and armour classes, and for
hit, mana and damage dice the dice of the median mobile ordered by the
dice's average roll (so the three numbers of a dice row belong together).
A level with few stock mobiles (or none) also counts those of the levels
next to it, widening by one level each way until at least MIN_MOBILES are
found, so that one odd area does not make a level's row.
"""
import glob
import os
import re
import statistics
import sys

MIN_MOBILES = 9
DICE = re.compile(r"^(\d+)d(\d+)([+-]\d+)?$", re.IGNORECASE)


def mobiles(text):
    start = text.find("#MOBILES")
    if start < 0:
        return
    at = start + len("#MOBILES")
    while True:
        m = re.compile(r"\s*#(\d+)").match(text, at)
        if not m or m.group(1) == "0":
            return
        at = m.end()
        for _ in range(5):  # name, short, long, description, race
            at = text.index("~", at) + 1
        tokens = []
        while len(tokens) < 26:
            m = re.compile(r"\s*(\S+)").match(text, at)
            tokens.append(m.group(1))
            at = m.end()
        yield tokens
        # F and M lines up to the next record
        at = text.index("#", at)


def dice(token):
    m = DICE.match(token)
    if not m:
        return None
    return int(m.group(1)), int(m.group(2)), int(m.group(3) or 0)


def average(d):
    return d[0] * (d[1] + 1) / 2 + d[2]


def median_dice(all_dice):
    ordered = sorted(all_dice, key=average)
    return ordered[(len(ordered) - 1) // 2]


def main(folder):
    by_level = {}
    for path in sorted(glob.glob(os.path.join(folder, "*.are"))):
        with open(path, encoding="latin-1") as f:
            text = f.read()
        for t in mobiles(text):
            hit, mana, dam = dice(t[6]), dice(t[7]), dice(t[8])
            if not (hit and mana and dam):
                continue
            level = int(t[4])
            by_level.setdefault(level, []).append(
                {"hitroll": int(t[5]), "hit": hit, "mana": mana, "dam": dam,
                 "ac": [int(x) for x in t[10:14]]})
    top = max(by_level)
    for level in range(0, top + 1):
        spread = 0
        while True:
            found = [m for near in range(level - spread, level + spread + 1) for m in by_level.get(near, [])]
            if len(found) >= MIN_MOBILES:
                break
            spread += 1
        hitroll = int(statistics.median_low([m["hitroll"] for m in found]))
        h = median_dice([m["hit"] for m in found])
        m = median_dice([m["mana"] for m in found])
        d = median_dice([m["dam"] for m in found])
        ac = [int(statistics.median_low([m["ac"][i] for m in found])) for i in range(4)]
        print("    {%d, %d, {%d, %d, %d}, {%d, %d, %d}, {%d, %d, %d}, {{%d, %d, %d, %d}}},  // %d mobiles, levels %d-%d" % (
            level, hitroll, *h, *m, *d, *ac, len(found), max(0, level - spread), level + spread))


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "../shared/corpus/rom24/genealogy-rom24b6")
