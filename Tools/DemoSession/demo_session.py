#!/usr/bin/env python3
"""Writes the demo's input session (Content/Input/Demo.json) beat by beat against the run.

The first sixteen seconds (the graveyard opening) are kept from the session file as they stand; every beat after
them is generated here: each shot is aimed where the program's world dump puts its target at the moment of the shot,
each pickup reaches for where the object lies, each throw toward where its target stands, and a teleport reads where
it landed. A beat therefore depends only on the beats before it, and the session has to be written again (run this
script after building the release program) whenever the demo level, its enemies or the engine change what happens.

    python3 Tools/DemoSession/demo_session.py [STOP [T ...]]

STOP writes the session only up to STOP seconds; the times T that follow list the enemies and pickups at each time,
for working on the next beat. Tracking space is floor-relative: X forward, Y right, Z up, in centimetres.
"""
import copy
import json
import math
import os
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "Content", "Input", "Demo.json")
PROGRAM = os.path.join(ROOT, "Build", "release", "cindermarrow")
DUMP = os.path.join(tempfile.gettempdir(), "demo_session_dump.json")
OPENING_END = 16.0
# The session runs on for a few seconds after the gate opens.
SESSION_END = 120.0


def read_opening():
    """The hand-written opening of the session file: keyframes and events up to OPENING_END."""
    with open(OUT, encoding="utf-8") as handle:
        text = "\n".join(line for line in handle.read().splitlines() if not line.lstrip().startswith("//"))
    session = json.loads(text)
    for track in session["Tracks"].values():
        track[:] = [k for k in track if k["Time"] <= OPENING_END + 1e-6]
    session["Keys"] = [k for k in session["Keys"] if k["Time"] <= OPENING_END + 1e-6]
    session["Axes"] = [k for k in session["Axes"] if k["Time"] <= OPENING_END + 1e-6]
    return session


# The player's bullets, cm/s (BP_Bullet): shots lead a moving target by the bullet's flight.
BULLET_SPEED = 5000.0
FPS = 90


