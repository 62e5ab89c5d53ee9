#!/usr/bin/env python3
"""Many seeded torqsim matches over damaged copies of the program folder.

Every team pair in turn, quarter lengths 1, 2, 5 and 15 in turn, seeds 1, 2, ...; every
--every matches the copy is damaged afresh: a few play files are cut short, overwritten with
random bytes or given random codes and spots, and a few roster ratings are set to values out
of range (131072, 400, negatives, 1e300, NULL, words). Each match runs with --time-limit and
a timeout of its own; the run counts the matches that ended normally, crashed (a signal or an
exit code other than 0, 1, 2 and 3), hung (--time-limit or the timeout), or were refused, and
checks every report's scores.

  bench/damaged_matches.py [--program-folder build/game] [--matches 1000] [--seed 1]
                           [--jobs 2] [--every 25]
"""
import argparse
import collections
import json
import os
import random
import shutil
import sqlite3
import struct
import subprocess
import tempfile
import time
from concurrent.futures import ThreadPoolExecutor

RATINGS = ["Strength", "SPEED", "Excel", "INDURANCE", "Tackle", "Catch", "Block", "Passing",
           "Passing Speed", "Kick"]
BAD_RATINGS = [131072, 400, -5, -131072, 1e300, None, "fast", "", 65535]


def scratch_folder(program_folder, root):
    home = os.path.join(root, "home")
    os.makedirs(home)
    for name in os.listdir(program_folder):
        src = os.path.join(program_folder, name)
        if name.endswith(".lge") or name in ("Plays", "Teams"):
            (shutil.copytree if os.path.isdir(src) else shutil.copy)(src, os.path.join(home, name))
        elif name != "LogFile.txt":
            os.symlink(os.path.abspath(src), os.path.join(home, name))
    return home


def damage_play(path, rng):
    data = bytearray(open(path, "rb").read())
    size = struct.unpack_from("<I", data, 2)[0] if len(data) >= 6 else 0
    kind = rng.choice(["zero", "ten", "cut", "bytes", "codes", "spots"])
    if kind == "zero":
        data = bytearray()
    elif kind == "ten":
        data = data[:10]
    elif kind == "cut":
        data = data[:rng.randrange(len(data) + 1)]
    elif kind == "bytes":
        for _ in range(rng.randrange(1, 40)):
            data[rng.randrange(len(data))] = rng.randrange(256)
    else:
        # The twelve assignments are the last 144 bytes of a whole record.
        start = len(data) - 144 if size + 9 < len(data) - 144 else 0
        for _ in range(rng.randrange(1, 12)):
            slot, field = rng.randrange(12), rng.randrange(6)
            if kind == "codes":
                field = rng.choice([4, 5])
                value = rng.choice([-1, 0, 1, 2, 3, 4, 5, 6, 9, 10, 99, -32768, 32767])
            else:
                field = rng.randrange(4)
                value = rng.randrange(-32768, 32768)
            struct.pack_into("<h", data, start + slot * 12 + field * 2, value)
    open(path, "wb").write(bytes(data))
    return kind


def damage_copy(home, pristine, rng):
    """Restores the copy's plays and rosters, then damages a few of each."""
    for name in ("Plays", "Teams"):
        shutil.rmtree(os.path.join(home, name))
        shutil.copytree(os.path.join(pristine, name), os.path.join(home, name))
    plays = sorted(f for f in os.listdir(os.path.join(home, "Plays")) if f.endswith((".ply", ".sfm")))
    kinds = [damage_play(os.path.join(home, "Plays", f), rng) for f in rng.sample(plays, rng.randrange(2, 12))]
    rosters = sorted(f for f in os.listdir(os.path.join(home, "Teams")) if f.endswith(".ros"))
    for f in rng.sample(rosters, 3):
        with sqlite3.connect(os.path.join(home, "Teams", f)) as db:
            numbers = [r[0] for r in db.execute("SELECT [Player Number] FROM [Roster]")]
            for number in rng.sample(numbers, min(6, len(numbers))):
                column = rng.choice(RATINGS)
                db.execute("UPDATE [Roster] SET [%s] = ? WHERE [Player Number] = ?" % column,
                           (rng.choice(BAD_RATINGS), number))
    return kinds


