#!/usr/bin/env python3
"""Writes the demo catalogue: the built-in copies of the segments feed and the
static feeds (filters, key features, camera presets, bike mapping, audio
mapping, superseded parts) under content/Segments/Global/Resources/Data/fallback/v4.0/.

The output is committed; run this after changing the tables below and commit
what it wrote. `--check` only compares and exits with 1 when a file differs.
The naming rules are documented in docs/formats/demo-catalogue.md.
"""

import argparse
import json
import pathlib
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
FALLBACK = ROOT / "content/Segments/Global/Resources/Data/fallback/v4.0"
PROJECT = "zor-prod-eu"
LOCALE = "en"
# The served copies of the segments feed in other languages (the content
# stand-in's tree, tools/contentstub/ServedTree.cmake).
SERVED_SEGMENTS = ROOT / "tools/contentstub/demotree/segments"

# feed key, segment name (application data), short name, vehicle kind,
# feed title, part code prefix
SEGMENTS = [
    ("vintaro", "Vintaro", "vn", "street", "Vintaro Classics", "VN"),
    ("streetax", "SX", "sx", "street", "SX Street", "SX"),
    ("circuita", "Circuita", "cr", "sport", "Circuita Sport", "CR"),
    ("maxirolls", "Maxirolls", "mxr", "scooter", "Maxirolls Scooters", "MXR"),
    ("longhaul", "Longhaul", "lh", "touring", "Longhaul Touring", "LH"),
    ("citiflux", "Citiflux", "cf", "scooter", "Citiflux Urban", "CF"),
    ("trailwild", "Trailwild", "tw", "offroad", "Trailwild Off-road", "TW"),
    ("quadruns", "Quadruns", "qdrn", "quad", "Quadruns ATV", "QD"),
    ("dunerig", "Dunerig", "dnrg", "sidebyside", "Dunerig Sport", "DN"),
    ("workrig", "Workrig", "wkrg", "sidebyside", "Workrig Utility", "WK"),
    ("rallyrig", "Rallyrig", "rlrg", "sidebyside", "Rallyrig Racing", "RL"),
]

COLOURS = {
    "RED": ("Heritage red", "#A01010"), "BLK": ("Piano black", "#101010"), "CRM": ("Cream white", "#EFE6D2"),
    "GRN": ("Forest green", "#1E4D2B"), "SND": ("Desert sand", "#C2A878"), "GRY": ("Slate grey", "#5A5F66"),
    "BLU": ("Midnight blue", "#14213D"), "BRG": ("Burgundy", "#6D1A2A"), "WHT": ("Arctic white", "#F2F2F2"),
    "ORG": ("Blaze orange", "#FF8000"), "SLV": ("Liquid silver", "#B8BCC2"), "TRC": ("Team livery", "#C8102E"),
    "MNT": ("Mint", "#9FD8C3"), "YLW": ("Signal yellow", "#F2C200"), "CMO": ("Field camo", "#5B6B3A"),
}

