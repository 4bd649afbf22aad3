#!/usr/bin/env python3
"""The program as a user runs it: the demo plays and prints its timeline, summary and hash; one seed gives one hash;
the dump holds the final world; bad content and bad arguments stop the program with a message and a non-zero exit."""

import json
import os
import subprocess
import sys
import tempfile

PROGRAM = sys.argv[1]
REPO = sys.argv[2]
FAILURES = []


def run(*args):
    result = subprocess.run([PROGRAM, *args], capture_output=True, text=True, timeout=300)
    return result.returncode, result.stdout, result.stderr


def expect(condition, message):
    if not condition:
        FAILURES.append(message)


def hash_of(stdout):
    lines = [line for line in stdout.splitlines() if line.startswith("hash: ")]
    return lines[-1][len("hash: "):] if lines else None


# The demo plays with the project's defaults and reports what happened.
code, out, err = run("--project", REPO, "--seconds", "1")
expect(code == 0, f"demo run exited {code}: {err}")
expect("level Demo playing" in out, "the timeline announces the level")
expect("BP_PoolManager_C_0 (/Game/Blueprints/BP_PoolManager.BP_PoolManager_C)" in out, "the timeline lists the services")
expect("BulletShell_3 (/Script/Cindermarrow.BulletShell) hidden" in out, "the timeline shows the filled pools")
expect("summary: 90 frames at 90 fps" in out, f"the summary counts the frames: {out[-400:]}")
first = hash_of(out)
expect(first is not None and len(first) == 16, f"a 16-digit hash is printed, got {first}")

# The slowest frame rate the program takes still plays every frame in full: its step is within the engine's largest.
code, out, err = run("--project", REPO, "--fps", "3", "--seconds", "1")
expect(code == 0 and "summary: 3 frames at 3 fps, 1.000 s of game time" in out, f"3 fps plays its whole second: {out[-300:]} {err}")

# One seed, one hash; the dump holds the same hash and every actor.
with tempfile.TemporaryDirectory() as scratch:
    dump = os.path.join(scratch, "world.json")
    code, out, err = run("--project", REPO, "--frames", "90", "--seed", "1", "--dump", dump)
    expect(code == 0, f"dump run exited {code}: {err}")
    expect(hash_of(out) == first, "the same seed and content give the same hash")
    with open(dump, encoding="utf-8") as handle:
        world = json.load(handle)
    expect(world["Hash"] == first and world["Frame"] == 90 and world["Seed"] == 1, "the dump carries frame, seed and hash")
    names = [actor["Name"] for actor in world["Actors"]]
    expect(names[:3] == ["WorldSettings", "Start_Graveyard", "Start_MainSquare"], f"actors in world order: {names[:3]}")
    expect(all({"Class", "Location", "Rotation", "Hidden", "TickEnabled", "CollisionEnabled", "Properties"} <= set(a)
               for a in world["Actors"]), "every actor carries the dump's fields")

# Broken content names the file, line and column.
code, out, err = run("--project", os.path.join(REPO, "Tests", "Content", "BrokenProject"), "--frames", "1")
expect(code != 0, "broken content fails the run")
expect("Content/Maps/Broken.json:3:" in err and "NoSuchProperty" in err, f"the error names file, line and property: {err}")

# Configurations that name no map, or a map that is none, say where they do so.
def project(scratch, name, game_config):
    root = os.path.join(scratch, name)
    for folder in ("Config", "Content/Blueprints"):
        os.makedirs(os.path.join(root, folder))
    files = {"Config/DefaultEngine.json": '{ "Type": "EngineConfig" }', "Config/DefaultGame.json": game_config,
             "Content/Blueprints/BP_Thing.json": '{ "Type": "Class", "Parent": "/Script/Engine.Actor" }'}
    for relative, text in files.items():
        with open(os.path.join(root, relative), "w", encoding="utf-8") as handle:
            handle.write(text)
    return root


scratch_dir = tempfile.TemporaryDirectory()
no_map = project(scratch_dir.name, "NoMap", '{ "Type": "GameConfig" }')
class_map = project(scratch_dir.name, "ClassMap", '{ "Type": "GameConfig",\n  "DefaultMap": "/Game/Blueprints/BP_Thing" }')

# Bad arguments each give a message and a non-zero exit: 2 for an option, 1 for content and configuration.
for args, needle, exit_code in [
        (["--fps", "0"], "--fps", 2), (["--frames", "0"], "--frames", 2), (["--seconds", "-1"], "--seconds", 2),
        (["--seconds", "1", "--frames", "2"], "excludes", 2), (["--map", "NoSuchMap", "--frames", "1"], "NoSuchMap", 2),
        (["--input", "/Game/Input/Missing", "--frames", "1"], "Missing", 2), (["--input", "/Game/../x"], "--input", 2),
        (["--project", "/nonexistent/project"], "/nonexistent/project", 1), (["--bogus"], "bogus", 2),
        (["--map", "Nowhere", "--frames", "1"], "--map: asset /Game/Maps/Nowhere not found", 2),
        (["--map", "/Game/Blueprints/BP_GameMode", "--frames", "1"], "--map: /Game/Blueprints/BP_GameMode is a Class asset", 2),
        (["--seed", ""], '--seed: expected a whole number from 0 to 4294967295, got ""', 2),
        (["--fps", "2"], "--fps: must be from 3 to 1000 (the engine plays at most 0.4 s a frame), got 2", 2),
        (["--fps", "x" * 5000], '--fps: expected a whole number from 3 to 1000, got "' + "x" * 200 + '"...', 2),
        (["--project", no_map, "--frames", "1"], "Config/DefaultGame.json:1:1: DefaultMap: no map to play", 2),
        (["--project", class_map, "--frames", "1"],
         "Config/DefaultGame.json:2:17: DefaultMap: /Game/Blueprints/BP_Thing is a Class asset", 1)]:
    code, out, err = run(*args)
    shown = [arg[:40] for arg in args]
    expect(code != 0, f"{shown} exits non-zero")
    expect(code == exit_code, f"{shown} exits {exit_code}, not {code}")
    expect(needle in err, f"{shown} names the fault: {err.strip()[:400]}")
scratch_dir.cleanup()

for failure in FAILURES:
    print("FAIL:", failure)
sys.exit(1 if FAILURES else 0)
