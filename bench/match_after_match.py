#!/usr/bin/env python3
"""Resident memory of the game over quick-play matches played one after another in one run.

Plays N matches (both sides "Computer Mode", one-minute quarters) through the real front end
of a headless torqfootball, back to the title after each, then "Exit". After every match's
final score the process's resident memory is read from /proc, so a match that leaves
something behind shows as growth from the first match to the last.

  bench/match_after_match.py [--program-folder build/game] [--matches 10]
"""
import argparse
import os
import shutil
import sqlite3
import subprocess
import tempfile


def scratch_folder(program_folder, root):
    home = os.path.join(root, "home")
    os.makedirs(home)
    for name in os.listdir(program_folder):
        src = os.path.join(program_folder, name)
        if name.endswith(".lge"):
            shutil.copy(src, home)
        elif name != "LogFile.txt":
            os.symlink(os.path.abspath(src), os.path.join(home, name))
    with sqlite3.connect(os.path.join(home, "99 Torq.lge")) as db:
        db.execute("UPDATE [League] SET [QuarterLength] = 1")
    return home


def script(matches):
    one = ('click "Quick Play"\nwait 300\nclick "Hamilton Forgemen"\nwait 300\n'
           'click "Ottawa Lumberjacks"\nwait 300\nclick "Next"\nwait 100\nclick "Options"\nwait 100\n'
           'click "Home Play Mode"\nclick "Computer Mode"\nclick "Away Play Mode"\nclick "Computer Mode"\n'
           'click "Done"\nwait 100\nclick "Kick Off"\nwait 3600000\n')
    return ('wait 100\nclick "OK"\nwait 100\nkey Space press\nwait 100\n' + one * matches +
            'click "Exit"\nwait 100\nkey Return press\nwait 100\n')


def resident_kb(pid):
    with open("/proc/%d/status" % pid) as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    return 0


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--program-folder", default="build/game")
    parser.add_argument("--matches", type=int, default=10)
    args = parser.parse_args()
    root = tempfile.mkdtemp(prefix="torq-match-after-match-")
    try:
        home = scratch_folder(args.program_folder, root)
        script_file = os.path.join(root, "script.txt")
        with open(script_file, "w") as f:
            f.write(script(args.matches))
        env = dict(os.environ, TORQ_HOME=home, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
        game = subprocess.Popen([os.path.join(home, "torqfootball"), "--headless", "--script", script_file],
                                stdout=subprocess.PIPE, text=True, env=env)
        samples = []
        for line in game.stdout:
            if "final score" in line:
                samples.append(resident_kb(game.pid))
                print("match %2d: resident %6.1f MB  %s" % (len(samples), samples[-1] / 1024, line.strip()))
        code = game.wait()
        print("exit code %d" % code)
        if len(samples) >= 2:
            print("after the last match %.1f MB, after the first %.1f MB: %+.1f %%" %
                  (samples[-1] / 1024, samples[0] / 1024, 100.0 * (samples[-1] - samples[0]) / samples[0]))
    finally:
        shutil.rmtree(root, ignore_errors=True)


if __name__ == "__main__":
    main()
