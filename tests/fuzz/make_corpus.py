#!/usr/bin/env python3
"""Writes the seed corpus of the three fuzz targets under tests/fuzz/corpus/<target>/.

Deterministic: the same files every run (fixed contents, no clock, a seeded generator), so the
committed corpus can be remade and compared. Seeds: empty files, exact and cut-short records,
played marks 0/255/7, cell values outside 0..3, huge and negative scores, names with bytes
above 127, and configuration records with good and bad signatures.

    python3 tests/fuzz/make_corpus.py
"""
import os
import random
import shutil
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
CORPUS = os.path.join(HERE, "corpus")


def i16(v):
    return struct.pack("<h", v)


# ---- configuration record: "QWENDO", tile, 255-byte data path, language
def config(sig=b"QWENDO", tile=1, path=b"/home/player/vornix//", lang=-1):
    return sig[:6].ljust(6, b" ") + i16(tile) + path[:255].ljust(255, b" ") + i16(lang)


def config_seeds():
    full = config()
    return {
        "empty": b"",
        "english": full,
        "french": config(lang=0),
        "language_one": config(lang=1),
        "lower_case_signature": config(sig=b"qwendo"),
        "other_program": config(sig=b"MZ\x90\x00\x03\x00"),
        "tile_zero": config(tile=0),
        "tile_four": config(tile=4),
        "tile_five": config(tile=5),
        "tile_negative": config(tile=-1),
        "tile_huge": config(tile=32767),
        "blanks_around_path": config(path=b"   /srv/games/vornix//   "),
        "blank_path": config(path=b""),
        "path_full_width": config(path=b"/d" * 127 + b"/"),
        "path_high_bytes": config(path=b"/home/jos\xe9/donn\xe9es/\x80\x81\x9d//"),
        "path_zero_padded": b"QWENDO" + i16(2) + b"/tmp/vx//".ljust(255, b"\x00") + i16(0),
        "cut_in_signature": full[:4],
        "cut_in_path": full[:40],
        "cut_before_language": full[:263],
        "cut_in_language": full[:264],
        "two_records": full + config(lang=0),
        "one_byte_more": full + b"\x00",
    }


# ---- grid table: 36 int16 cells and a played mark, 74 bytes a record
def grid(cells, mark=0):
    return b"".join(i16(c) for c in cells) + i16(mark)


def table(marks, rng, low=0, high=3):
    return b"".join(grid([rng.randint(low, high) for _ in range(36)], m) for m in marks)


def grid_seeds():
    rng = random.Random(8)
    three = table([0, 0, 0], rng)
    return {
        "empty": b"",
        "one_unplayed": table([0], rng),
        "three_unplayed": three,
        "all_played": table([255, 255, 255], rng),
        "middle_unplayed": table([255, 0, 255], rng),
        "mark_seven": table([255, 7, 0], rng),
        "mark_negative": table([-1, 255], rng),
        "mark_255_high_byte": table([255 + 256, 255], rng),
        "cells_out_of_range": table([0, 0], rng, low=-32768, high=32767),
        "bytes_37": three[:37],
        "bytes_38": three[:38],
        "two_and_a_half": three[:185],
        "three_and_a_half": (three + table([255], rng))[:259],
        "cut_before_mark": three[:74 * 2 + 72],
        "played_then_cut": table([255, 255], rng) + three[:50],
        "twelve_two_played": table([255, 255] + [0] * 10, rng),
        "fifty_played": table([255] * 50, rng),
    }


# ---- score table input: level, total, other rank, name length, name, then the table
def score_input(table_bytes, level=1, total=120, other_rank=0, name=b"Ada"):
    return bytes([level]) + i16(total) + struct.pack("<b", other_rank) + bytes([len(name)]) + name + table_bytes


def entry(score, name=b""):
    return i16(score) + name[:20].ljust(20, b" ")


def blank_table():
    return entry(-10000) * 10


def score_seeds():
    top = entry(300, b"Mira") + entry(200, b"Tom") + entry(100, b"Li") + entry(-10000) * 7
    return {
        "no_table": score_input(b""),
        "blank_table": score_input(blank_table()),
        "beats_second": score_input(top, total=250),
        "equals_first": score_input(top, total=300),
        "lowest": score_input(top, total=-10000),
        "huge_total": score_input(top, total=32767, name=b"Zed"),
        "negative_total": score_input(blank_table(), total=-32768),
        "high_byte_name": score_input(top, total=150, name=b"Jos\xe9 \x80\x81\x9d\xff"),
        "long_name": score_input(blank_table(), name=b"Abcdefghijklmnopqrstuvwxy"),
        "empty_name": score_input(blank_table(), name=b""),
        "high_bytes_stored": score_input(entry(50, b"\xc9lodie \x8d\x90") * 10, total=60),
        "huge_scores_stored": score_input(entry(32767) + entry(-32768) * 9, total=0),
        "three_records": score_input(top[:66], total=5),
        "cut_record": score_input(top[:70], total=5),
        "bytes_11": score_input(top[:11]),
        "bytes_12": score_input(top[:12]),
        "longer_than_ten": score_input(top + entry(999, b"beyond"), total=400),
        "level_two": score_input(top, level=2, total=250),
        "level_zero": score_input(top, level=0),
        "level_five": score_input(top, level=5),
        "other_rank_ten": score_input(top, total=-5, other_rank=10),
        "other_rank_eleven": score_input(top, total=-5, other_rank=11),
        "other_rank_negative": score_input(top, total=-5, other_rank=-1),
    }


def main():
    for target, seeds in (("fuzz_config", config_seeds()), ("fuzz_grid_table", grid_seeds()),
                          ("fuzz_score_table", score_seeds())):
        out = os.path.join(CORPUS, target)
        shutil.rmtree(out, ignore_errors=True)
        os.makedirs(out)
        for name, data in sorted(seeds.items()):
            with open(os.path.join(out, name), "wb") as f:
                f.write(data)


if __name__ == "__main__":
    main()