# code, product name, short name, product type, year, price, power kW,
# engine cc (0: electric), licence codes, colours (key, own price or 0),
# part suffixes left out, out of stock
MODELS = {
    "vintaro": [
        ("VN700", "Vintaro 700 Heritage", "V700", "Classic", 2024, 8990, 50, 693, ["A2"],
         [("RED", 0), ("BLK", 0), ("CRM", 9290)], ["EXH-02", "DBK-01", "SEAT-03"], False),
        ("VN900", "Vintaro 900 Scrambler", "V900", "Scrambler", 2024, 10490, 62, 898, ["A"],
         [("GRN", 0), ("SND", 0), ("BLK", 0), ("GRY", 10790)], [], False),
        ("VN1250", "Vintaro 1250 Cruiser", "V1250", "Cruiser", 2024, 15990, 84, 1247, ["A"],
         [("BLU", 0), ("BLK", 0), ("BRG", 16390)], [], False),
    ],
    "streetax": [
        ("SX125", "SX 125", "SX125", "Naked", 2024, 4590, 11, 124, ["A1"],
         [("WHT", 0), ("ORG", 0), ("BLK", 0)], ["EXH-02", "DBK-01", "WHL-01"], False),
        ("SX390", "SX 390", "SX390", "Naked", 2024, 6290, 32, 373, ["A2"],
         [("ORG", 0), ("GRY", 0), ("WHT", 0), ("BLU", 6490)], [], False),
        ("SX890", "SX 890", "SX890", "Hyper naked", 2024, 11290, 86, 889, ["A"],
         [("BLK", 0), ("ORG", 0), ("SLV", 11590)], [], False),
        ("SX690", "SX 690", "SX690", "Naked", 2023, 8990, 55, 690, ["A"],
         [("ORG", 0), ("BLK", 0), ("WHT", 0)], ["WHL-01"], True),
    ],
    "circuita": [
        ("CR500", "Circuita 500 RS", "C500", "Supersport", 2024, 7490, 35, 471, ["A2"],
         [("RED", 0), ("WHT", 0), ("BLK", 0)], ["EXH-02", "DBK-01"], False),
        ("CR1000", "Circuita 1000 RR", "C1000", "Superbike", 2024, 19990, 150, 999, ["A"],
         [("RED", 0), ("BLK", 0), ("TRC", 20990)], [], False),
    ],
    "maxirolls": [
        ("MXR125", "Maxirolls 125", "M125", "City scooter", 2024, 3990, 9, 125, ["A1"],
         [("WHT", 0), ("GRY", 0), ("BLU", 0)], ["EXH-01", "SCR-02"], False),
        ("MXR300", "Maxirolls 300 GT", "M300", "GT scooter", 2024, 5990, 20, 278, ["A2"],
         [("BLK", 0), ("GRY", 0), ("WHT", 0), ("RED", 6190)], [], False),
        ("MXR560", "Maxirolls 560 Tour", "M560", "Maxi scooter", 2024, 9490, 38, 562, ["A"],
         [("BLK", 0), ("SLV", 0), ("BLU", 9690)], [], False),
    ],
    "longhaul": [
        ("LH1100", "Longhaul 1100 Tourer", "L1100", "Tourer", 2024, 17490, 88, 1084, ["A"],
         [("SLV", 0), ("BLU", 0), ("BLK", 0)], [], False),
        ("LH1400", "Longhaul 1400 Grand", "L1400", "Grand tourer", 2025, 23990, 105, 1402, ["A"],
         [("BLK", 0), ("RED", 0), ("WHT", 0), ("GRY", 24490)], [], False),
    ],
    "citiflux": [
        ("CF45E", "Citiflux 45e", "C45e", "E-scooter", 2024, 3290, 3, 0, ["AM"],
         [("WHT", 0), ("MNT", 0), ("GRY", 0)], [], False),
        ("CF80E", "Citiflux 80e", "C80e", "E-scooter", 2024, 4990, 7, 0, ["A1"],
         [("BLK", 0), ("WHT", 0), ("YLW", 5190)], [], False),
    ],
    "trailwild": [
        ("TW250", "Trailwild 250 Enduro", "T250", "Enduro", 2024, 7990, 28, 249, ["A2"],
         [("ORG", 0), ("WHT", 0), ("BLU", 0)], ["TOP-01", "RCK-01"], False),
        ("TW450", "Trailwild 450 Rally", "T450", "Rally", 2024, 10990, 40, 449, ["A2"],
         [("ORG", 0), ("BLK", 0), ("WHT", 0)], [], False),
        ("TW690", "Trailwild 690 Adventure", "T690", "Adventure", 2024, 12490, 55, 690, ["A"],
         [("WHT", 0), ("GRY", 0), ("ORG", 12790)], [], False),
    ],
    "quadruns": [
        ("QD450", "Quadruns 450 Trail", "Q450", "Sport ATV", 2024, 8990, 24, 449, ["B"],
         [("RED", 0), ("GRN", 0), ("BLK", 0)], ["BOX-01"], False),
        ("QD700", "Quadruns 700 Work", "Q700", "Utility ATV", 2024, 11990, 36, 686, ["B"],
         [("GRN", 0), ("CMO", 0), ("BLK", 12390)], [], False),
    ],
    "dunerig": [
        ("DN1000", "Dunerig 1000 Sport", "D1000", "Sport side-by-side", 2024, 21990, 75, 999, ["B"],
         [("YLW", 0), ("BLK", 0), ("ORG", 0)], [], False),
        ("DN1000X", "Dunerig 1000 X Turbo", "D1000X", "Turbo sport", 2024, 26990, 110, 999, ["B"],
         [("RED", 0), ("BLK", 0), ("WHT", 27490)], [], False),
    ],
    "workrig": [
        ("WK800", "Workrig 800 Utility", "W800", "Utility side-by-side", 2024, 16990, 45, 800, ["B"],
         [("GRN", 0), ("WHT", 0), ("GRY", 0)], ["ROF-02"], False),
        ("WK1000", "Workrig 1000 Crew", "W1000", "Utility side-by-side", 2024, 19990, 60, 976, ["B"],
         [("GRN", 0), ("CMO", 0), ("BLK", 0), ("WHT", 20490)], [], False),
    ],
    "rallyrig": [
        ("RL1000", "Rallyrig 1000 R", "R1000", "Rally side-by-side", 2024, 24990, 100, 999, ["B"],
         [("BLU", 0), ("WHT", 0), ("BLK", 0)], ["BOX-01"], False),
        ("RL1300", "Rallyrig 1300 Dakar", "R1300", "Desert racer", 2024, 31990, 130, 1298, ["B"],
         [("ORG", 0), ("BLK", 0), ("SND", 32790)], ["BOX-01"], False),
    ],
}

CATEGORIES = {
    "comfort": "Comfort", "performance": "Performance", "luggage": "Luggage",
    "style": "Style", "protection": "Protection", "storage": "Storage",
}

TYPE_TITLES = {
    "seat": "Seats", "grips": "Grips", "exhaust": "Exhausts", "bagholder": "Side bag holders",
    "sidebag": "Side bags", "topcase": "Top cases", "rack": "Racks", "mirror": "Mirrors",
    "windscreen": "Screens", "crashbar": "Crash bars", "guard": "Guards", "wheel": "Wheels",
    "apron": "Leg covers", "basket": "Baskets", "charger": "Chargers", "bumper": "Bumpers",
    "winch": "Winches", "box": "Cargo boxes", "lights": "Lights", "roof": "Roofs",
}