class Session:
    """The session being written: the three pose tracks, key and axis events, and where the pawn stands (tracking
    space maps to the world through the pawn's place and yaw, which a teleport changes)."""

    def __init__(self):
        o = read_opening()
        self.head = o["Tracks"]["Head"]; self.left = o["Tracks"]["Left"]; self.right = o["Tracks"]["Right"]
        self.keys = o["Keys"]; self.axes = o["Axes"]; self.headset = o["Headset"]
        # Where the opening's teleport leaves the pawn, and where the head stands in the room from then on.
        self.pawn = (29.71, 893.16, 0.0); self.yaw = 90.0
        self.headloc = [122, 12, 170]
        self.comments = []

    def to_track(self, w):
        dx, dy, dz = w[0] - self.pawn[0], w[1] - self.pawn[1], w[2] - self.pawn[2]
        c, s = math.cos(math.radians(self.yaw)), math.sin(math.radians(self.yaw))
        return [dx * c + dy * s, -dx * s + dy * c, dz]
    def to_world(self, t):
        c, s = math.cos(math.radians(self.yaw)), math.sin(math.radians(self.yaw))
        return [self.pawn[0] + t[0] * c - t[1] * s, self.pawn[1] + t[0] * s + t[1] * c, self.pawn[2] + t[2]]

    def track(self, hand):
        return {"Head": self.head, "Left": self.left, "Right": self.right}[hand]
    def pose(self, hand, t, loc, rot, move=0.6):
        tr = self.track(hand)
        tr[:] = [k for k in tr if abs(k["Time"] - t) > 1e-6]
        # a pose is reached in at most `move` seconds: the track holds still until then, so that what the run did
        # before stays as it was
        before = [k for k in tr if k["Time"] < t - 1e-6]
        if before and before[-1]["Time"] < t - move - 1e-6 and t > OPENING_END:
            hold = copy.deepcopy(before[-1]); hold["Time"] = round(t - move, 3)
            if hand != "Head":
                hold["Tracked"] = True
            tr.append(hold)
        k = {"Time": round(t, 3), "Location": [round(v, 1) for v in loc],
             "Rotation": {"Pitch": round(rot[0], 2), "Yaw": round(rot[1], 2), "Roll": 0}}
        if hand != "Head":
            k["Tracked"] = True
        tr.append(k); tr.sort(key=lambda k: k["Time"])

    def key(self, t, name, pressed):
        self.keys.append({"Time": round(t, 3), "Key": name, "Pressed": pressed}); self.keys.sort(key=lambda k: k["Time"])

    def axis(self, t, name, value):
        self.axes.append({"Time": round(t, 3), "Key": name, "Value": value}); self.axes.sort(key=lambda k: k["Time"])

    def write(self, L):
        """Writes the session file, every track held to L seconds."""
        for hand in ("Head", "Left", "Right"):
            tr = self.track(hand)
            if tr[-1]["Time"] < L:
                k = copy.deepcopy(tr[-1]); k["Time"] = round(L, 3); tr.append(k)
        lines = ["// " + c for c in self.comments]

        def enc(v):
            return json.dumps(v, separators=(", ", ": "))
        out = []
        out.append('{ "Type": "InputSession",')
        out.append('  "Headset": ' + enc(self.headset) + ',')
        out.append('  "Tracks": {')
        for i, hand in enumerate(("Head", "Left", "Right")):
            out.append(f'    "{hand}": [')
            tr = self.track(hand)
            out.append(",\n".join("      " + enc(k) for k in tr))
            out.append("    ]" + ("," if i < 2 else ""))
        out.append("  },")
        out.append('  "Keys": [')
        out.append(",\n".join("    " + enc(k) for k in self.keys))
        out.append("  ],")
        out.append('  "Axes": [')
        out.append(",\n".join("    " + enc(k) for k in self.axes))
        out.append("  ] }")
        with open(OUT, "w", encoding="utf-8") as handle:
            handle.write("\n".join(lines + out) + "\n")
        # trim the padding keyframes again so that later beats can extend
        for hand in ("Head", "Left", "Right"):
            tr = self.track(hand)
            while len(tr) > 1 and tr[-1]["Time"] == round(L, 3) and tr[-1]["Location"] == tr[-2]["Location"] and tr[-1]["Rotation"] == tr[-2]["Rotation"]:
                tr.pop()


def run(frames, dump=DUMP):
    """Plays the session as written so far for that many frames; the program's output and its world dump."""
    r = subprocess.run([PROGRAM, "--project", ROOT, "--frames", str(frames), "--dump", dump], cwd=ROOT,
                       capture_output=True, text=True)
    if r.returncode != 0:
        raise SystemExit(f"the program failed: {r.stderr[-2000:]}")
    with open(dump, encoding="utf-8") as handle:
        return r.stdout, json.load(handle)


def actor(d, name):
    for a in d["Actors"]:
        if a["Name"] == name:
            return a
    return None


def aim_rot(frm, to):
    """Pitch and yaw, in degrees, of the line from frm to to."""
    dx, dy, dz = to[0] - frm[0], to[1] - frm[1], to[2] - frm[2]
    return (math.degrees(math.atan2(dz, math.hypot(dx, dy))), math.degrees(math.atan2(dy, dx)))


