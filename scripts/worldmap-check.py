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



def middle(report):
    """The shown card at the list's pivot (the screen's middle line) and the one over it."""
    cards = report["carousel"]["cards"]
    at = min(range(len(cards)), key=lambda i: abs(cards[i]["screen"][1] - 360)) if cards else None
    if at is None:
        return None, None
    over = next((c for c in cards if 100 < c["screen"][1] - cards[at]["screen"][1] < 250), None)
    return cards[at], over


def names_after(note_list, start, names):
    return [(n["name"], n["body"]) for n in note_list[start:] if n["name"] in names]


# The carousel on arrival (the first run: nothing stored).
opened_area = dump("area.json")
card, over = middle(opened_area)
check("CR500 in the middle, selected", card is not None and card["code"] == "CR500" and card["selected"], str(card))
check("CR1000 over it", over is not None and over["code"] == "CR1000", str(over))
check("the counter shows 02", opened_area["carousel"]["counter"] == "02", str(opened_area["carousel"]["counter"]))
check("no category bar on Circuita", opened_area["carousel"]["filter"] is not None
      and not opened_area["carousel"]["filter"]["shown"])
sounds = [n["body"] for n in notes[start:arrival + 12] if n["name"] == "Bikeloft.CrossfadeSound"]
check("Circuita's noise, its race noise, then its music on arrival",
      sounds[-3:] == ["NOISE_WORLDMAP_CIRCUITA", "NOISE_WORLDMAP_CIRCUITA_RACE", "MUSIC_WORLDMAP_CIRCUITA"], str(sounds))
tap = next((i for i, n in enumerate(notes) if n["name"] == "carouselButtonClicked"), None)
requested = [n["body"] for n in notes[:tap] if n["name"] == "Bikeloft.RequestApplicationStateChange"] if tap else []
check("a tap on the selected card: CityInfo, then carouselButtonClicked", requested and "CityInfo" in requested[-1],
      str(requested[-1:]))
flying = dump("flying.json")["icon"]
check("the icon flies with CR500", flying["shown"] and flying["card"] == "CR500" and 0.5 < flying["scale"][0] < 1,
      str(flying))
panel = dump("info.json")
info = panel["info"]
check("the panel open at its size", info["shown"] and info["size"] == info["openedSize"], str(info["size"]))
check("its title, message and size", info["title"] == "NOT ON THIS DEVICE YET" and "Circuita Sport" in info["message"]
      and "Circuita 500 RS" in info["message"] and "N/A" not in info["downloadSize"], str(info))
place = panel["icon"]
check("the icon at half size", place["scale"][0] == 0.5, str(place["scale"]))
bundle_requests = (run / "worldmap-requests.log").read_text() if (run / "worldmap-requests.log").exists() else ""
check("the stand-in served the bike's bundle", "circuita/cr500" in bundle_requests)
button = next((i for i, n in enumerate(notes) if n["name"] == "AssetManagerNotesAddRequest" and i > tap), None) \
    if tap is not None else None
entry = names_after(notes, button or 0, ["ModelNotes.DownloadDeleteModelsResult", "Bikeloft.BikeFilterSelect",
                                         "onEnterClick", "Bikeloft.RequestChangeSegment"])[:4]
check("the download ends in the segment with CR500", [e[0] for e in entry] == [
    "ModelNotes.DownloadDeleteModelsResult", "Bikeloft.BikeFilterSelect", "onEnterClick",
    "Bikeloft.RequestChangeSegment"] and entry[1][1] == "CR500" and entry[3][1] in ("CIRCUITA", "2"), str(entry))
log_text = (run / "worldmap-demo.log").read_text()
check("analytics City carousel with the SKU", "Analytics event: City - carousel: 2024-CR500" in log_text)
check("analytics City button enter", "Analytics event: City - button: enter" in log_text)
back, _ = middle(carousel)
check("back: CR500 again", back is not None and back["code"] == "CR500" and back["selected"], str(back))
back_at = max(i for i, n in enumerate(notes) if n["name"] == "Bikeloft.ApplicationStateUpdated" and n["body"]
              and "CityCarousel" in n["body"])
second = names_after(notes, back_at, ["Bikeloft.RequestApplicationStateChange", "Bikeloft.BikeFilterSelect",
                                      "onEnterClick", "carouselButtonClicked"])
check("stored now: the tap enters at once", second[:2] == [("Bikeloft.BikeFilterSelect", "CR500"), ("onEnterClick", None)]
      and not any(name == "carouselButtonClicked" for name, _ in second), str(second))

# The garage run (three Circuita configurations; Circuita 500's bundle fails).
filter_bar = dump("filter.json")["carousel"]["filter"]
labels = [item["label"] for item in filter_bar["items"]] if filter_bar else []
check("Dunerig's bar: ALL and both types", filter_bar is not None and filter_bar["shown"]
      and labels == ["ALL", "SPORT SIDE-BY-SIDE", "TURBO SPORT"], str(labels))
filtered = dump("filtered.json")["carousel"]
check("a type shows its models", filtered["counter"] == "01" and {c["code"] for c in filtered["cards"]} == {"DN1000X"},
      f'{filtered["counter"]} {sorted({c["code"] for c in filtered["cards"]})}')