# The model texts of the segments feed per language: the English feed is
# built in, the others are served (SERVED_SEGMENTS). Part names, their
# selling points and the packs stay English in every language.
TEXTS = {
    "en": {
        "overview": "{name} at a glance",
        "intro": "The {name}: {type_lower} of the {range} range.",
        "story": "The story of the {name}",
        "disclaimer": "Demo catalogue. Prices include VAT.",
        "price": "Recommended retail price",
        "KF_BATTERY": ("Battery", "Removable battery with a range of up to {km} km."),
        "KF_ENGINE": ("Engine", "{cc} cc engine with {kw} kW."),
        "KF_BRAKES": ("Brakes", "Disc brakes with ABS."),
        "KF_CHASSIS": ("Chassis", "A frame tuned for its class."),
        "KF_COMFORT": ("Comfort", "Wind protection and a roomy seat."),
        "KF_TRACTION": ("Traction", "Selectable four-wheel drive."),
        "KF_ACCESSORIES": ("Accessories", "Made to fit, ready to ride."),
        "engine": "Engine", "chassis": "Chassis", "displacement": "Displacement", "electric": "Electric",
        "cc": "{cc} cc", "power": "Power", "power_value": "{kw} kW ({hp} hp)", "torque": "Torque",
        "seat_height": "Seat height", "kerb_weight": "Kerb weight", "battery_capacity": "Battery capacity",
        "fuel_capacity": "Fuel capacity",
        "categories": {}, "types": {}, "colours": {},
    },
    "de": {
        "overview": "{name} im Überblick",
        "intro": "Die {name}: {type} der Baureihe {range}.",
        "story": "Die Geschichte der {name}",
        "disclaimer": "Demokatalog. Preise inkl. MwSt.",
        "price": "Unverbindliche Preisempfehlung",
        "KF_BATTERY": ("Akku", "Herausnehmbarer Akku mit bis zu {km} km Reichweite."),
        "KF_ENGINE": ("Motor", "Motor mit {cc} cm³ und {kw} kW."),
        "KF_BRAKES": ("Bremsen", "Scheibenbremsen mit ABS."),
        "KF_CHASSIS": ("Fahrwerk", "Ein auf seine Klasse abgestimmter Rahmen."),
        "KF_COMFORT": ("Komfort", "Windschutz und eine geräumige Sitzbank."),
        "KF_TRACTION": ("Traktion", "Zuschaltbarer Allradantrieb."),
        "KF_ACCESSORIES": ("Zubehör", "Passgenau und startklar."),
        "engine": "Motor", "chassis": "Fahrwerk", "displacement": "Hubraum", "electric": "Elektrisch",
        "cc": "{cc} cm³", "power": "Leistung", "power_value": "{kw} kW ({hp} PS)", "torque": "Drehmoment",
        "seat_height": "Sitzhöhe", "kerb_weight": "Leergewicht", "battery_capacity": "Akkukapazität",
        "fuel_capacity": "Tankinhalt",
        "categories": {
            "comfort": "Komfort", "performance": "Leistung", "luggage": "Gepäck", "style": "Stil",
            "protection": "Schutz", "storage": "Stauraum",
        },
        "types": {
            "seat": "Sitzbänke", "grips": "Griffe", "exhaust": "Auspuffanlagen", "bagholder": "Seitentaschenhalter",
            "sidebag": "Seitentaschen", "topcase": "Topcases", "rack": "Gepäckträger", "mirror": "Spiegel",
            "windscreen": "Scheiben", "crashbar": "Sturzbügel", "guard": "Motorschutz", "wheel": "Räder",
            "apron": "Beinschutz", "basket": "Körbe", "charger": "Ladegeräte", "bumper": "Stoßfänger",
            "winch": "Seilwinden", "box": "Transportboxen", "lights": "Leuchten", "roof": "Dächer",
        },
        "colours": {
            "RED": "Heritage-Rot", "BLK": "Klavierlack-Schwarz", "CRM": "Cremeweiß", "GRN": "Waldgrün",
            "SND": "Wüstensand", "GRY": "Schiefergrau", "BLU": "Mitternachtsblau", "BRG": "Burgunderrot",
            "WHT": "Arktisweiß", "ORG": "Leuchtorange", "SLV": "Flüssigsilber", "TRC": "Team-Design",
            "MNT": "Mint", "YLW": "Signalgelb", "CMO": "Feldtarn",
        },
    },
}


# Standard templates of each vehicle kind ("<code>_<slot>"); "tank" is the
# painted main bodywork and carries the model colour.
STANDARD_SLOTS = {
    "street": ["frame", "tank", "seat", "wheel_front", "wheel_rear", "exhaust_std", "mirrors_std", "passenger_pegs"],
    "sport": ["frame", "tank", "seat", "wheel_front", "wheel_rear", "exhaust_std", "mirrors_std", "passenger_pegs"],
    "touring": ["frame", "tank", "seat", "wheel_front", "wheel_rear", "exhaust_std", "mirrors_std", "passenger_pegs"],
    "offroad": ["frame", "tank", "seat", "wheel_front", "wheel_rear", "exhaust_std", "mirrors_std", "passenger_pegs"],
    "scooter": ["frame", "tank", "seat", "wheel_front", "wheel_rear", "exhaust_std", "mirrors_std", "screen_std"],
    "quad": ["frame", "tank", "seat", "wheel_front", "wheel_rear", "exhaust_std", "bumper_std"],
    "sidebyside": ["frame", "tank", "seat", "wheel_front", "wheel_rear", "exhaust_std", "cage_std"],
}


def part(suffix, title, ptype, category, price, colours=None, conflicting=(), required=(), optional=(),
         street_legal=(), visible=True, mapped=True, replaces=(), parent=None, pieces=None, usps=()):
    """One part kind. colours: (key, name, hex, price, variant suffix). pieces:
    template name endings of a part shown by several templates, each with the
    standard slot it replaces."""
    return dict(suffix=suffix, title=title, type=ptype, category=category, price=price, colours=colours or [],
                conflicting=list(conflicting), required=list(required), optional=list(optional),
                street_legal=list(street_legal), visible=visible, mapped=mapped, replaces=list(replaces),
                parent=parent, pieces=pieces, usps=list(usps))


SEAT_COLOURS = [("BLK", "Black", "#1A1A1A", "249.00", ""), ("BRN", "Brown", "#6B3A1E", "279.00", "B")]
MIRROR_COLOURS = [("SLV", "Silver", "#C0C0C0", 149, ""), ("BLK", "Black", "0x111111", 159, "B")]

