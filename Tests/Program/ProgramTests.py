#!/usr/bin/env python3
"""The program as a user runs it: the demo plays its input session and prints its timeline, summary and hash; one seed
gives one hash; the dump holds the final world with each actor's components; a session moves the headset camera and
the hands; bad content, bad sessions and bad arguments stop the program with a message and a non-zero exit."""

import json
import os
import re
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
expect("sound S_Music plays on Music" in out and "sound S_Wind plays on Wind" in out and "effect P_TorchFlame starts on Torch_Gate" in out,
       f"the timeline shows the level's music, ambience and effect: {out[-800:]}")
expect("sounds: 2 started, 0 ended; effects: 1 started, 0 finished" in out, f"the summary counts sounds and effects: {out[-300:]}")
expect(out.startswith("run: map /Game/Maps/Demo, input /Game/Input/Demo, 90 frames at 90 fps, seed 1\n"), f"the header names the session: {out[:200]}")
expect("input: /Game/Input/Demo, 120.000 s: headset DT_OculusRift, connected, eyes at 160 cm" in out,
       f"the timeline shows the headset and the session at start: {out[:400]}")
first = hash_of(out)
expect(first is not None and len(first) == 16, f"a 16-digit hash is printed, got {first}")

# The demo's player reaches for the crate on the pedestal, grabs it, lets it fly, punches the barrel, and the crate comes to rest on
# the floor well ahead of the pedestal.
with tempfile.TemporaryDirectory() as scratch:
    dump = os.path.join(scratch, "demo.json")
    code, out, err = run("--project", REPO, "--seconds", "5", "--dump", dump)
    expect(code == 0, f"5 s of the demo exited {code}: {err}")
    for line in ("right hand selects Crate_Pedestal", "right hand grabs Crate_Pedestal", "right hand releases Crate_Pedestal at (0, 300, 153) cm/s",
                 "left hand punches Barrel for 10"):
        expect(line in out, f"the timeline shows '{line}': {out[-800:]}")
    expect(out.index("right hand grabs Crate_Pedestal") < out.index("right hand releases Crate_Pedestal") < out.index("left hand punches Barrel"),
           "grab, release and punch come in the session's order")
    with open(dump, encoding="utf-8") as handle:
        crate = next(actor for actor in json.load(handle)["Actors"] if actor["Name"] == "Crate_Pedestal")
    expect(crate["Location"][1] > 200 and abs(crate["Location"][2]) < 1, f"the crate rests on the floor ahead: {crate['Location']}")

# The whole session: after the teleport the player draws the right revolver, fires at the range through the
# slow-motion trigger and holsters it; then the waves come and the player wins: every kind of enemy falls, a bandit's
# dropped rifle is picked up, a grenade and a bait are thrown, the altar is defended and the gate opens.
code, out, err = run("--project", REPO, "--seconds", "120")
expect(code == 0, f"the whole demo exited {code}: {err}")
order = ["player teleports from", "right hand grabs Revolver_Right", "Revolver_Right fires (5 left)", "slow motion toward 0.33",
         "hits Target_2 for 100", "slow motion ends", "Revolver_Right reloads", "left hand grabs Revolver_Left",
         "BP_BasicEnemy_C_1 is killed by", "player takes 10 from BP_EnemyBullet", "BP_Bandit_C_0 drops its weapon as BP_Rifle_C_0",
         "right hand grabs BP_Rifle_C_0", "BP_Chihuahua_C_0 is killed by", "BP_Grenade_C_1 explodes",
         "BP_Mexican_C_0 is killed by BP_Grenade_C_1 (explosion)", "BP_Mariachi_C_0 is killed by", "Altar takes 20 from BP_Raider_C_0",
         "Bait lands, luring enemies", "BP_Raider_C_1 is killed by", "Gate_Square opens"]
missing = [line for line in order if line not in out]
expect(not missing, f"the timeline tells the fight, missing {missing}: {out[-1500:]}")
if not missing:
    expect(all(out.index(a) < out.index(b) for a, b in zip(order, order[1:])), "the fight's beats come in the session's order")
expect("player dies" not in out and re.search(r"^player: health [1-9][0-9.]*/100$", out, re.M), f"the player wins alive: {out[-1200:]}")
expect(re.search(r"^kills: 10 \(", out, re.M) and "pool BP_Raider_C: 0 out, 2 idle" in out, f"the summary counts the kills and the pools: {out[-1200:]}")

