#!/usr/bin/env python3
"""What scripts/worldmap-demo.sh must have reached: reads the run's dumps and
note log and prints one line per check; exits 1 when one fails."""
import json
import math
import sys
from pathlib import Path

run = Path(sys.argv[1])
failed = []


def dump(name):
    return json.loads((run / name).read_text())["application"]["worldmap"]


def check(what, ok, detail=""):
    print(("ok   " if ok else "FAIL ") + what + (f" ({detail})" if detail else ""))
    if not ok:
        failed.append(what)


notes = [json.loads(line) for line in (run / "worldmap-notes.jsonl").read_text().splitlines() if line.strip()]

overview = dump("overview.json")
height = 720 * (350 / 1280) / (2 * math.tan(math.radians(60) / 2))
check("the rig at Cam_Overview", overview["camera"]["position"] == "Cam_Overview")
check("at the overview's height for 1280 x 720", abs(overview["rig"]["position"][1] - height) < 0.01,
      f'{overview["rig"]["position"][1]:.2f} for {height:.2f}')
check("no tilt-shift over the overview", overview["rig"]["tiltShift"] is False)

# From the stand-in's click (the CityCarousel request) to the arrival.
start = next(i for i, n in enumerate(notes) if n["name"] == "Bikeloft.ApplicationStateUpdated" and n["body"]
             and "CityCarousel" in n["body"])
arrival = next(i for i in range(start, len(notes)) if notes[i]["name"] == "moveToComplete")
zooms = [n for n in notes[start:arrival] if n["name"] == "CoreNotes.PlaySound" and n["body"] == "CITY_ZOOM"]
check("one CITY_ZOOM for the flight", len(zooms) == 1, str(len(zooms)))
frames = notes[arrival]["frame"] - zooms[0]["frame"] if zooms else -1
check("moveToComplete 1 s later", 58 <= frames <= 62, f"{frames} frames")

area = dump("area.json")
check("the look target is Circuita_LookTarget", area["rig"]["lookTarget"] == "Circuita_LookTarget")
check("tilt-shift over the area", area["rig"]["tiltShift"] is True)
title = area["title"]
check("the title shows", title["shown"] and title["alpha"] == 1.0, str(title["alpha"]))
check("strap line in upper case, size 30", title["line1"]["text"].isupper() and title["line1"]["size"] == 30,
      title["line1"]["text"])
check("CIRCUITA SPORT, size 48", title["line2"]["text"] == "CIRCUITA SPORT" and title["line2"]["size"] == 48)

pinch = dump("pinch.json")
check("a pinch apart raises zoomPercent", pinch["rig"]["zoomPercent"] > 0.3, str(pinch["rig"]["zoomPercent"]))

panned, lifted, glided = dump("panned.json"), dump("lifted.json"), dump("glided.json")


def across(report):
    offset = report["rig"]["pan"]["offset"]
    return math.hypot(offset[0], offset[2])


check("a long pan stops at 10 units", 9.0 < across(panned) <= 10.001, f"{across(panned):.3f}")
check("it holds half a second after the lift", 9.0 < across(lifted) <= 10.001, f"{across(lifted):.3f}")
check("and has glided back 1.5 s later", across(glided) < 0.2, f"{across(glided):.3f}")

tilted, rested = dump("tilted.json"), dump("rested.json")
tilt = abs(tilted["rig"]["gyro"]["offsetX"])
check("a small tilt", 0.0005 < tilt < 0.006, f"{tilt:.5f}")
check("back at rest 1 s later", abs(rested["rig"]["gyro"]["offsetX"]) < 1e-5, str(rested["rig"]["gyro"]["offsetX"]))

showroom = dump("worldmap.json")
check("in Circuita's showroom", showroom["data"]["currentEnvironment"] == "Circuita" or
      "circuita" in showroom["data"]["currentEnvironmentPath"].lower(), showroom["data"]["currentEnvironmentPath"])
check("the rig off, Main Camera on", showroom["rig"]["active"] is False and showroom["camera"]["object"] == "Main Camera",
      showroom["camera"]["object"])
entered = [n["body"] for n in notes if n["name"] == "Bikeloft.RequestChangeSegment"]
check("CIRCUITA entered", any(b in ("CIRCUITA", "2") for b in entered), str(entered))

carousel = dump("carousel.json")
check("back at Circuita's carousel", carousel["camera"]["position"] == "Cam_CR_Carousel",
      carousel["camera"]["position"])

if failed:
    print(f"{len(failed)} check(s) failed", file=sys.stderr)
    sys.exit(1)