def play(sim, home, args, timeout):
    env = dict(os.environ, TORQ_HOME=home)
    start = time.monotonic()
    try:
        p = subprocess.run([sim] + args, env=env, capture_output=True, text=True, timeout=timeout)
    except subprocess.TimeoutExpired:
        return "hang", None, time.monotonic() - start
    seconds = time.monotonic() - start
    if p.returncode == 0:
        return "ok", json.loads(p.stdout), seconds
    if p.returncode == 3:
        return "hang", None, seconds
    if p.returncode in (1, 2):
        return "refused: " + p.stderr.strip(), None, seconds
    return "crash %d: %s" % (p.returncode, p.stderr.strip()[-200:]), None, seconds


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--program-folder", default="build/game")
    ap.add_argument("--matches", type=int, default=1000)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--jobs", type=int, default=2)
    ap.add_argument("--every", type=int, default=25)
    a = ap.parse_args()
    program = os.path.abspath(a.program_folder)
    sim = os.path.join(program, "torqsim")
    with sqlite3.connect(os.path.join(program, "99 Torq.lge")) as db:
        teams = [r[0] for r in db.execute("SELECT [TeamName] FROM [Teams] ORDER BY [TeamName]")]
    pairs = [(h, v) for h in teams for v in teams if h != v]
    rng = random.Random(a.seed)
    outcomes = collections.Counter()
    damage = collections.Counter()
    problems, scores, slowest, whistled, refusals = [], [], 0.0, 0, 0
    with tempfile.TemporaryDirectory(prefix="torq-damaged-") as root:
        pristine = scratch_folder(program, os.path.join(root, "pristine"))
        homes = [scratch_folder(program, os.path.join(root, "job%d" % j)) for j in range(a.jobs)]
        done = 0
        while done < a.matches:
            batch = min(a.every * a.jobs, a.matches - done)
            for home in homes:
                damage.update(damage_copy(home, pristine, rng))
                log = os.path.join(home, "LogFile.txt")
                if os.path.exists(log):
                    os.remove(log)
            work = []
            for i in range(batch):
                n = done + i
                home, visitors = pairs[n % len(pairs)]
                minutes = [1, 2, 5, 15][n % 4]
                args = ["match", "--home", home, "--visitors", visitors, "--seed", str(a.seed + n),
                        "--quarter-minutes", str(minutes), "--json", "--time-limit", "300"]
                work.append((homes[i % a.jobs], args))
            with ThreadPoolExecutor(a.jobs) as pool:
                results = list(pool.map(lambda w: (w[1], play(sim, w[0], w[1], 360)), work))
            for args, (outcome, report, seconds) in results:
                slowest = max(slowest, seconds)
                key = outcome.split(":")[0]
                outcomes[key] += 1
                if key not in ("ok", "refused"):
                    problems.append((outcome, " ".join(args)))
                if report:
                    for side in ("home", "visitors"):
                        s = report[side]
                        points = 6 * s["touchdowns"] + s["converts_kick"] + 2 * s["converts_play"] + \
                            3 * s["field_goals"] + s["singles"]
                        # Safeties (2) are the only points not counted above.
                        if s["score"] < points or (s["score"] - points) % 2 or s["score"] > 150:
                            problems.append(("score %d from %d" % (s["score"], points), " ".join(args)))
                        scores.append(s["score"])
            for home in homes:
                log = os.path.join(home, "LogFile.txt")
                if os.path.exists(log):
                    text = open(log, errors="replace").read()
                    whistled += text.count("whistled dead")
                    refusals += text.count("was refused")
            done += batch
            print("%d matches: %s" % (done, dict(outcomes)), flush=True)
    print("outcomes:", dict(outcomes))
    print("damage done to play files:", dict(damage))
    print("play files refused (log lines):", refusals, " downs whistled dead:", whistled)
    if scores:
        print("scores: mean %.1f, max %d" % (sum(scores) / len(scores), max(scores)))
    print("slowest match: %.1f s" % slowest)
    for p in problems[:20]:
        print("PROBLEM:", p)
    return 1 if problems else 0


if __name__ == "__main__":
    raise SystemExit(main())