early, late = dump("garage-early.json")["carousel"], dump("garage-late.json")["carousel"]
check("the garage button hidden 0.5 s after the sub-state", not early["garageButton"]["shown"])
check("and shown with a white 3 by 1 s", late["garageButton"]["shown"] and late["garageButton"]["count"] == "3"
      and late["garageButton"]["countColour"] == [1.0, 1.0, 1.0, 1.0], str(late["garageButton"]))
failed_run = dump("failed.json")
again, _ = middle(failed_run)
check("a failed download: back at the carousel on CR500", failed_run["camera"]["position"] == "Cam_CR_Carousel"
      and again is not None and again["code"] == "CR500", f'{failed_run["camera"]["position"]} {again}')
garage_notes = [json.loads(line) for line in (run / "worldmap-garage-notes.jsonl").read_text().splitlines()
                if line.strip()]
unload = next((i for i, n in enumerate(garage_notes) if n["name"] == "REQUEST_UNLOAD_WORLD_MAP_ENVIRONMENT"), None)
change = max((i for i, n in enumerate(garage_notes[:unload]) if n["name"] == "Bikeloft.RequestChangeSegment"),
             default=None) if unload else None
around = names_after(garage_notes, change, ["Bikeloft.RequestChangeSegment", "REQUEST_UNLOAD_WORLD_MAP_ENVIRONMENT",
                                            "Bikeloft.RequestApplicationStateChange"])[:3] if change else []
check("the garage button: segment, unload, garage", [a[0] for a in around] == [
    "Bikeloft.RequestChangeSegment", "REQUEST_UNLOAD_WORLD_MAP_ENVIRONMENT", "Bikeloft.RequestApplicationStateChange"]
      and "Bikeloft" in (around[2][1] or ""), str(around))

# The segment buttons' run (stored: 2 in SX, 1 in Dunerig, 2 in Rallyrig).
def buttons(name):
    return {b["name"]: b for b in dump(name)["segmentButtons"]["buttons"]}


def opened(name):
    return sorted(n for n, b in buttons(name).items() if b["open"])


top = ["Circuita", "Citiflux", "Longhaul", "Maxiroll", "Quadruns", "Streetax", "Trailwild", "Vintaro"]
check("no button 0.55 s after CityOverview", opened("buttons-early.json") == [], str(opened("buttons-early.json")))
check("the eight top-level buttons 1.35 s after", opened("buttons-late.json") == top, str(opened("buttons-late.json")))
shown = buttons("buttons.json")
check("Quadruns counts its children's 3", shown["Quadruns"]["countLabel"] == "3", str(shown["Quadruns"]["countLabel"]))
check("Streetax counts 2", shown["Streetax"]["countLabel"] == "2", str(shown["Streetax"]["countLabel"]))
check("Streetax expanded, Vintaro not", shown["Streetax"]["animState"] == "expanded"
      and shown["Vintaro"]["animState"] == "shown", f'{shown["Streetax"]["animState"]}, {shown["Vintaro"]["animState"]}')
log = (run / "worldmap-buttons.log").read_text()
for child in ["DUNERIG", "WORKRIG", "RALLYRIG"]:
    check(f"{child} logged as not shown", f"Segment: {child} not available so not showing segment button" in log)
check("the menu hides them", opened("buttons-menu.json") == [], str(opened("buttons-menu.json")))
check("closing the menu shows them", opened("buttons-closed.json") == top, str(opened("buttons-closed.json")))
check("Quadruns shows its three children", opened("buttons-parent.json") == ["Dunerig", "Rallyrig", "Workrig"],
      str(opened("buttons-parent.json")))
button_notes = [json.loads(line) for line in (run / "worldmap-buttons-notes.jsonl").read_text().splitlines()
                if line.strip()]
requests = [(n["frame"], n["body"]) for n in button_notes if n["name"] == "Bikeloft.RequestApplicationStateChange"]
clicks = [n["frame"] for n in button_notes if n["name"] == "segmentButtonClicked"]
check("two clicks announced", len(clicks) == 2, str(clicks))
carousel_request = next((f for f, b in requests if b and "CityCarousel" in b), None)
if len(clicks) == 2 and carousel_request is not None:
    sounds = [n["frame"] for n in button_notes if n["name"] == "CoreNotes.PlaySound" and n["body"] ==
              "CONFIGURATOR_GENERIC" and n["frame"] < clicks[1]]
    check("CityCarousel 0.08 s after the Rallyrig click", sounds and 4 <= carousel_request - sounds[-1] <= 6,
          f"{carousel_request - sounds[-1] if sounds else None} frames")
check("the camera at Cam_RLRG_Carousel", dump("buttons-carousel.json")["camera"]["position"] == "Cam_RLRG_Carousel",
      dump("buttons-carousel.json")["camera"]["position"])
rallyrig = dump("buttons-showroom.json")["data"]
check("in Rallyrig's showroom", "rallyrig" in rallyrig["currentEnvironmentPath"].lower(),
      rallyrig["currentEnvironmentPath"])
events = run / "worldmap-buttons-data" / "analytics" / "events.jsonl"
labels = [json.loads(line) for line in events.read_text().splitlines()] if events.exists() else []
city = [e["params"].get("button") for e in labels if e.get("name") == "City"]
check("analytics City/button Quadruns, Rallyrig, enter", city == ["Quadruns", "Rallyrig", "enter"], str(city))

if failed:
    print(f"{len(failed)} check(s) failed", file=sys.stderr)
    sys.exit(1)
