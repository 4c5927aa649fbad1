#!/usr/bin/env python3
"""Writes the soldier test model: one simple key-framed .anim.json clip per clip name the
soldier's animation asks for, and the template that carries them on a biped bone tree.

Usage: tools/soldier_clips/make_soldier_fixture.py [OUTPUT_DIR]   (default tests/fixtures/soldier)
"""
import json
import pathlib
import sys

# Seconds; clips not listed take the default of their wrap mode.
LENGTHS = {
    "Take 001": 1.0,
    "Fire01": 0.25, "Fire03": 0.25, "Fire04": 0.25,
    "Fire01_Up": 0.25, "Fire01_Down": 0.25, "Fire03_Up": 0.25, "Fire03_Down": 0.25,
    "Fire04_Up": 0.25, "Fire04_Down": 0.25,
    "Jump01_1": 0.3, "Jump03_1": 0.3, "Jump04_1": 0.3,
    "Jump03_5": 0.6, "Roll01": 0.6, "Roll01_2": 0.6, "Roll03": 0.6, "Roll04": 0.6,
    "Reload01": 1.0, "Reload01_2": 1.0, "Reload03": 1.0, "Reload03_2": 1.0, "Reload04": 1.0, "Reload04_2": 1.0,
    "Death01": 1.0, "Death01_2": 1.0, "Death01_3": 1.0, "Death01_4": 1.0,
    "Death03": 1.0, "Death03_2": 1.0, "Death03_3": 1.0, "Death04": 1.0, "Death04_2": 1.0, "Death04_3": 1.0,
}
ONCE_LENGTH = 0.5
LOOP_LENGTH = 0.8

LOOP = {
    "Take 001", "Run_Forward", "Run03", "Run_Backward", "Run_Up01", "Run_Up03", "Run_Up04",
    "Idle01_Up", "Idle03_Up", "Idle04_Up", "Idle_Down", "Squat_Down", "Idle04",
    "Fire01_Up1", "Fire01_Down1", "Fire03_Up1", "Fire03_Down1", "Fire04_Up1", "Fire04_Down1",
}
# Clips that move only the spine and what hangs from it.
UPPER = {
    "Run_Up01", "Run_Up03", "Run_Up04", "Idle01_Up", "Idle03_Up", "Idle04_Up",
    "Fire01", "Fire03", "Fire04", "Reload01", "Reload01_2", "Reload03", "Reload03_2", "Reload04", "Reload04_2",
    "Fire01_Up", "Fire01_Down", "Fire03_Up", "Fire03_Down", "Fire04_Up", "Fire04_Down",
    "Fire01_Up1", "Fire01_Down1", "Fire03_Up1", "Fire03_Down1", "Fire04_Up1", "Fire04_Down1",
}

CLIPS = [
    "Take 001",
    # on waking
    "Run_Forward", "Run03", "Run_Backward", "Run_Up01", "Fire01", "Idle01_Up", "Idle_Down", "Fire01_IdleDown",
    "Squat_Down", "Jump01_1", "Jump01_2", "Jump01_4", "Death01", "Death01_2", "Death01_3", "Death01_4",
    "Dithering01", "Reload01", "Reload01_2", "Idle04", "Idle04_jump", "Feiji_jump02", "Feiji_jump03",
    "Jump03_5", "Roll01", "Roll01_2", "Recede01", "Hurt", "Hurt01", "Attack_Foot01",
    "Fire04_1", "Fire04_2", "Fire04_3",
    "Fire01_Up", "Fire01_Down", "Fire01_Up1", "Fire01_Down1",
    # further take-off and roll clips that carry the clip events
    "Jump03_1", "Jump04_1", "Roll03", "Roll04",
    # the "03" and "04" weapon sets
    "Run_Up03", "Run_Up04", "Fire03_IdleDown", "Fire04_IdleDown", "Fire03", "Fire04",
    "Fire03_Up", "Fire03_Down", "Fire04_Up", "Fire04_Down", "Idle03_Up", "Idle04_Up",
    "Fire03_Up1", "Fire03_Down1", "Fire04_Up1", "Fire04_Down1",
    "Jump03_2", "Jump04_2", "Jump03_3", "Jump01_3", "Jump03_4", "Jump04_3",
    "Death03", "Death04", "Death03_2", "Death04_2", "Death03_3", "Death04_3",
    "Reload03", "Reload04", "Reload03_2", "Reload04_2", "Attack_Foot03", "Attack_Foot04",
]

SPINE = "Bip01/Bip01 Spine"
BONES = {
    "name": "Bip01",
    "children": [
        {"name": "Bip01 Pelvis", "children": [{"name": "Bip01 L Thigh"}, {"name": "Bip01 R Thigh"}]},
        {"name": "Bip01 Spine", "children": [
            {"name": "Bip01 Spine1", "children": [
                {"name": "Bip01 Neck", "children": [{"name": "Bip01 Head"}]},
                {"name": "Bip01 L UpperArm"},
                {"name": "Bip01 R UpperArm"},
            ]},
        ]},
    ],
}


def clip(name, index):
    length = LENGTHS.get(name, LOOP_LENGTH if name in LOOP else ONCE_LENGTH)
    # Each clip gets its own pose so tests can tell which one drove a bone.
    angle = 5.0 + index
    if name in UPPER:
        curves = [{"path": SPINE, "rotation": [[0, 0, 0, 0], [length, 0, angle, 0]]},
                  {"path": SPINE + "/Bip01 Spine1/Bip01 R UpperArm", "rotation": [[0, 0, 0, 0], [length, angle, 0, 0]]},
                  # outside the spine: kept off the legs by the clip's mixing bone
                  {"path": "Bip01/Bip01 Pelvis/Bip01 L Thigh", "rotation": [[0, 0, 0, 0], [length, 0, angle, 0]]}]
    else:
        curves = [{"path": "Bip01", "position": [[0, 0, 1, 0], [length, 0, 1 + index / 100.0, 0]]},
                  {"path": "Bip01/Bip01 Pelvis/Bip01 L Thigh", "rotation": [[0, 0, 0, 0], [length, angle, 0, 0]]},
                  {"path": SPINE, "rotation": [[0, 0, 0, 0], [length, 0, 0, angle]]}]
    return {"name": name, "length": length, "frameRate": 30,
            "wrapMode": "Loop" if name in LOOP else "Once", "curves": curves}


def main():
    out = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "tests/fixtures/soldier")
    clips_dir = out / "Soldier"
    clips_dir.mkdir(parents=True, exist_ok=True)
    for index, name in enumerate(CLIPS):
        (clips_dir / f"{name}.anim.json").write_text(json.dumps(clip(name, index), indent=1) + "\n")
    resource = out.name
    template = {
        "name": "Soldier",
        "layer": "Player",
        "components": [
            {"type": "Rigidbody", "fields": {"constraints": "FreezeRotation"}},
            {"type": "ContralBase"},
        ],
        "children": [{
            "name": "Model",
            "components": [
                {"type": "Animation", "fields": {
                    "clip": f"{resource}/Soldier/Take 001",
                    "clips": [f"{resource}/Soldier/{n}" for n in CLIPS],
                    "playAutomatically": False}},
                {"type": "AnimationPlayer"},
                {"type": "AnimationPlayerAction", "fields": {"playerContral": "."}},
            ],
            "children": [BONES],
        }],
    }
    (out / "Soldier.prefab.json").write_text(json.dumps(template, indent=1) + "\n")


if __name__ == "__main__":
    main()