MOTO_PARTS = [
    part("SEAT-01", "Comfort seat", "seat", "comfort", "249.00", SEAT_COLOURS, conflicting=["SEAT-02", "SEAT-03"],
         replaces=["seat"], usps=["Long-distance comfort", "Stitched cover"]),
    part("SEAT-02", "Solo seat", "seat", "comfort", 199, conflicting=["SEAT-01", "SEAT-03"], replaces=["seat"],
         usps=["Clean rear look"]),
    part("SEAT-03", "Low seat", "seat", "comfort", "229.00", conflicting=["SEAT-01", "SEAT-02"], replaces=["seat"],
         usps=["20 mm lower"]),
    part("GRIP-01", "Heated grips", "grips", "comfort", 189, mapped=False, usps=["Three heat levels"]),
    part("EXH-01", "Sport silencer", "exhaust", "performance", "899.00", conflicting=["EXH-02"],
         replaces=["exhaust_std"], usps=["Stainless steel", "Homologated"]),
    part("EXH-02", "Racing exhaust", "exhaust", "performance", "1,149.00", conflicting=["EXH-01"],
         street_legal=["DBK-01"], replaces=["exhaust_std"], usps=["Titanium", "Closed-course use"]),
    part("DBK-01", "dB insert", "exhaust", "performance", 39, visible=False, mapped=False,
         usps=["Makes the racing exhaust street-legal"]),
    part("HLD-01", "Side bag holders", "bagholder", "luggage", 89),
    part("BAG-01", "Side bags", "sidebag", "luggage", "329.50", required=["HLD-01"], optional=["INB-01"],
         parent="HLD-01", usps=["2 x 18 l", "Waterproof"]),
    part("INB-01", "Inner bags", "sidebag", "luggage", 59, mapped=False),
    part("MIR-01", "Bar-end mirrors", "mirror", "style", 149, MIRROR_COLOURS, replaces=["mirrors_std"]),
    part("CRB-01", "Crash bars", "crashbar", "protection", 279, usps=["Powder-coated steel"]),
    part("GRD-01", "Engine guard", "guard", "protection", 159),
]
TOURING_EXTRAS = [
    part("RCK-01", "Luggage rack", "rack", "luggage", 129),
    part("TOP-01", "Top case", "topcase", "luggage", 449, required=["RCK-01"], optional=["BAG-01"],
         usps=["Holds one full-face helmet"]),
    part("SCR-01", "Touring screen", "windscreen", "style", 219, usps=["Less wind pressure"]),
]
SPORT_EXTRAS = [
    part("WHL-01", "Forged wheels", "wheel", "style", 1890,
         [("BLK", "Black", "#151515", 1890, ""), ("GLD", "Gold", "#C9A227", 1990, "G")],
         pieces=[("front", "wheel_front"), ("rear", "wheel_rear")], usps=["1.2 kg lighter"]),
]
SCOOTER_PARTS = [
    part("SEAT-01", "Comfort seat", "seat", "comfort", "189.00", SEAT_COLOURS, conflicting=["SEAT-02"],
         replaces=["seat"]),
    part("SEAT-02", "Low seat", "seat", "comfort", 169, conflicting=["SEAT-01"], replaces=["seat"]),
    part("GRIP-01", "Heated grips", "grips", "comfort", 149, mapped=False),
    part("APR-01", "Leg cover", "apron", "comfort", 149, usps=["Keeps you dry"]),
    part("EXH-01", "Sport silencer", "exhaust", "performance", 549, replaces=["exhaust_std"]),
    part("RCK-01", "Luggage rack", "rack", "luggage", 99),
    part("TOP-01", "Top case", "topcase", "luggage", 299, required=["RCK-01"]),
    part("SCR-01", "Tall screen", "windscreen", "style", 179, conflicting=["SCR-02"], replaces=["screen_std"]),
    part("SCR-02", "Sport screen", "windscreen", "style", 139, conflicting=["SCR-01"], replaces=["screen_std"]),
    part("MIR-01", "Bar-end mirrors", "mirror", "style", 129, MIRROR_COLOURS, replaces=["mirrors_std"]),
]
ESCOOTER_PARTS = [
    part("SEAT-01", "Comfort seat", "seat", "comfort", "159.00", SEAT_COLOURS, replaces=["seat"]),
    part("CHG-01", "Fast charger", "charger", "performance", 399, mapped=False, usps=["80 % in 90 minutes"]),
    part("RCK-01", "Luggage rack", "rack", "luggage", 89),
    part("TOP-01", "Top case", "topcase", "luggage", 249, required=["RCK-01"]),
    part("BSK-01", "Front basket", "basket", "luggage", 79),
    part("SCR-01", "Fly screen", "windscreen", "style", 119, replaces=["screen_std"]),
    part("MIR-01", "Bar-end mirrors", "mirror", "style", 109, MIRROR_COLOURS, replaces=["mirrors_std"]),
]
QUAD_PARTS = [
    part("SEAT-01", "Two-up seat", "seat", "comfort", 279, replaces=["seat"]),
    part("EXH-01", "Sport silencer", "exhaust", "performance", 649, replaces=["exhaust_std"]),
    part("BMP-01", "Front bumper", "bumper", "protection", 249, replaces=["bumper_std"]),
    part("WMT-01", "Winch mount", "winch", "protection", 99),
    part("WIN-01", "Winch", "winch", "protection", 549, required=["WMT-01"], usps=["1,600 kg pull"]),
    part("RCK-01", "Rear rack", "rack", "storage", 189, conflicting=["BOX-01"]),
    part("BOX-01", "Cargo box", "box", "storage", 329, conflicting=["RCK-01"]),
    part("LED-01", "LED light bar", "lights", "style", 299, street_legal=["LCV-01"]),
    part("LCV-01", "Light bar cover", "lights", "style", 29, visible=False, mapped=False),
    part("WHL-01", "Alloy rims", "wheel", "style", 899,
         [("BLK", "Black", "#151515", 899, ""), ("SLV", "Silver", "#C0C0C0", 949, "S")],
         pieces=[("front", "wheel_front"), ("rear", "wheel_rear")]),
]
SXS_PARTS = [
    part("SEAT-01", "Bucket seats", "seat", "comfort", "1,190.00",
         [("BLK", "Black", "#1A1A1A", "1,190.00", ""), ("RED", "Red", "#B01818", "1,290.00", "R")],
         replaces=["seat"]),
    part("EXH-01", "Sport exhaust", "exhaust", "performance", 1290, replaces=["exhaust_std"]),
    part("ROF-01", "Hard roof", "roof", "protection", 899, conflicting=["ROF-02"]),
    part("ROF-02", "Sun top", "roof", "protection", 399, conflicting=["ROF-01"]),
    part("BMP-01", "Front bumper", "bumper", "protection", 449),
    part("WMT-01", "Winch mount", "winch", "protection", 149),
    part("WIN-01", "Winch", "winch", "protection", 749, required=["WMT-01"]),
    part("BOX-01", "Cargo bed box", "box", "storage", 499),
    part("LED-01", "LED light bar", "lights", "style", 399, street_legal=["LCV-01"]),
    part("LCV-01", "Light bar cover", "lights", "style", 39, visible=False, mapped=False),
    part("WHL-01", "Beadlock wheels", "wheel", "style", 1590,
         [("BLK", "Black", "#151515", 1590, ""), ("BRZ", "Bronze", "#8C6239", 1690, "Z")],
         pieces=[("front", "wheel_front"), ("rear", "wheel_rear")]),
]

