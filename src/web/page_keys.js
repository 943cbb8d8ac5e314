// The keys: a press is { code, key, modifiers, repeat }, as a keydown gives it (or an
// on-screen keyboard, a touch control), handed to the program, which queues its PC key
// (web_keyboard.cpp), or kept until the program has started.

// Keys that an on-screen keyboard sends by name, without a code.
const ON_SCREEN_NAMES = ['Enter', 'Backspace', 'Delete', 'Tab', 'Escape', 'ArrowLeft',
  'ArrowRight', 'Home', 'End'];
const pressNamed = (code, key = code) => ({ code, key, modifiers: 0, repeat: false });

// The keydowns of an on-screen keyboard's composing (keyCode 229) are not keys.
const isKeyPress = event => event.keyCode !== 229 && event.key !== 'Unidentified';

// The modifier bits of a press, as the host reads them (web_keys.h).
function modifiers(event) {
  return (event.shiftKey ? HOST.SHIFT : 0) | (event.ctrlKey ? HOST.CTRL : 0) |
    (event.altKey ? HOST.ALT : 0) | (event.getModifierState('AltGraph') ? HOST.ALT_GRAPH : 0) |
    (event.getModifierState('NumLock') ? HOST.NUM_LOCK : 0);
}

// The press a keydown gives. One without a code comes from an on-screen keyboard.
function pressOfKeydown(state, event) {
  const press = { code: event.code, key: event.key, modifiers: modifiers(event), repeat: event.repeat };
  state.typing.enterGiven = event.code === '' && event.key === 'Enter';
  if (event.code !== '') return press;
  if (ON_SCREEN_NAMES.includes(event.key)) press.code = event.key;
  else press.key = onScreenCharacter(state, event.key);
  return press;
}

// A decimal keypad whose locale writes a comma has no point: its comma is the point.
function onScreenCharacter(state, character) {
  const typing = state.typing;
  if (character !== ',' || state.el.field.inputMode !== 'decimal') return character;
  if (typing.commaLocale === null) typing.commaLocale = new Intl.NumberFormat().format(1.5) === '1,5';
  return typing.commaLocale ? '.' : character;
}

function toggleFullScreen(state) {
  if (document.fullscreenElement) {
    document.exitFullscreen();
    return;
  }
  // Keyboard lock, where there is one, gives the page Ctrl+T, Ctrl+W and Ctrl+N too.
  state.el.screen.requestFullscreen()
    .then(() => navigator.keyboard && navigator.keyboard.lock())
    .catch(() => {});
}

// Hands a press to the program, and wakes its wait when it queued a key.
function giveKey(state, press) {
  const program = state.program;
  if (!state.ready) return;
  const fields = program._web_key_fields();
  program.stringToUTF8(press.code, fields, HOST.KEY_FIELD_SIZE);
  program.stringToUTF8(press.key, fields + HOST.KEY_FIELD_SIZE, HOST.KEY_FIELD_SIZE);
  const use = program._web_key_down(press.modifiers);
  if (use === HOST.KEY_FULL_SCREEN) {
    if (!press.repeat) toggleFullScreen(state);
  } else if (use === HOST.KEY_QUEUED && state.wakeWait) {
    const wake = state.wakeWait;
    state.wakeWait = null;
    wake();
  }
}

// Hands a press to the program, or keeps it until the program has started; then the
// sound is made, once, after the key's picture.
function handPress(state, press) {
  if (!state.program) return;
  if (state.ready) giveKey(state, press);
  else state.pendingKeys.push(press);
  soundAfterKey(state);
}

// The keyboard's keys go to the program, but while the building plan's view is open,
// while the bar has the focus (page_bar.js) and when they copy the results' text
// selected (page_reader.js).
function listenForKeys(state) {
  addEventListener('keydown', event => {
    if (document.documentElement.classList.contains('plan') || takeBarKey(state, event) ||
        copiesResults(state, event)) return;
    if (!state.program || event.isComposing || !isKeyPress(event)) return;
    event.preventDefault(); // neither scrolling nor the browser's F-keys
    handPress(state, pressOfKeydown(state, event));
  });
}