# The losing session: the player stands still, the waves reach them, they die, and the level starts again.
code, out, err = run("--project", REPO, "--input", "/Game/Input/Stand", "--seconds", "100")
expect(code == 0, f"the losing demo exited {code}: {err}")
expect("player dies" in out and out.count("level Demo playing") == 2 and out.index("player dies") < out.rindex("level Demo playing"),
       f"the player dies and the level restarts: {out[-1500:]}")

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
    expect(all({"Class", "Location", "Rotation", "Hidden", "TickEnabled", "CollisionEnabled", "Properties", "Components"} <= set(a)
               for a in world["Actors"]), "every actor carries the dump's fields")
    start = next(actor for actor in world["Actors"] if actor["Name"] == "Start_MainSquare")
    expect(start["Components"] == [{"Name": "CollisionCapsule", "Class": "/Script/Engine.CapsuleComponent",
                                    "Location": [2000.0, 500.0, 100.0], "Rotation": start["Components"][0]["Rotation"],
                                    "Visible": True, "HiddenInGame": True, "Collision": "NoCollision"}],
           f"the dump lists an actor's scene components: {start['Components']}")

# Broken content names the file, line and column.
code, out, err = run("--project", os.path.join(REPO, "Tests", "Content", "BrokenProject"), "--frames", "1")
expect(code != 0, "broken content fails the run")
expect("Content/Maps/Broken.json:3:" in err and "NoSuchProperty" in err, f"the error names file, line and property: {err}")

# Configurations that name no map, or a map that is none, say where they do so.
def project(scratch, name, game_config, more_files=None):
    root = os.path.join(scratch, name)
    files = {"Config/DefaultEngine.json": '{ "Type": "EngineConfig" }', "Config/DefaultGame.json": game_config,
             "Content/Blueprints/BP_Thing.json": '{ "Type": "Class", "Parent": "/Script/Engine.Actor" }',
             **(more_files or {})}
    for relative, text in files.items():
        os.makedirs(os.path.dirname(os.path.join(root, relative)), exist_ok=True)
        with open(os.path.join(root, relative), "w", encoding="utf-8") as handle:
            handle.write(text)
    return root


scratch_dir = tempfile.TemporaryDirectory()
no_map = project(scratch_dir.name, "NoMap", '{ "Type": "GameConfig" }')
class_map = project(scratch_dir.name, "ClassMap", '{ "Type": "GameConfig",\n  "DefaultMap": "/Game/Blueprints/BP_Thing" }')

# The program plays the project's session: a pawn whose camera and hands the headset and controllers move. The
# tracking origin stays at the eyes (160 cm), so poses come out that much lower; the right controller stops being
# tracked and keeps its last pose.
room = project(scratch_dir.name, "Room", """{ "Type": "GameConfig", "GameMode": "/Game/Blueprints/BP_RoomMode",
  "DefaultMap": "/Game/Maps/Room", "DefaultInput": "/Game/Input/Reach" }""", {
    "Content/Blueprints/BP_RoomMode.json": """{ "Type": "Class", "Parent": "/Script/Engine.GameModeBase",
      "Properties": { "DefaultPawnClass": "/Game/Blueprints/BP_Viewer" } }""",
    "Content/Blueprints/BP_Viewer.json": """{ "Type": "Class", "Parent": "/Script/Engine.Pawn", "AddComponents": [
      { "Name": "Origin", "Class": "/Script/Engine.SceneComponent" },
      { "Name": "Camera", "Class": "/Script/Engine.CameraComponent", "AttachTo": "Origin" },
      { "Name": "LeftHand", "Class": "/Script/HeadMountedDisplay.MotionControllerComponent", "AttachTo": "Origin", "Properties": { "Hand": "Left" } },
      { "Name": "RightHand", "Class": "/Script/HeadMountedDisplay.MotionControllerComponent", "AttachTo": "Origin", "Properties": { "Hand": "Right" } } ] }""",
    "Content/Maps/Room.json": '{ "Type": "Map", "Actors": [ { "Name": "Start", "Class": "/Script/Engine.PlayerStart", "Location": [100, 200, 0] } ] }',
    "Content/Input/Reach.json": """{ "Type": "InputSession", "Headset": { "Present": true },
      "Tracks": { "Head": [ { "Time": 0, "Location": [0, 0, 170] }, { "Time": 0.5, "Location": [30, 0, 160], "Rotation": { "Yaw": 90 } } ],
                  "Left": [ { "Time": 0, "Location": [20, -25, 110] }, { "Time": 0.5, "Location": [60, -20, 150] } ],
                  "Right": [ { "Time": 0, "Location": [20, 25, 110] }, { "Time": 0.25, "Location": [0, 0, 0], "Tracked": false } ] } }""",
    "Content/Input/Still.json": '{ "Type": "InputSession" }',
    "Content/Input/Backwards.json": """{ "Type": "InputSession", "Keys": [
  { "Time": 2, "Key": "MotionController_Left_Grip1", "Pressed": true },
  { "Time": 1, "Key": "MotionController_Left_Grip1", "Pressed": false } ] }""",
    "Content/Input/Pedal.json": '{ "Type": "InputSession", "Keys": [ { "Time": 0, "Key": "MotionController_Left_Pedal", "Pressed": true } ] }'})


