"""Images per second of a render farm behind HAProxy, for bench/renderserver.

farm_driver.py PORT INSTANCES PER: waits until /farm/status shows every
instance up and ready, renders a warm-up batch (two requests per instance),
then times PER requests per instance of one bike from the first request to
the last image and prints the images per second (failures go to stderr).
"""
import json
import sys
import time
import urllib.error
import urllib.request

port, instances, per = (int(value) for value in sys.argv[1:4])
base = f"http://127.0.0.1:{port}"


def call(method, path, body=None):
    request = urllib.request.Request(base + path, method=method, data=body,
                                     headers={"Content-Type": "application/json"})
    try:
        with urllib.request.urlopen(request, timeout=30) as reply:
            return json.loads(reply.read())
    except urllib.error.HTTPError as error:
        return {"http": error.code}
    except (urllib.error.URLError, OSError):
        return {}


def batch(count):
    """Renders count requests; returns (seconds, images done)."""
    start = time.monotonic()
    ids = []
    for _ in range(count):
        reply = call("POST", "/render", json.dumps({"BikeId": "2024-VN700"}).encode())
        if "id" not in reply:
            print(f"farm: a request was refused: {reply}", file=sys.stderr)
            continue
        ids.append(reply["id"])
    # Each instance renders its jobs in order: its last job ending means all
    # of them did. Polling only those keeps the driver's own queries out of
    # the count.
    last = {}
    for job in ids:
        last[job.split("-")[0]] = job
    pending = set(last.values())
    while pending and time.monotonic() - start < 1800:
        for job in list(pending):
            if call("GET", "/render/" + job).get("status") in ("done", "failed", "cancelled"):
                pending.discard(job)
        time.sleep(0.02)
    seconds = time.monotonic() - start
    done = sum(1 for job in ids if call("GET", "/render/" + job).get("status") == "done")
    if done != count:
        print(f"farm: {count - done} of {count} requests did not render", file=sys.stderr)
    if len(last) != instances:
        print(f"farm: {len(last)} of {instances} instances were sent requests", file=sys.stderr)
    return seconds, done


deadline = time.monotonic() + 120
while time.monotonic() < deadline:
    status = call("GET", "/farm/status")
    rows = status.get("instances", [])
    if len(rows) == instances and all(row.get("up") and row.get("ready") for row in rows):
        break
    time.sleep(0.2)
else:
    print("farm: not every instance became ready", file=sys.stderr)
batch(2 * instances)
seconds, done = batch(per * instances)
print(f"{done / seconds:.3f}")
