// The page of Tessary Kite: runs the program (kite.js and kite.wasm, built from the web
// host src/web/web_*) on the canvas, gives it the keys, the canvas's size and the sound,
// shows what the program hands it at each wait, and shows the end of a run with a button
// to start again. Nothing runs while the program waits: it sleeps on a promise that the
// next key resolves.
//
// The page's script is made of parts, one job to a file (page_*.js), which web_inline.py
// joins at build time into one script of the page, in one block, in the order that
// src/web/CMakeLists.txt lists them: the numbers the page shares with its host
// (page_constants.js, written from the host's headers), this state, loading, the runs
// and the host's calls, the canvas, the sound, the keys, the bar, typing on a touch
// screen, the touch controls, the reader text, the building plan, and the start. Every
// part keeps what changes in this one state object, which each of its functions is
// handed; nothing else is shared.

// The page's elements.
function pageElements() {
  const byId = id => document.getElementById(id);
  const canvas = byId('picture');
  return {
    canvas, context: canvas.getContext('2d', { alpha: false }), screen: byId('screen'),
    ended: byId('ended'), endedText: byId('ended-text'), again: byId('again'),
    full: byId('full'), message: byId('message'), rows: byId('rows'), field: byId('typing'),
    touch: byId('touch'), keyboard: byId('keyboard'), leave: byId('leave'), bar: byId('bar'),
    keysSummary: document.querySelector('#keys > summary'), openPlan: byId('open-plan'),
    planKite: byId('plan-kite'),
    share: byId('share'), shareSaid: byId('share-said'),
  };
}

// The page's one state: its elements, and all that changes as it runs.
function pageState() {
  return {
    el: pageElements(),
    // The runs (page_run.js).
    host: null,       // the page's side of the web host, made at the start
    compiled: null,   // the compiled kite.wasm (page_loading.js): a new run needs no network
    program: null,    // the module of the running program; null once it has ended
    ready: false,     // whether the running program has started and takes keys
    finished: null,   // the ended run's module, which still draws its last picture
    wakeWait: null,   // ends the program's wait for a key
    waited: false,    // whether a program has waited yet: the page is loaded
    shownWait: '',    // the wait shown: input, anykey, choice, report, end
    // The canvas (page_canvas.js): where it is in its box in CSS pixels, as last measured
    // (when the page starts and when its size changes, when the layout is done), so that
    // placing the typing field asks no layout of its own; and where the host put the
    // picture on it, in device pixels (null until it says).
    canvasBox: { left: 0, top: 0, width: 0, height: 0 },
    place: null,
    visibleHeight: null, // the height the visual viewport leaves at a scale of 1 (page_touch.js)
    // The keys (page_keys.js, page_bar.js, page_typing.js).
    pendingKeys: [],  // presses that came while the program started, given to it once it has
    beforeBar: null,  // what had the focus before F6 moved it to the bar
    typing: {
      enterGiven: false, // an on-screen Enter's keydown gave Enter; its line break gives none
      composing: false,
      composed: [],      // the characters of the current composition handed on so far
      commaLocale: null, // whether the locale writes a decimal comma and no point
    },
    rowsWatched: false, // whether the results' rows are watched for a new size (page_reader.js)
    // The sound (page_sound.js): started by the first key, as browsers allow.
    sound: { allowed: false, audio: null, tone: null },
    // The building plan (page_plan.js, plan_view.js).
    acceptedWidth: null, // the width the program last accepted, as a number
    // The loading of its view once begun, its module compiled meanwhile, and the view.
    plan: { loading: null, compiled: null, view: null },
  };
}
