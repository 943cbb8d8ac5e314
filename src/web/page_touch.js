// The touch controls, shown on touch screens only (the class "touch": a coarse pointer,
// or a first touch), each at its wait; a tap on the picture opens the keyboard, or at the
// any-key line is the key. The page takes the height that the visual viewport leaves
// above an on-screen keyboard, so that the picture's prompt and the controls stay in view.

function useTouch() { document.documentElement.classList.add('touch'); }

function showControls(state) {
  const { touch, field } = state.el;
  for (const control of touch.querySelectorAll('[data-wait]'))
    control.hidden = control.dataset.wait !== state.shownWait;
  if (document.activeElement !== field) field.inputMode = state.shownWait === 'input' ? 'decimal' : 'text';
}

function watchForTouch() {
  const coarse = matchMedia('(pointer: coarse)');
  if (coarse.matches) useTouch();
  coarse.addEventListener('change', () => { if (coarse.matches) useTouch(); });
  addEventListener('touchstart', useTouch, { once: true, passive: true });
}

// A tap on the picture; a mouse's click on it does nothing.
function listenToPicture(state) {
  const { canvas, field } = state.el;
  canvas.addEventListener('pointerdown', event => {
    if (event.pointerType === 'mouse') return;
    useTouch();
    event.preventDefault();
    if (state.shownWait === 'anykey') handPress(state, pressNamed('Space', ' '));
    else if (state.program) openKeyboard(state);
  });
  // The compatibility mousedown after a tap would take the focus from the field, and on
  // a phone close the keyboard; so would a tap on a control.
  canvas.addEventListener('mousedown', event => {
    if (document.activeElement === field) event.preventDefault();
  });
}

function listenToControls(state) {
  const { touch, field, keyboard, leave } = state.el;
  touch.addEventListener('mousedown', event => event.preventDefault());
  for (const control of touch.querySelectorAll('[data-code]')) {
    const press = pressNamed(control.dataset.code, control.dataset.key);
    control.addEventListener('click', () => handPress(state, press));
  }
  // Opens the keyboard; pressed while it is open, switches between digits and letters.
  keyboard.addEventListener('click', () => {
    if (document.activeElement === field) {
      field.blur();
      field.inputMode = field.inputMode === 'decimal' ? 'text' : 'decimal';
    }
    openKeyboard(state);
  });
  leave.addEventListener('click', () => { if (document.fullscreenElement) document.exitFullscreen(); });
  document.addEventListener('fullscreenchange', () => { leave.hidden = !document.fullscreenElement; });
}

// Until the visual viewport first changes, the page's own height is the same. A pinch
// zoom shrinks the visual viewport by its scale and an on-screen keyboard by its own
// height: the height it leaves is the viewport's at a scale of 1, so a zoom magnifies
// the page and leaves its layout as it was. The canvas's new size, if any, places the
// field (page_canvas.js).
function followVisualViewport(state) {
  const viewport = window.visualViewport;
  if (!viewport) return;
  state.visibleHeight = viewport.height * viewport.scale;
  const follow = () => {
    const height = viewport.height * viewport.scale;
    if (height === state.visibleHeight) return;
    state.visibleHeight = height;
    document.documentElement.style.setProperty('--visible-height', `${height}px`);
  };
  viewport.addEventListener('resize', follow);
  viewport.addEventListener('scroll', follow);
}