S = Session()
S.comments = [
 "The demo's session, two minutes of a fight the player wins. Tracking space is floor-relative: X forward, Y right,",
 "Z up, in centimetres; yaw turns right. Times are real seconds; the level's waves run on game time, which slow",
 "motion stretches. Tools/DemoSession/demo_session.py writes it beat by beat against the run, each shot aimed where",
 "the enemy is when it is fired: run it again after changing the level. The opening (to 16 s) is kept as written.",
 "   0-16 s  in the graveyard: look around; the right hand grabs the crate on the pedestal and throws it; the left",
 "           fist punches the barrel; the left stick teleports the player up the square; the right hand draws its",
 "           revolver, fires at the range through the slow-motion trigger and holsters it, where it reloads.",
 "  21-27 s  wave 1: the left revolver is drawn and two skeletons from the north-west fall to two shots.",
 "  38-41 s  wave 2: a bandit on each side of the north stops and fires; each falls to one shot and drops its rifle.",
 "  42-50 s  the revolver goes back to its holster; a teleport lands beside the eastern bandit's rifle, and the",
 "           player crouches and picks it up.",
 "     50 s  wave 3: the Chihuahua from the east leaps at the player as it comes in and is shot in the air.",
 "  60-71 s  wave 4: the left hand takes a grenade from the supply table and throws it at the Mexican, who has",
 "           stopped to throw his skulls; the rifle finishes the skull he threw in its leap.",
 "     88 s  wave 5: the Mariachi from the west is shot on his way in.",
 " 100-114 s wave 6: two raiders punch the altar; the left hand takes the bait from the table and throws it past",
 "           them, they turn for it and the rifle drops them both; the wave list is empty and the gate opens.",
]
# Where the holsters hang in the room while the head looks ahead from headloc.
R_HOLSTER = [117, 37, 100]; L_HOLSTER = [117, -13, 100]
STOP = float(sys.argv[1]) if len(sys.argv) > 1 else 1e9


def frame(t):
    return int(round(t * FPS))


def where(name, t):
    """The actor at time t and nine frames before it, for its place and speed."""
    S.write(t + 0.5)
    _, d1 = run(frame(t))
    a1 = actor(d1, name)
    _, d0 = run(frame(t) - 9)
    a0 = actor(d0, name)
    return a1, a0



def show(*times):
    """Lists the enemies and pickups at each time."""
    S.write(max(times) + 0.5)
    for t in times:
        _, d = run(frame(t))
        print(f"-- {t:.2f}s real, world {d['Time']:.2f}")
        for a in d["Actors"]:
            n = a["Name"]
            if a.get("Hidden") or a.get("PendingKill"): continue
            if any(k in n for k in ("Enemy_C", "Raider_C", "Bandit_C", "Mexican_C", "Mariachi_C", "Chihuahua_C", "Skull_C", "Rifle_C", "Shotgun_C", "Grenade_C", "Bait")):
                L = a["Location"]
                print(f"   {n:24s} ({L[0]:7.0f},{L[1]:7.0f},{L[2]:5.0f})")



def shoot(hand, t, name):
    """Raises the hand 45 cm from the head toward the target, aims where the target will be when the bullet gets
    there, and pulls the trigger at t."""
    a1, a0 = where(name, t)
    if not a1 or a1["Hidden"]:
        print(f"  {t:.2f}: {name} not there"); return
    p1, p0 = a1["Location"], a0["Location"] if a0 else a1["Location"]
    v = [(p1[i] - p0[i]) / 9.0 for i in range(3)]
    trig = "MotionController_%s_Trigger" % hand
    head = S.headloc
    tw = S.to_track(p1)
    dirt = [tw[0] - head[0], tw[1] - head[1]]
    n = math.hypot(*dirt) or 1.0
    # at shoulder height, a little to the hand's side
    hand_t = [head[0] + 45 * dirt[0] / n, head[1] + 45 * dirt[1] / n + (12.5 if hand == "Right" else -12.5), 145]
    hw = S.to_world(hand_t)
    dist = math.dist(hw, p1)
    travel = dist / (BULLET_SPEED / FPS) + 1.0
    aimp = [p1[0] + v[0] * travel, p1[1] + v[1] * travel, p1[2]]
    pitch, yaw = aim_rot(hw, aimp)
    rot = (pitch, yaw - S.yaw)
    S.pose(hand, t - 0.3, hand_t, rot)
    S.pose(hand, t + 0.12, hand_t, rot)
    S.pose("Head", t - 0.3, head, (0, yaw - S.yaw))
    S.key(t, trig, True); S.key(t + 0.08, trig, False)
    print(f"  {t:.2f}: fire {hand} at {name} ({p1[0]:.0f},{p1[1]:.0f},{p1[2]:.0f}) v/frame ({v[0]:.1f},{v[1]:.1f}) dist {dist:.0f}")