SEGMENT_PARTS = {
    "vintaro": MOTO_PARTS + [TOURING_EXTRAS[2]],
    "streetax": MOTO_PARTS + SPORT_EXTRAS,
    "circuita": MOTO_PARTS + SPORT_EXTRAS,
    "maxirolls": SCOOTER_PARTS,
    "longhaul": MOTO_PARTS + TOURING_EXTRAS,
    "citiflux": ESCOOTER_PARTS,
    "trailwild": MOTO_PARTS + TOURING_EXTRAS,
    "quadruns": QUAD_PARTS,
    "dunerig": SXS_PARTS,
    "workrig": SXS_PARTS,
    "rallyrig": SXS_PARTS,
}

# Bundles: title, part suffixes; offered when the model has all the parts.
BUNDLES = {
    "street": [("Touring pack", ["BAG-01", "HLD-01", "SCR-01"]), ("Touring pack", ["BAG-01", "HLD-01", "CRB-01"]),
               ("Sport pack", ["EXH-02", "DBK-01", "MIR-01"])],
    "sport": [("Sport pack", ["EXH-02", "DBK-01", "MIR-01"]), ("Track pack", ["SEAT-02", "GRD-01", "CRB-01"])],
    "touring": [("Touring pack", ["BAG-01", "HLD-01", "TOP-01", "RCK-01"]), ("Comfort pack", ["SEAT-01", "GRIP-01", "SCR-01"])],
    "offroad": [("Adventure pack", ["BAG-01", "HLD-01", "CRB-01", "GRD-01"]), ("Travel pack", ["TOP-01", "RCK-01", "SCR-01"])],
    "scooter": [("Commuter pack", ["TOP-01", "RCK-01", "SCR-01"]), ("City pack", ["TOP-01", "RCK-01", "BSK-01"])],
    "quad": [("Work pack", ["WIN-01", "WMT-01", "BMP-01"])],
    "sidebyside": [("Work pack", ["WIN-01", "WMT-01", "BMP-01"]), ("Adventure pack", ["ROF-01", "LED-01", "LCV-01"])],
}

# Superseded part codes; the bike mapping of the Vintaro models still names
# the old mirror code, which the catalogue renames at start.
SUPERSEDED = [("VN-MIR-00", "VN-MIR-01"), ("SX-EXH-00", "SX-EXH-09"), ("VN-MIR-00", "VN-MIR-02")]


def lower(text):
    return text.lower()


def slug(code):
    return code.lower().replace("-", "_")


def bundle_name(segment_name, code):
    return lower(segment_name) + "/" + lower(code)


def part_template(code, part_id):
    return lower(code) + "_" + slug(part_id)


def price_value(price):
    return float(str(price).replace(",", ""))


def segment_of(key):
    return next(s for s in SEGMENTS if s[0] == key)


def models_of(key):
    for entry in MODELS[key]:
        code, name, short, ptype, year, price, power, cc, licences, colours, left_out, out_of_stock = entry
        yield dict(code=code, name=name, short=short, type=ptype, year=year, price=price, power=power, cc=cc,
                   licences=licences, colours=colours, left_out=left_out, out_of_stock=out_of_stock)


def parts_of_model(key, model):
    parts = [p for p in SEGMENT_PARTS[key] if p["suffix"] not in model["left_out"]]
    if model["cc"] == 0:
        parts = [p for p in parts if p["type"] != "exhaust"]
    return parts


def part_id(prefix, suffix):
    return prefix + "-" + suffix


# --- segments feed ----------------------------------------------------------

def part_entry(prefix, p):
    pid = part_id(prefix, p["suffix"])
    entry = {
        "PartCode": pid,
        "SKU": "90" + str(abs(hash_text(pid)) % 100000).zfill(5),
        "Title": p["title"],
        "Description": p["title"] + " for the " + prefix + " range.",
        "Price": p["price"],
        "Visible": p["visible"],
        "Assets": {"Images": [{"url": "images/parts/" + pid + ".png"}]},
        "Usps": p["usps"],
        "Disclaimer": "",
        "Note": "Fitted by your dealer." if p["type"] in ("exhaust", "winch", "lights") else "",
    }
    logic = {}
    for name, key in (("conflicting", "conflicting"), ("required", "required"), ("optional", "optional"),
                      ("streetLegal", "street_legal")):
        if p[key]:
            logic[name] = [part_id(prefix, s) for s in p[key]]
    if logic:
        entry["Logic"] = logic
    if p["colours"]:
        entry["Colors"] = [{
            "ID": key, "Key": key, "Name": name, "HEX": hex_value, "Variant": pid + variant, "Price": price,
            "Assets": {"Images": [{"url": "images/parts/" + pid + "-" + key + ".png"}]},
        } for key, name, hex_value, price, variant in p["colours"]]
    return entry


def hash_text(text):
    # Stable across runs (Python's hash() is salted).
    value = 0
    for character in text.encode("utf-8"):
        value = (value * 131 + character) % 1000003
    return value


def features_of(key, kind, model, texts):
    short = segment_of(key)[2].upper()
    electric = model["cc"] == 0
    keys = ["KF_BATTERY" if electric else "KF_ENGINE", "KF_BRAKES", "KF_CHASSIS"]
    if kind in ("touring", "scooter"):
        keys.append("KF_COMFORT")
    if kind in ("quad", "sidebyside"):
        keys.append("KF_TRACTION")
    keys.append("KF_ACCESSORIES")
    values = {"km": 40 + model["power"] * 10, "cc": model["cc"], "kw": model["power"]}
    features = []
    for k in keys:
        title, description = texts[k]
        features.append({"Key": short + "_" + k if k == "KF_ACCESSORIES" else k, "Title": title,
                         "Description": description.format(**values)})
    return features


