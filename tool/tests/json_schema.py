#!/usr/bin/env python3
"""The JSON that qxltool json writes is valid against docs/qxl-project.schema.json,
for the demos and for a project with every kind and values no editor makes;
from-json reads it back to the same bytes; and what the schema refuses (a
misspelt member, a missing one, a value of the wrong type) from-json refuses
too, so that the schema tells a hand-writer the truth.  The README's example
is valid and read as well.

Usage: json_schema.py QXLTOOL SOURCE_DIR
"""
import copy
import json
import os
import re
import subprocess
import sys
import tempfile

import jsonschema

qxltool, src = (os.path.abspath(a) for a in sys.argv[1:3])
failures = []


def fail(message):
    failures.append(message)
    print("FAIL: " + message)


def run(*args, cwd):
    return subprocess.run([qxltool, *args], cwd=cwd, capture_output=True, text=True)


with open(os.path.join(src, "docs/qxl-project.schema.json"), encoding="utf-8") as f:
    schema = json.load(f)
jsonschema.Draft7Validator.check_schema(schema)
validator = jsonschema.Draft7Validator(schema)


def schema_errors(document):
    return [f"{'/'.join(map(str, e.absolute_path))}: {e.message}" for e in validator.iter_errors(document)]


# Every kind with values the editor never makes: unused slots that are not
# 0, a free-end flag of 2, "standard" settings, both ends of the 16-bit
# range, the smallest and largest stored course size, an id without a kind.
FOREIGN = {
    "format": "qxledit project", "version": 0, "courses": [
        {"number": 1, "records": [
            {"kind": "base", "id": 0, "coords": [-32768, 32767, 0, 5, 0, 0, -1]},
            {"kind": "startplate", "id": 1, "coords": [7, 15, 30, -4, 9, 10, 32767]},
            {"kind": "hole", "id": 2, "coords": [1, 2, 3, 125, 20, -32768, 6]},
            {"kind": "wall", "id": 3, "coords": [10, 20, 30, 40, 2, 1, -7]},
            {"kind": "slope", "id": 4, "coords": [40, 10, 30, 20, 5, 8, 9]},
            {"kind": "startscreen", "id": 13, "coords": [0, 0, -1, 850, -1, 3, 0]},
            {"kind": "unknown", "id": 9, "coords": [1, 2, 3, 4, 5, 6, 7]}]},
        {"number": 2, "records": [{"kind": "base", "id": 0, "coords": [32767, -32768, 0, 0, 0, 0, 0]}]}]}

with tempfile.TemporaryDirectory() as tmp:
    inputs = {os.path.join(src, "docs/demo", name): None for name in sorted(os.listdir(os.path.join(src, "docs/demo")))}
    inputs[os.path.join(src, "tool/tests/data/TOUR18-slot-form.json")] = None
    foreign_path = os.path.join(tmp, "foreign.json")
    with open(foreign_path, "w", encoding="utf-8") as f:
        json.dump(FOREIGN, f)
    inputs[foreign_path] = None

    written = {}
    project_bytes = {}
    for path in inputs:
        name = os.path.basename(path)
        made = run("from-json", path, "first.QXL", "--force", cwd=tmp)
        if made.returncode != 0:
            fail(f"{name}: from-json: {made.stderr}")
            continue
        out = run("json", "first.QXL", cwd=tmp)
        if out.returncode != 0:
            fail(f"{name}: json: {out.stderr}")
            continue
        document = json.loads(out.stdout)
        written[name] = document
        project_bytes[name] = open(os.path.join(tmp, "first.QXL"), "rb").read()
        for e in schema_errors(document):
            fail(f"{name}: the written JSON is not valid: {e}")
        with open(os.path.join(tmp, "again.json"), "w", encoding="utf-8") as f:
            f.write(out.stdout)
        back = run("from-json", "again.json", "again.QXL", "--force", cwd=tmp)
        if back.returncode != 0:
            fail(f"{name}: from-json of the written JSON: {back.stderr}")
        elif open(os.path.join(tmp, "first.QXL"), "rb").read() != open(os.path.join(tmp, "again.QXL"), "rb").read():
            fail(f"{name}: project -> JSON -> project changed the bytes")

    # The demo in the named form and in the slot form is one project.
    if project_bytes.get("TOUR18.json") != project_bytes.get("TOUR18-slot-form.json"):
        fail("docs/demo/TOUR18.json and its slot form make different projects")

    # The named form really is what was written, down to the unused slots.
    records = written.get("foreign.json", {}).get("courses", [{}])[0].get("records", [])
    wall = next((r for r in records if r.get("kind") == "wall"), {})
    if wall != {"kind": "wall", "x1": 10, "y1": 20, "x2": 30, "y2": 40, "free_end_1": 2, "free_end_2": True,
                "unused_slot_6": -7}:
        fail(f"the foreign wall is written as {wall}")
    if records and records[0] != {"kind": "base", "width": -32674, "height": 32829, "unused_slot_3": 5,
                                  "unused_slot_6": -1}:
        fail(f"the foreign base is written as {records[0]}")

    # Changes the schema refuses, and from-json with it.
    def changed(change):
        document = copy.deepcopy(written["foreign.json"])
        change(document["courses"][0]["records"])
        return document

    wall_at = next(i for i, r in enumerate(records) if r.get("kind") == "wall")
    broken = {
        "a misspelt member": changed(lambda r: r[wall_at].update({"x_1": r[wall_at].pop("x1")})),
        "a missing member": changed(lambda r: r[0].pop("height")),
        "a flag as a string": changed(lambda r: r[wall_at].update({"free_end_1": "yes"})),
        "a used slot as unused": changed(lambda r: r[wall_at].update({"unused_slot_0": 1})),
        "a width beyond the slot": changed(lambda r: r[0].update({"width": 32862})),
        "a setting's other word": changed(lambda r: r[5].update({"ball_angle": "auto"})),
        "coords and names together": changed(lambda r: r[2].update({"coords": [0, 0, 0, 0, 0, 0, 0]})),
    }
    for what, document in broken.items():
        if not schema_errors(document):
            fail(f"the schema accepts {what}")
        with open(os.path.join(tmp, "broken.json"), "w", encoding="utf-8") as f:
            json.dump(document, f)
        if run("from-json", "broken.json", "broken.QXL", "--force", cwd=tmp).returncode == 0:
            fail(f"from-json accepts {what}")

    # The README's example, a whole project in the named form.
    readme = open(os.path.join(src, "README.md"), encoding="utf-8").read()
    blocks = re.findall(r"```json\n(.*?)```", readme, re.S)
    if len(blocks) != 1:
        fail(f"the README has {len(blocks)} JSON examples, want 1")
    else:
        example = json.loads(blocks[0])
        for e in schema_errors(example):
            fail(f"the README's example is not valid: {e}")
        with open(os.path.join(tmp, "example.json"), "w", encoding="utf-8") as f:
            f.write(blocks[0])
        made = run("from-json", "example.json", "EXAMPLE.QXL", "--force", cwd=tmp)
        if made.returncode != 0:
            fail(f"from-json refuses the README's example: {made.stderr}")

if failures:
    sys.exit(1)
print(f"PASS: {len(written)} projects written valid and read back, {len(broken)} changes refused by both")
