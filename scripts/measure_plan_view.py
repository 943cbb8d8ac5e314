#!/usr/bin/python3
"""The building plan's view timed in Chromium with the processor slowed CPU times, each
figure beside a bare page in the same run, interleaved: the view's first opening at the
diagram of a 2 m kite (its control pressed, to its map on the screen) beside the bare
page inserting the same map SVG; an edit of the width typed in the largest A4 plan
within 500 pages, to its new page count on the screen beside the bare page's field whose
input says its text in a line, and to its new map beside the bare page inserting that
map. Medians of RUNS; prints the README's table. Usage: measure_plan_view.py SITE-DIR"""
import json
import os
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
from browser import PLAN_SHOWN, Browser, Site, type_width, wait_for  # noqa: E402

RUNS = int(os.environ.get("MEASURE_RUNS", "15"))
CPU = 6
VIEWPORT = (1024, 808)
OPENED = "200"                 # cm: the 2 m kite whose diagram opens the view
LARGEST = ("576", "575")       # cm on A4: 494 and fewer pages, edited from one to the other
# The bare page: a field whose every input says its text in a line above an empty place
# where a map is inserted.
BARE_PAGE = """<!doctype html><meta charset="utf-8"><title>bare</title>
<input id="field"><p id="said"></p><div id="map"></div>
<script>
const field = document.getElementById('field');
field.addEventListener('input', () => {
  document.getElementById('said').textContent = `${field.value} pages`;
});
</script>"""

# Resolves, once `ready` holds after `start`, with the milliseconds to the frame that
# shows it: the next animation frame's callback and the task after it.
UNTIL_SHOWN = """(ready, start) => new Promise(done => {
  const shown = () => requestAnimationFrame(() => setTimeout(() =>
    done(performance.now() - start), 0));
  if (ready()) { shown(); return; }
  const watch = new MutationObserver(() => {
    if (!ready()) return;
    watch.disconnect();
    shown();
  });
  watch.observe(document.documentElement, { childList: true, subtree: true, characterData: true });
})"""

# The bare page: the same SVG inserted, to the frame that shows it.
BARE_INSERT = f"""(svg => {{ const until = {UNTIL_SHOWN};
  const map = document.getElementById('map');
  map.textContent = '';
  const start = performance.now();
  map.innerHTML = svg;
  return until(() => true, start); }})"""

# Before an edit of the view's width: the field focused with its text selected, and the
# edit's input event watched from before the view's own listener, so that the frame timed
# is the first one after the event (the one with the new page count), and the frame after
# the map is drawn again, both from the event's time.
BEFORE_EDIT = f"""(() => {{ const until = {UNTIL_SHOWN};
  const width = document.getElementById('plan-form').elements.width;
  const map = document.getElementById('plan-map');
  window.edit = {{ count: null, shown: null, at: null }};
  addEventListener('input', event => {{
    edit.at = event.timeStamp;
    until(() => true, event.timeStamp).then(ms => {{ edit.count = ms; }});
    until(() => map.hasAttribute('aria-busy'), 0)
      .then(() => until(() => !map.hasAttribute('aria-busy'), event.timeStamp))
      .then(ms => {{ edit.shown = ms; }});
  }}, {{ capture: true, once: true }});
  width.focus();
  width.select(); }})()"""
# The bare page's field focused with its text selected, and its input event timed to the
# first frame after it, as the view's is.
BEFORE_BARE_EDIT = f"""(() => {{ const until = {UNTIL_SHOWN};
  window.edit = {{ count: null }};
  addEventListener('input', event => {{
    until(() => true, event.timeStamp).then(ms => {{ edit.count = ms; }});
  }}, {{ capture: true, once: true }});
  document.getElementById('field').value = {LARGEST[1]!r};
  document.getElementById('field').select(); }})()"""
# Once the map is drawn again: the ms to the page count, the ms to the map, and what the
# view says.
AFTER_EDIT = """edit.shown !== null && edit.count !== null ?
  [edit.count, edit.shown, document.getElementById('plan-message').textContent] : null"""

# The diagram's control pressed, to the frame that shows the view's map.
OPEN = f"""(() => {{ const until = {UNTIL_SHOWN};
  const start = performance.now();
  document.getElementById('plan-kite').click();
  return until(() => !!document.querySelector('#plan-map svg'), start); }})()"""


