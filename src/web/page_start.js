// The page's start: its one state, the canvas measured and watched, every part listening,
// the building plan opened when the address asks for it, and the program loaded and run.
function startPage() {
  const state = pageState();
  state.host = hostSide(state);
  watchCanvas(state);
  ignoreRunEnds();
  listenForKeys(state);
  listenToField(state);
  watchForTouch();
  listenToPicture(state);
  listenToControls(state);
  listenToBar(state);
  followVisualViewport(state);
  listenForPlan(state);
  state.el.again.addEventListener('click', () => {
    state.el.again.blur();
    startRun(state);
  });
  loadAndStart(state);
}

startPage();