def grab_point(name, t):
    """Where the actor's grab point is at time t."""
    S.write(t + 0.5)
    _, d = run(frame(t))
    a = actor(d, name)
    for c in a["Components"]:
        if c["Name"] == "GrabPoint":
            return c["Location"]
    return a["Location"]



def draw(hand, t):
    """The hand comes down from outside and above onto the revolver's grip point, wherever it hangs, and grips;
    the head looks ahead meanwhile, since the holsters turn with it."""
    name = "Revolver_Right" if hand == "Right" else "Revolver_Left"
    S.pose("Head", t - 0.8, S.headloc, (0, 0)); S.pose("Head", t + 0.4, S.headloc, (0, 0))
    side = 20 if hand == "Right" else -20
    hol = R_HOLSTER if hand == "Right" else L_HOLSTER
    S.pose(hand, t - 0.6, [hol[0] - 10, hol[1] + side, hol[2] + 25], (-60, 0))
    g = S.to_track(grab_point(name, t - 0.6))
    S.pose(hand, t, g, (-60, 0)); S.pose(hand, t + 0.4, g, (-60, 0))
    S.key(t + 0.2, "MotionController_%s_Grip1" % hand, True)



def pickup(hand, t, name):
    """The hand's grab ray, sixty degrees down, comes onto the object from behind and above, and the hand grips."""
    S.write(t + 0.5)
    _, d = run(frame(t - 0.6))
    a = actor(d, name)
    if not a or a["Hidden"]:
        raise SystemExit(f"{t:.2f}: {name} is not there to pick up")
    p = S.to_track(a["Location"])
    hold = [p[0] - 11, p[1], p[2] + 19]
    S.pose(hand, t - 0.6, [hold[0] - 10, hold[1], hold[2] + 20], (-60, 0))
    S.pose(hand, t, hold, (-60, 0)); S.pose(hand, t + 0.3, hold, (-60, 0))
    S.key(t + 0.15, "MotionController_%s_Grip1" % hand, True)



def throw(hand, t, world_yaw, vh, vz, z=150):
    """Winds back, then sweeps the hand through the release at t at vh cm/s ahead and vz cm/s up toward world_yaw."""
    yaw = world_yaw - S.yaw
    c, s_ = math.cos(math.radians(yaw)), math.sin(math.radians(yaw))
    head = S.headloc
    mid = [head[0] + 20 * c, head[1] + 20 * s_, z]
    dt = 0.1
    back = [mid[0] - vh * dt * c, mid[1] - vh * dt * s_, z - vz * dt]
    fwd = [mid[0] + vh * dt * c, mid[1] + vh * dt * s_, z + vz * dt]
    S.pose(hand, t - 0.6, back, (0, yaw)); S.pose(hand, t - dt, back, (0, yaw))
    S.pose(hand, t + dt, fwd, (0, yaw)); S.pose(hand, t + 0.5, fwd, (0, yaw))
    S.key(t, "MotionController_%s_Grip1" % hand, False)



def teleport(t, world_target, pitch):
    """The left hand points the arc toward world_target at the given pitch, the stick holds it for most of a second
    and lets go; the pawn's new place is read back from the run."""
    tt = S.to_track(world_target)
    head = S.headloc
    yaw = math.degrees(math.atan2(tt[1] - head[1], tt[0] - head[0]))
    S.pose("Left", t - 0.5, [head[0] + 20, head[1] - 30, 115], (pitch, yaw))
    S.pose("Left", t + 1.2, [head[0] + 20, head[1] - 30, 115], (pitch, yaw))
    S.axis(t, "MotionController_Left_Thumbstick_Y", 0.95)
    S.axis(t + 0.8, "MotionController_Left_Thumbstick_Y", 0.0)
    S.write(t + 2.0)
    _, d = run(frame(t + 1.8))
    p = actor(d, "BP_PlayerPawn_C_0")
    S.pawn = tuple(p["Location"]); S.yaw = p["Rotation"]["Yaw"]
    print(f"  {t:.2f}: teleported to {S.pawn} yaw {S.yaw:.2f}")