def viewer_components(args):
    with tempfile.TemporaryDirectory() as dump_dir:
        dump_file = os.path.join(dump_dir, "room.json")
        code, out, err = run("--project", room, "--seconds", "1", "--dump", dump_file, *args)
        expect(code == 0, f"the room plays {args}: {err}")
        if code != 0:
            return {}, out
        with open(dump_file, encoding="utf-8") as handle:
            viewer = next(a for a in json.load(handle)["Actors"] if a["Name"] == "BP_Viewer_C_0")
    return {c["Name"]: (c["Location"], c["Rotation"]["Yaw"]) for c in viewer["Components"]}, out


def near(a, b):
    return all(abs(x - y) < 1e-3 for x, y in zip(a, b))


played, out = viewer_components([])
expect("input: /Game/Input/Reach, 0.500 s: headset DT_OculusRift, connected" in out, f"the default session plays: {out[:300]}")
if played:
    expect(near(played["Camera"][0], [130, 200, 0]) and abs(played["Camera"][1] - 90) < 1e-3, f"the camera follows the head: {played}")
    expect(near(played["LeftHand"][0], [160, 180, -10]), f"the left hand follows its controller: {played}")
    expect(near(played["RightHand"][0], [120, 225, -50]), f"an untracked hand keeps its last pose: {played}")
still, out = viewer_components(["--input", "/Game/Input/Still"])
expect("input: /Game/Input/Still, 0.000 s: no headset" in out, f"--input names another session: {out[:300]}")
if still:
    expect(near(still["Camera"][0], [100, 200, 0]) and near(still["LeftHand"][0], [100, 200, 0]), f"without a headset nothing moves: {still}")

not_a_session = project(scratch_dir.name, "ClassInput", '{ "Type": "GameConfig", "DefaultMap": "/Game/Maps/Room",\n  "DefaultInput": "/Game/Blueprints/BP_Thing" }',
                        {"Content/Maps/Room.json": '{ "Type": "Map" }'})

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
         "Config/DefaultGame.json:2:17: DefaultMap: /Game/Blueprints/BP_Thing is a Class asset", 1),
        (["--input", "/Game/Maps/Demo", "--frames", "1"],
         "--input: /Game/Maps/Demo is a Map asset (Content/Maps/Demo.json), not an input session", 2),
        (["--project", not_a_session, "--frames", "1"],
         "Config/DefaultGame.json:2:19: DefaultInput: /Game/Blueprints/BP_Thing is a Class asset (Content/Blueprints/BP_Thing.json), not an input session", 1),
        (["--project", room, "--input", "/Game/Input/Backwards", "--frames", "1"],
         "Content/Input/Backwards.json:3:13: Keys[1].Time: 1 is before the previous entry's 2; times never decrease", 1),
        (["--project", room, "--input", "/Game/Input/Pedal", "--frames", "1"],
         'Content/Input/Pedal.json:1:57: Keys[0].Key: unknown key "MotionController_Left_Pedal"', 1)]:
    code, out, err = run(*args)
    shown = [arg[:40] for arg in args]
    expect(code != 0, f"{shown} exits non-zero")
    expect(code == exit_code, f"{shown} exits {exit_code}, not {code}")
    expect(needle in err, f"{shown} names the fault: {err.strip()[:400]}")