def specs_of(model, texts):
    electric = model["cc"] == 0
    hp = round(model["power"] / 0.7354987)
    engine = [
        {"Label": texts["displacement"], "Value": texts["electric"] if electric else texts["cc"].format(cc=model["cc"])},
        {"Label": texts["power"], "Value": texts["power_value"].format(kw=model["power"], hp=hp)},
        {"Label": texts["torque"], "Value": str(round(model["power"] * 1.6 + 10)) + " Nm"},
    ]
    chassis = [
        {"Label": texts["seat_height"], "Value": str(760 + (model["power"] * 3) % 120) + " mm"},
        {"Label": texts["kerb_weight"], "Value": str(90 + model["power"] * 2 + (model["cc"] // 10)) + " kg"},
        {"Label": texts["battery_capacity"] if electric else texts["fuel_capacity"],
         "Value": (str(2 + model["power"] // 2) + " kWh") if electric else str(12 + model["cc"] // 100) + " l"},
    ]
    return [{"Description": texts["engine"], "TechSpecsValues": engine},
            {"Description": texts["chassis"], "TechSpecsValues": chassis}]


def bundles_of(kind, prefix, model, parts):
    offered = {p["suffix"] for p in parts}
    prices = {p["suffix"]: price_value(p["price"]) for p in parts}
    bundles = []
    for title, suffixes in BUNDLES[kind]:
        if not all(s in offered for s in suffixes):
            continue
        if any(b["Title"] == title for b in bundles):
            continue
        total = sum(prices[s] for s in suffixes)
        bundles.append({
            "BundleCode": model["code"] + "-PACK-" + str(len(bundles) + 1).zfill(2),
            "Title": title,
            "Description": title + ": " + ", ".join(p["title"] for p in parts if p["suffix"] in suffixes) + ".",
            "Price": "%.2f" % (round(total * 0.9 / 10) * 10 - 0.01),
            "Parts": [part_id(prefix, s) for s in suffixes],
        })
    return bundles


def model_entry(key, kind, prefix, model, texts):
    code = model["code"]
    parts = parts_of_model(key, model)
    categories = []
    for category in CATEGORIES:
        types = []
        for p in parts:
            if p["category"] == category and p["type"] not in types:
                types.append(p["type"])
        if not types:
            continue
        categories.append({
            "Key": category, "Title": texts["categories"].get(category, CATEGORIES[category]),
            "SubCategories": [{"Key": t, "Title": texts["types"].get(t, TYPE_TITLES[t]),
                               "Parts": [part_id(prefix, p["suffix"]) for p in parts
                                         if p["category"] == category and p["type"] == t]} for t in types],
        })
    colours = []
    for colour_key, own_price in model["colours"]:
        name, hex_value = COLOURS[colour_key]
        name = texts["colours"].get(colour_key, name)
        colour = {"ID": colour_key, "Key": "COLOR_" + colour_key, "Name": name, "HEX": hex_value}
        if own_price:
            colour["Price"] = "%.2f" % own_price
        colours.append(colour)
    entry = {
        "ID": "m-" + lower(code),
        "ProductModelID": code,
        "ProductModelCode": code,
        "ProductModelYear": model["year"],
        "ProductName": model["name"],
        "ProductNameShort": model["short"],
        "ProductType": model["type"],
        "OverviewHeader": texts["overview"].format(name=model["name"]),
        "ShortIntro": texts["intro"].format(name=model["name"], type=model["type"], type_lower=model["type"].lower(),
                                            range=segment_of(key)[4]),
        "ProductStoryHeader": texts["story"].format(name=model["name"]),
        "Disclaimer": texts["disclaimer"],
        "Power": model["power"],
        "EngineSize": model["cc"],
        "LicenseCodes": model["licences"],
        "Price": {"FirstCurrencyPrice": "%.2f" % model["price"], "ModelDescription": texts["price"]},
        "DefaultColor": model["colours"][0][0],
        "Colors": colours,
        "PartCategories": categories,
        "Bundles": bundles_of(kind, prefix, model, parts),
        "Features": features_of(key, kind, model, texts),
        "Assets": {"Images": [{"url": "images/models/" + code + "/side.jpg"},
                              {"url": "images/models/" + code + "/front.jpg"}],
                   "Videos": [{"id": "vid-" + lower(code)}]},
        "TechSpecifications": specs_of(model, texts),
    }
    if model["out_of_stock"]:
        entry["OutOfStock"] = True
    return entry


def segments_feed(language=LOCALE):
    texts = TEXTS[language]
    parts = []
    segments = []
    for key, name, short, kind, title, prefix in SEGMENTS:
        parts.extend(part_entry(prefix, p) for p in SEGMENT_PARTS[key])
        segments.append({
            "Key": key, "ID": "seg-" + key, "Title": title,
            "Models": [model_entry(key, kind, prefix, m, texts) for m in models_of(key)],
        })
    return {"Parts": parts, "Segment": segments}


# --- static feeds ------------------------------------------------------------

def all_models():
    for key, name, short, kind, title, prefix in SEGMENTS:
        for model in models_of(key):
            yield key, name, short, kind, prefix, model


def filters_feed():
    bands = [
        (0, "FILTER_ELECTRIC", lambda m: m["cc"] == 0),
        (1, "FILTER_UP_TO_125", lambda m: 0 < m["cc"] <= 125),
        (2, "FILTER_126_TO_500", lambda m: 125 < m["cc"] <= 500),
        (3, "FILTER_501_TO_1000", lambda m: 500 < m["cc"] <= 1000),
        (4, "FILTER_OVER_1000", lambda m: m["cc"] > 1000),
    ]
    return {"types": [{"button_index": index, "label": label,
                       "bikes": [m["code"] for _, _, _, _, _, m in all_models() if test(m)]}
                      for index, label, test in bands]}


def key_features_feed():
    # Part names are object names under the assembled bike: the accessories'
    # part codes light only what is fitted, so the frame and the wheels of
    # every model (the screen skips the names of other models) show on a bare bike.
    codes = [lower(m["code"]) for _, _, _, _, _, m in all_models()]
    entries = [
        {"key": "KF_ENGINE", "angle": "kf_engine", "parts": []},
        {"key": "KF_BATTERY", "angle": "kf_battery", "parts": []},
        {"key": "KF_BRAKES", "angle": "kf_brakes",
         "parts": [c + suffix for c in codes for suffix in ("_wheel_front", "_wheel_rear")]},
        {"key": "KF_CHASSIS", "angle": "kf_chassis", "parts": [c + "_frame" for c in codes]},
        {"key": "KF_COMFORT", "angle": "kf_comfort", "parts": []},
        {"key": "KF_TRACTION", "angle": "kf_traction", "parts": []},
    ]
    for key, name, short, kind, title, prefix in SEGMENTS:
        shown = {"scooter": ["TOP-01", "RCK-01"], "quad": ["WIN-01", "WMT-01"],
                 "sidebyside": ["WIN-01", "WMT-01"]}.get(kind, ["BAG-01", "HLD-01"])
        entries.append({"key": short.upper() + "_KF_ACCESSORIES", "angle": "kf_accessories",
                        "parts": [part_id(prefix, s) for s in shown]})
    return entries


def preset(data, views=(), part_types=(), cat_types=(), models=(), segments=(), presets=(), carousel=None,
           default=False):
    entry = {}
    for key, values in (("views", views), ("partTypes", part_types), ("catTypes", cat_types),
                        ("models", models), ("segments", segments), ("presets", presets)):
        if values:
            entry[key] = list(values)
    entry["data"] = data
    if carousel:
        entry["carousel"] = carousel
    entry["default"] = default
    return entry


def target(yaw, pitch, zoom, pivot=(0.0, 0.6, 0.0), zoom_limits=(2.5, 6.0), pitch_limits=(5.0, 80.0),
           yaw_limits=(0.0, 360.0), locked=False):
    return {"position": list(pivot), "attitude": [yaw, pitch, 0.0], "rotXLimits": list(yaw_limits),
            "rotYLimits": list(pitch_limits), "zoomLimits": list(zoom_limits), "zoom": zoom, "locked": locked}


def carousel(spacing=0.7, orientation=90.0, offset=(0.0, 0.0, 0.0)):
    return {"spacing": spacing, "orientation": orientation, "swipeAreaMin": [0.0, 0.0], "swipeAreaMax": [1.0, 0.45],
            "centerOffset": list(offset)}


OFFROAD4 = ["qdrn", "dnrg", "wkrg", "rlrg"]


def camera_feed():
    big = dict(pivot=(0.0, 0.9, 0.0), zoom_limits=(4.0, 9.0))
    presets = [
        preset(target(225.0, 8.0, 2.8, pivot=(0.0, 0.55, 0.1)), default=True),
        preset(target(225.0, 10.0, 4.9, pivot=(0.0, 0.9, 0.1), zoom_limits=(4.0, 9.0)), segments=OFFROAD4,
               default=True),
        preset(target(215.0, 8.0, 4.5), views=["bikeSelection"]),
        preset(target(215.0, 6.0, 4.0, pivot=(0.0, 0.5, 0.0)), views=["bikeSelection"], models=["cr1000", "cr500"]),
        preset(target(215.0, 10.0, 7.0, **big), views=["bikeSelection"], segments=OFFROAD4),
        preset(target(200.0, 14.0, 4.2), views=["configurator"]),
        preset(target(200.0, 16.0, 6.8, **big), views=["configurator"], segments=OFFROAD4),
        preset(target(160.0, 10.0, 4.6), views=["bikeLoft"]),
        preset(target(160.0, 12.0, 7.2, **big), views=["bikeLoft"], segments=OFFROAD4),
        preset(target(230.0, 18.0, 4.4), views=["bike_overview"]),
        preset(target(225.0, 10.0, 4.4), views=["photomode"]),
        preset(target(270.0, 5.0, 4.8), views=["photomode"]),
        preset(target(135.0, 12.0, 4.4), views=["photomode"]),
        preset(target(180.0, 70.0, 5.0, pitch_limits=(5.0, 89.0)), views=["photomode"]),
        preset(target(250.0, 25.0, 3.6), views=["photomode"], segments=["vn"]),
        preset(target(215.0, 30.0, 8.0, **big), views=["photomode"], segments=OFFROAD4),
        preset(target(270.0, 20.0, 2.8, pivot=(0.0, 0.8, -0.1)), part_types=["seat", "grips", "apron"],
               carousel=carousel(0.6, 90.0, (0.0, 0.2, 0.0))),
        preset(target(120.0, 10.0, 2.8, pivot=(0.3, 0.4, -0.6)), part_types=["exhaust"],
               carousel=carousel(0.8, 120.0)),
        preset(target(135.0, 15.0, 3.2, pivot=(0.0, 0.7, -0.7)), part_types=["sidebag", "bagholder", "topcase", "rack"],
               carousel=carousel(0.9, 135.0, (0.0, 0.1, 0.0))),
        preset(target(330.0, 25.0, 2.6, pivot=(0.0, 1.1, 0.6)), part_types=["mirror", "windscreen", "grips"],
               carousel=carousel(0.5, 30.0, (0.0, 0.3, 0.0))),
        preset(target(300.0, 8.0, 3.0, pivot=(0.0, 0.4, 0.2)), part_types=["crashbar", "guard"],
               carousel=carousel(0.7, 60.0)),
        preset(target(270.0, 5.0, 3.4, pivot=(0.0, 0.35, 0.0)), part_types=["wheel"], carousel=carousel(1.0, 90.0)),
        preset(target(330.0, 15.0, 3.0, pivot=(0.0, 0.8, 0.5)), part_types=["basket"], carousel=carousel(0.6, 30.0)),
        preset(target(330.0, 12.0, 5.0, pivot=(0.0, 0.6, 1.2), zoom_limits=(3.5, 8.0)),
               part_types=["bumper", "winch", "lights"], carousel=carousel(1.1, 0.0)),
        preset(target(200.0, 45.0, 6.5, pivot=(0.0, 1.6, 0.0), zoom_limits=(4.0, 9.0)), part_types=["roof"],
               carousel=carousel(1.4, 90.0, (0.0, 0.5, 0.0))),
        preset(target(150.0, 25.0, 5.5, pivot=(0.0, 0.9, -1.0), zoom_limits=(4.0, 9.0)), part_types=["box", "rack"],
               segments=OFFROAD4, carousel=carousel(1.2, 150.0)),
        preset(target(250.0, 15.0, 3.4), cat_types=["comfort"]),
        preset(target(120.0, 12.0, 3.4), cat_types=["performance"]),
        preset(target(140.0, 15.0, 3.8), cat_types=["luggage", "storage"]),
        preset(target(320.0, 20.0, 3.6), cat_types=["style"]),
        preset(target(300.0, 10.0, 3.6), cat_types=["protection"]),
        preset(target(210.0, 18.0, 6.0, **big), cat_types=["comfort", "performance", "luggage", "storage", "style",
                                                          "protection"], segments=OFFROAD4),
        preset(target(250.0, 8.0, 2.6, pivot=(0.0, 0.45, 0.0)), presets=["kf_engine", "kf_battery"]),
        preset(target(300.0, 10.0, 2.4, pivot=(0.0, 0.35, 0.7)), presets=["kf_brakes"]),
        preset(target(200.0, 30.0, 4.0), presets=["kf_chassis"]),
        preset(target(240.0, 35.0, 3.0, pivot=(0.0, 1.0, 0.0)), presets=["kf_comfort"]),
        preset(target(230.0, 12.0, 6.0, **big), presets=["kf_traction"]),
        preset(target(140.0, 18.0, 3.8), presets=["kf_accessories"]),
        preset(target(180.0, 88.0, 5.0, pitch_limits=(5.0, 89.0), locked=True), presets=["top"]),
        preset(target(90.0, 5.0, 4.5, locked=True), presets=["leftside"]),
        preset(target(270.0, 5.0, 4.5, locked=True), presets=["rightside"]),
        preset(target(135.0, 12.0, 4.5, locked=True), presets=["left3q"]),
        preset(target(225.0, 12.0, 4.5, locked=True), presets=["right3q"]),
        preset(target(225.0, 12.0, 7.5, locked=True, **big), presets=["left3q", "right3q", "leftside", "rightside", "top"],
               segments=OFFROAD4),
    ]
    return presets


def mapping_entry(key, name, kind, prefix, model):
    code = model["code"]
    low = lower(code)
    parts = parts_of_model(key, model)
    offered = {p["suffix"] for p in parts}
    slots = [s for s in STANDARD_SLOTS[kind] if not (s == "exhaust_std" and model["cc"] == 0)]
    entries = []
    for slot in slots:
        entry = {"prefab": low + "_" + slot, "default": True}
        if slot == "tank":
            entry["colors"] = [{"id": c, "materials": [low + "_paint_" + lower(c)]} for c, _ in model["colours"]]
        if slot == "passenger_pegs" and "SEAT-02" in offered:
            entry["hideIf"] = part_template(code, part_id(prefix, "SEAT-02"))
        entries.append(entry)
    for colour_key, _ in model["colours"]:
        entries.append({"prefab": low + "_decal_" + lower(colour_key), "modelColor": colour_key, "default": True})
    for p in parts:
        if not p["mapped"]:
            continue
        pid = part_id(prefix, p["suffix"])
        # The Vintaro mappings were written for the mirror's former code.
        mapped_id = "VN-MIR-00" if pid == "VN-MIR-01" else pid
        colours = [{"id": c[0], "materials": ["part_" + lower(c[0])]} for c in p["colours"]]
        pieces = p["pieces"] or [(None, None)]
        for piece, replaced_slot in pieces:
            template = part_template(code, pid) + ("_" + piece if piece else "")
            entry = {"id": mapped_id, "prefab": template, "default": False}
            replaces = [low + "_" + s for s in ([replaced_slot] if replaced_slot else p["replaces"]) if s in slots]
            if replaces:
                entry["replaces"] = replaces
            if p["parent"]:
                entry["parent"] = part_template(code, part_id(prefix, p["parent"]))
            if colours:
                entry["colors"] = colours
            entries.append(entry)
        if p["suffix"] == "TOP-01" and "SEAT-01" in offered:
            entries.append({"id": pid, "prefab": part_template(code, pid) + "_pad",
                            "showIf": part_template(code, part_id(prefix, "SEAT-01")), "default": False})
    return {
        "modelCode": code,
        "modelReference": "",
        "prefab": low,
        "defaultColor": model["colours"][0][0],
        "modelYears": [model["year"]],
        "assetBundles": [bundle_name(name, code)],
        "configurableParts": entries,
    }


def bike_mapping_feed():
    return [mapping_entry(key, name, kind, prefix, model) for key, name, short, kind, prefix, model in all_models()]


def audio_mapping_feed():
    rows = []
    for key, name, short, kind, prefix, model in all_models():
        if model["cc"] == 0:
            continue
        rows.append({"defaultPart": True, "modelCode": model["code"], "modelYear": model["year"],
                     "partCategory": "performance", "file": "snd_engine_" + lower(model["code"])})
        for p in parts_of_model(key, model):
            if p["type"] == "exhaust" and p["mapped"]:
                pid = part_id(prefix, p["suffix"])
                rows.append({"defaultPart": False, "modelCode": model["code"], "modelYear": model["year"],
                             "partNumber": pid, "file": "snd_" + slug(pid)})
    return rows


def superseded_feed():
    return [{"old": old, "new": new} for old, new in SUPERSEDED]


# --- output ------------------------------------------------------------------

def outputs():
    served = {SERVED_SEGMENTS / (language + ".json"): segments_feed(language) for language in TEXTS if language != LOCALE}
    return served | {
        FALLBACK / PROJECT / LOCALE / "segments" / "index.json": segments_feed(),
        FALLBACK / "app" / "filters.json": filters_feed(),
        FALLBACK / "app" / "keyfeatures.json": key_features_feed(),
        FALLBACK / "app" / "cameradata.json": camera_feed(),
        FALLBACK / "app" / "bikemapping.json": bike_mapping_feed(),
        FALLBACK / "app" / "audiomapping.json": audio_mapping_feed(),
        FALLBACK / "app" / "superseded.json": superseded_feed(),
    }


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--check", action="store_true", help="compare with the files on disk, write nothing")
    arguments = parser.parse_args()
    stale = []
    for path, document in outputs().items():
        text = json.dumps(document, indent=2, ensure_ascii=False) + "\n"
        if arguments.check:
            if not path.exists() or path.read_text(encoding="utf-8") != text:
                stale.append(path)
            continue
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")
    for path in stale:
        print("out of date: " + str(path.relative_to(ROOT)), file=sys.stderr)
    return 1 if stale else 0


if __name__ == "__main__":
    sys.exit(main())