def bare_ms(b, bare_url, svg):
    b.navigate(bare_url, *VIEWPORT)
    return b.evaluate(f"{BARE_INSERT}({json.dumps(svg)})")


def opening_ms(b, url):
    """The first opening, in a page freshly loaded: ms and the map shown."""
    b.throttle_cpu(1)
    type_width(b, url, OPENED, VIEWPORT)
    b.throttle_cpu(CPU)
    ms = b.evaluate(OPEN)
    b.throttle_cpu(1)
    wait_for(lambda: b.evaluate(PLAN_SHOWN), "the plan view")
    return ms, b.evaluate("document.getElementById('plan-map').innerHTML")


def measure_opening(b, url, bare_url):
    view, bare = [], []
    for _ in range(RUNS):
        ms, svg = opening_ms(b, url)
        view.append(ms)
        b.throttle_cpu(CPU)
        bare.append(bare_ms(b, bare_url, svg))
        b.throttle_cpu(1)
    return statistics.median(view), statistics.median(bare)


def measure_edits(b, url, bare_url):
    """Edits of the width typed from one of LARGEST to the other, each followed by the
    bare page's insertion of the map just shown."""
    plan_url = f"{url}?plan&width={LARGEST[1]}&unit=cm&paper=a4"
    count, bare_count, drawn, bare, said = [], [], [], [], set()
    for _ in range(RUNS):
        b.throttle_cpu(1)
        b.open(plan_url, *VIEWPORT)
        wait_for(lambda: b.evaluate(PLAN_SHOWN + " && !document.querySelector('[aria-busy]')"),
                 "the plan view")
        b.evaluate(BEFORE_EDIT)
        b.throttle_cpu(CPU)
        b.send("Input.insertText", text=LARGEST[0])
        ms_count, ms_drawn, message = wait_for(lambda: b.evaluate(AFTER_EDIT), "the edit drawn")
        count.append(ms_count)
        drawn.append(ms_drawn)
        said.add(message)
        svg = b.evaluate("document.getElementById('plan-map').innerHTML")
        bare.append(bare_ms(b, bare_url, svg))
        b.navigate(bare_url, *VIEWPORT)
        b.evaluate(BEFORE_BARE_EDIT)
        b.send("Input.insertText", text=LARGEST[0])
        bare_count.append(wait_for(lambda: b.evaluate("edit.count"), "the bare page's edit"))
    b.throttle_cpu(1)
    return (statistics.median(count), statistics.median(bare_count), statistics.median(drawn),
            statistics.median(bare), said)


def main():
    site_dir = sys.argv[1]
    with tempfile.TemporaryDirectory() as bare_dir:
        with open(os.path.join(bare_dir, "index.html"), "w") as f:
            f.write(BARE_PAGE)
        site, bare_site = Site(site_dir), Site(bare_dir)
        b = Browser()
        try:
            opening = measure_opening(b, site.url, bare_site.url)
            edit = measure_edits(b, site.url, bare_site.url)
        finally:
            b.close()
            site.close()
            bare_site.close()
    count, bare_count, drawn, bare, said = edit
    print(f"| the plan view, processor slowed {CPU} x (median of {RUNS}) | value | goal | "
          "reference |")
    print("|---|---|---|---|")
    print(f"| first opening at the diagram of {OPENED} cm, to its map on the screen | "
          f"{opening[0]:.1f} ms ({opening[0] / opening[1]:.2f} x) | within 3 x | the bare "
          f"page inserting the same map: {opening[1]:.1f} ms |")
    print(f"| the width typed from {LARGEST[1]} to {LARGEST[0]} cm on A4 "
          f"({'; '.join(sorted(said))}), to its page count on the screen | {count:.1f} ms "
          f"({count / bare_count:.2f} x) | within 50 ms | the bare page's field, its text "
          f"said in a line: {bare_count:.1f} ms |")
    print(f"| the same edit, to its new map on the screen | {drawn:.1f} ms "
          f"({drawn / bare:.2f} x) | | the bare page inserting the same map: {bare:.1f} ms |")


main()