scratch_dir.cleanup()

# Enemies of every kind leave their pools with a standing player in the level: the two basic enemies walk round the wall
# that stands between their spawn point and the player and stop within reach of the player, the bandits stop in range
# and shoot, the dog opens its fight with a jump at the player, the Mexican stops in range and throws skulls that leap
# onto the player, and none of the gunmen dies.
with tempfile.TemporaryDirectory() as scratch:
    dump = os.path.join(scratch, "enemies.json")
    code, out, err = run("--project", REPO, "--map", "EnemyTest", "--input", "/Game/Input/Stand", "--seconds", "25", "--dump", dump)
    expect(code == 0, f"the enemy test exited {code}: {err}")
    # The spawn points start their first instructions in the level's begin play, before the timeline follows the
    # level: those lines are told at its start all the same.
    starts = [line for line in out.splitlines() if line.startswith("[    0.000s f     0] SpawnPoint_")]
    expect("[    0.000s f     0] SpawnPoint_Bandits starts: 2 BP_Bandit_C" in starts and out.index(starts[0]) > out.index("level EnemyTest playing"),
           f"the begin play's instructions are told after the level's announcement: {starts}")
    for enemy in ("BP_BasicEnemy_C_0", "BP_BasicEnemy_C_1", "BP_Bandit_C_0", "BP_Bandit_C_1", "BP_Mexican_C_0", "BP_Mariachi_C_0"):
        expect(f"{enemy} leaves its pool" in out, f"the timeline shows {enemy} leaving its pool: {out[-1500:]}")
    if "BP_Bandit_C_0 leaves its pool" in out:
        expect("sound S_Shot plays on" in out.split("BP_Bandit_C_0 leaves its pool", 1)[1], "a bandit shoots once it is out")
    if "BP_Mexican_C_0 leaves its pool" in out:
        expect("BP_RollingSkull_C_0 leaves its pool" in out.split("BP_Mexican_C_0 leaves its pool", 1)[1], "the Mexican throws a skull")
    if "BP_Chihuahua_C_0 leaves its pool" in out:
        after = out.split("BP_Chihuahua_C_0 leaves its pool", 1)[1]
        expect("BP_Chihuahua_C_0 lands its hit" in after, "the dog jumps at the player and lands its hit")
        # The level starts the dog's fight as it comes in: its first blow on the player is the entry jump's landing.
        first_blow = re.search(r"player takes ([0-9.]+) from BP_Chihuahua_C_0", after)
        expect(first_blow and first_blow.group(1) == "30", f"the dog enters combat with a jump at the player: {first_blow and first_blow.group(0)}")
    else:
        expect(False, "the timeline shows the dog leaving its pool")
    # A skull rolls to its leaping distance and its leap comes down on the standing player: each of the first two
    # skulls explodes on the player within its life time, not at its end.
    for skull in ("BP_RollingSkull_C_0", "BP_RollingSkull_C_1"):
        life = re.search(rf"^\[ *([0-9.]+)s f *[0-9]+\] {skull} leaves its pool$(.*?)^\[ *([0-9.]+)s f *[0-9]+\] {skull} explodes$\n"
                         rf"^\[ *\3s f *[0-9]+\] player takes [0-9.]+ from {skull}", out, re.M | re.S)
        expect(life and float(life.group(3)) - float(life.group(1)) < 9.5, f"{skull}'s leap reaches the player before its life ends: {life and life.group(0)[-300:]}")
    explosions = [line for line in out.splitlines() if line.endswith("BP_RollingSkull_C_0 explodes")]
    expect(len(explosions) == 1, f"the first skull explodes once in its life: {explosions}")
    if explosions:
        expect("slow motion toward" in out.split(explosions[0], 1)[0].split("BP_RollingSkull_C_0 leaves its pool", 1)[-1],
               "the skull starts slow motion in the trigger before it explodes")
    # The player never fires; a bandit's bullet may still kill an enemy that walks into its line of fire.
    killed = {line.split("] ", 1)[1].split(" is killed")[0] for line in out.splitlines() if " is killed" in line}
    expect(not killed & {"BP_Bandit_C_0", "BP_Bandit_C_1", "BP_Mexican_C_0"}, f"the gunmen live while the player stands still: {killed}")
    with open(dump, encoding="utf-8") as handle:
        actors = {actor["Name"]: actor for actor in json.load(handle)["Actors"]}

    def flat_distance(name):
        x, y, _ = actors[name]["Location"]
        px, py, _ = actors["BP_PlayerPawn_C_0"]["Location"]
        return ((x - px) ** 2 + (y - py) ** 2) ** 0.5

    # Ranges are measured from the muzzle or the hand to the player's head, so the feet stand a little further out.
    for name, low, high in (("BP_BasicEnemy_C_0", 0, 150), ("BP_BasicEnemy_C_1", 0, 150), ("BP_Bandit_C_0", 700, 900),
                            ("BP_Bandit_C_1", 700, 950), ("BP_Mexican_C_0", 1000, 1200)):
        if name in killed:
            continue
        expect(not actors[name]["Hidden"] and low <= flat_distance(name) <= high,
               f"{name} stands {low} to {high} cm from the player: {actors[name]['Location']}")
    # Arming a charge sets the arm pose's Z for good, so a dog that ever charged shows it.
    expect(actors["BP_Chihuahua_C_0"]["Properties"]["ArmsConfig"][2] == 1.0, "the dog charged at the player")
    walkers = [name for name in ("BP_BasicEnemy_C_0", "BP_BasicEnemy_C_1") if name not in killed]
    expect(walkers, "a basic enemy is still out")
    for name in walkers:
        expect(actors[name]["Location"][0] < 450, f"{name} came round the wall to the player's side: {actors[name]['Location']}")

    # The summary tells the end state between the counts and the hash: the player the dog wore down, the kills, and
    # each pool in the pool manager's order with its actors out and idle.
    lines = out.splitlines()
    tail = lines[next((i for i, line in enumerate(lines) if line.startswith("sounds: ")), len(lines)):]
    expect(tail[1:3] == ["player: dead", f"kills: {len(killed)}" + (f" ({', '.join(sorted(k.rsplit('_C_', 1)[0] + ' 1' for k in killed))})" if killed else "")],
           f"the summary gives the player's state and the kills after the counts: {tail}")
    pools = [line for line in tail if line.startswith("pool ")]
    expect([line.split(":")[0] for line in pools] == ["pool BP_BasicEnemy_C", "pool BP_Bandit_C", "pool BP_Mexican_C", "pool BP_Mariachi_C",
                                                      "pool BP_Chihuahua_C", "pool BP_RollingSkull_C", "pool BP_EnemyBullet_C", "pool BP_Rifle_C",
                                                      "pool AudioActor", "pool S_Shot (sound)"], f"one line per pool in order: {pools}")
    expect(tail[-1].startswith("hash: ") and tail[3:-1] == pools, f"the pools end the summary before the hash: {tail}")
    # A pool counts a live enemy as out and a queued one as idle: the enemy pools gave out their whole wave.
    expect("pool BP_Bandit_C: 2 out, 0 idle" in pools or killed & {"BP_Bandit_C_0", "BP_Bandit_C_1"}, f"both bandits are out: {pools}")
    # The enemies' hits reach the player's health, one line each, and the death is told once, at the hit that ends it.
    events = [line.split("] ", 1)[1] for line in lines if line.startswith("[")]
    hits = [event for event in events if event.startswith("player takes ")]
    expect(hits and all(re.fullmatch(r"player takes [0-9.]+ from BP_(Chihuahua|EnemyBullet|RollingSkull)_C_[0-9]+, health [0-9.]+/100", hit) for hit in hits),
           f"the enemies' hits on the player: {hits}")
    healths = [float(hit.rsplit("health ", 1)[1].split("/")[0]) for hit in hits]
    expect(healths == sorted(healths, reverse=True) and healths[-1:] == [0.0], f"each hit lowers the player's health to none: {healths}")
    expect(events.count("player dies") == 1 and 0.0 in healths and events[events.index("player dies") - 1] == hits[healths.index(0.0)],
           f"the player dies once, right after the hit that ends the health: {events[-12:]}")

for failure in FAILURES:
    print("FAIL:", failure)
sys.exit(1 if FAILURES else 0)
