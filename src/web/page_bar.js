// The bar from the keyboard: F6 moves the focus to the bar and back, as browsers move
// between a window's parts; while a control of the bar (or a touch control) has the
// focus, keys are its own. Its buttons: full screen, the list of keys, the building plan
// (page_plan.js).

// Whether the keydown is the bar's, not the program's.
function takeBarKey(state, event) {
  const { bar, full, touch } = state.el;
  const inBar = bar.contains(document.activeElement);
  if ((event.code === 'F6' || event.key === 'F6') && !event.ctrlKey && !event.altKey) {
    event.preventDefault();
    if (inBar) leaveBar(state);
    else if (!document.fullscreenElement) {
      state.beforeBar = document.activeElement;
      full.focus();
    }
    return true;
  }
  return inBar || touch.contains(document.activeElement);
}

function leaveBar(state) {
  document.activeElement.blur();
  if (state.beforeBar === state.el.field) state.el.field.focus({ preventScroll: true });
  state.beforeBar = null;
}

function listenToBar(state) {
  const { full, keysSummary } = state.el;
  full.addEventListener('click', () => {
    full.blur();
    toggleFullScreen(state);
  });
  // A click with the mouse leaves the focus with the program, as before: keys typed
  // after opening the list still reach it.
  keysSummary.addEventListener('click', event => { if (event.detail > 0) keysSummary.blur(); });
}
