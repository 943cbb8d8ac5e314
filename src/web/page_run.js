// The runs of the program, and the page's side of the web host (web_page.cpp): the calls
// through which the program shows its picture, hands its screen at each wait, sleeps on
// a key, beeps and ends.

// The page as the program's module sees it (Module.kitePage), the same for every run.
function hostSide(state) {
  return {
    canvas: state.el.canvas,
    putImage: (rgba, width, rows, top) => putImage(state, rgba, width, rows, top),
    placePicture: place => placePicture(state, place),
    showText(rows, acceptedWidth) {
      if (acceptedWidth !== null) state.acceptedWidth = acceptedWidth;
      showRows(state, rows);
    },
    waitForKey: kind => new Promise(resolve => {
      state.wakeWait = resolve;
      showWait(state, kind);
      if (!state.waited) firstWait(state);
    }),
    beep: (hertz, milliseconds, level) => beep(state, hertz, milliseconds, level),
    runEnded: status => runEnded(state, status),
  };
}

// The program waits for the first time: the page has loaded.
function firstWait(state) {
  state.waited = true;
  state.el.message.hidden = true;
  registerServiceWorker();
}

function showWait(state, kind) {
  if (kind !== 'again') state.shownWait = kind;
  showControls(state);
  showPlanControl(state);
  describeScreen(state);
}

// The run has ended: its module stays to draw its last picture at a new size, and takes
// no key.
function runEnded(state, status) {
  state.finished = state.program;
  state.program = null;
  state.ready = false;
  state.wakeWait = null;
  const { ended, endedText, again, field } = state.el;
  endedText.textContent = `The program has ended (status ${status}).`;
  ended.hidden = false;
  state.shownWait = 'end';
  showControls(state);
  showPlanControl(state);
  describeScreen(state);
  field.blur();
  again.focus();
}

// A new run of the compiled program, with the keys typed while it starts.
function startRun(state) {
  state.el.ended.hidden = true;
  const run = {
    kitePage: state.host,
    instantiateWasm(imports, receive) {
      state.compiled.then(module => WebAssembly.instantiate(module, imports))
        .then(instance => receive(instance), failure => {
          if (state.program === run) state.program = null;
          showMessage(state, failure.say || (failure instanceof WebAssembly.LinkError ?
            CANNOT.mismatched : CANNOT.unknown));
        });
      return {};
    },
  };
  state.program = run;
  state.ready = false;
  // Settled once the program has started and waits for its first key.
  createKite(run).then(() => {
    if (state.program !== run) return;
    state.ready = true;
    state.finished = null;
    const keys = state.pendingKeys;
    state.pendingKeys = [];
    keys.forEach(press => giveKey(state, press));
  });
}

// The end of a run stops the program by the runtime's 'unwind', which no one catches.
function ignoreRunEnds() {
  const isEnd = reason => reason === 'unwind';
  addEventListener('unhandledrejection', event => { if (isEnd(event.reason)) event.preventDefault(); });
  addEventListener('error', event => { if (isEnd(event.error)) event.preventDefault(); });
}