def throw_at(hand, t, name, vh, vz):
    """Throws toward where the actor stands when the throw starts."""
    S.write(t + 0.5)
    _, d = run(frame(t - 0.6))
    a = actor(d, name)
    if not a or a["Hidden"]:
        raise SystemExit(f"{t:.2f}: {name} is not there to throw at")
    w = a["Location"]
    here = S.to_world(S.headloc)
    yaw = math.degrees(math.atan2(w[1] - here[1], w[0] - here[0]))
    print(f"  {t:.2f}: throw {hand} at {name} ({w[0]:.0f},{w[1]:.0f}) yaw {yaw:.1f} dist {math.dist(w[:2], here[:2]):.0f}")
    throw(hand, t, yaw, vh, vz)



def holster(hand, t):
    """The hand takes its revolver to the holster and lets go there, where it snaps in and reloads."""
    hol = R_HOLSTER if hand == "Right" else L_HOLSTER
    S.pose(hand, t, hol, (-60, 0)); S.pose(hand, t + 0.4, hol, (-60, 0))
    S.key(t + 0.2, "MotionController_%s_Grip1" % hand, False)

# ---- wave 1: two skeletons from the north-west

S.pose("Left", 16.6, [70, -55, 95], (-60, 0))
draw("Left", 21.0)
shoot("Left", 24.5, "BP_BasicEnemy_C_0")
shoot("Left", 26.0, "BP_BasicEnemy_C_1")

# ---- wave 2: a bandit from each side of the north; they stop where they can shoot, and get a few shots off

shoot("Left", 39.4, "BP_Bandit_C_0")
shoot("Left", 40.4, "BP_Bandit_C_1")

# ---- the dropped rifle: the revolver goes back, the player teleports beside the rifle and picks it up

holster("Left", 42.0)
T = 44.0
teleport(T, [420, 1500, 0], 10)
S.pose("Head", T + 2.0, S.headloc, (0, 0)); S.pose("Head", T + 3.0, [150, 0, 110], (40, 0)); S.pose("Head", T + 4.1, [150, 0, 110], (40, 0))
pickup("Right", T + 3.5, "BP_Rifle_C_0")
S.pose("Head", T + 5.0, S.headloc, (0, 0))
S.pose("Right", T + 5.0, [160, 30, 140], (0, 0))

# ---- wave 3: the Chihuahua comes in from the east with a leap at the player

shoot("Right", 49.5, "BP_Chihuahua_C_0")
shoot("Right", 49.8, "BP_Chihuahua_C_0")

# ---- wave 4: the Mexican from the north-east stops and throws his skulls; a grenade answers

pickup("Left", 60.0, "BP_Grenade_C_1")
throw_at("Left", 66.0, "BP_Mexican_C_0", 950, 350)
shoot("Right", 68.0, "BP_RollingSkull_C_0")

# ---- wave 5: the Mariachi from the west

shoot("Right", 88.5, "BP_Mariachi_C_0")
shoot("Right", 89.0, "BP_Mariachi_C_0")

# ---- wave 6: two raiders from the far east go for the altar; the bait pulls them off it

pickup("Left", 100.0, "Bait")
throw_at("Left", 109.5, "BP_Raider_C_0", 700, 300)
shoot("Right", 112.6, "BP_Raider_C_0")
shoot("Right", 113.4, "BP_Raider_C_1")

if STOP < 1e8 and len(sys.argv) > 2:
    show(*[float(x) for x in sys.argv[2:]])
S.write(STOP if STOP < 1e9 else SESSION_END)
