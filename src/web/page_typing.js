// Typing on a touch screen: one field, invisible over the prompt's row (page_canvas.js
// places it), takes what the on-screen keyboard types; it is focused by a tap on the
// picture, as phones open a keyboard only then. Its text is read and emptied at once,
// character by character, as typed characters.

function openKeyboard(state) {
  state.el.field.focus({ preventScroll: true });
}

function typeOnScreen(state, text) {
  const typing = state.typing;
  for (const character of text.replace(/\r\n/g, '\n')) {
    const lineBreak = character === '\n' || character === '\r';
    if (lineBreak && typing.enterGiven) typing.enterGiven = false;
    else if (lineBreak) handPress(state, pressNamed('Enter'));
    else handPress(state, { code: '', key: onScreenCharacter(state, character), modifiers: 0, repeat: false });
  }
}

// Text can come as `input` with no `beforeinput` before it: what the field holds is read.
function readField(state) {
  const field = state.el.field;
  const text = field.value;
  field.value = '';
  typeOnScreen(state, text);
}

// A composition is handed on as it grows, and shrinking takes back with Backspace, so
// that a letter counts at once; the field is emptied when the composition ends.
function followComposition(state) {
  const typing = state.typing;
  const now = Array.from(state.el.field.value);
  let same = 0;
  while (same < now.length && same < typing.composed.length && now[same] === typing.composed[same])
    same += 1;
  for (let i = same; i < typing.composed.length; i += 1) handPress(state, pressNamed('Backspace'));
  typeOnScreen(state, now.slice(same).join(''));
  typing.composed = now;
}

// Line breaks and deleting, before they reach the field.
function beforeFieldInput(state, event) {
  const type = event.inputType;
  if (state.typing.composing || event.isComposing) return;
  if (type === 'insertLineBreak' || type === 'insertParagraph') {
    if (!event.cancelable) return; // the line break reaches the field, and is read there
    event.preventDefault();
    typeOnScreen(state, '\n');
  } else if (type.startsWith('delete')) {
    if (event.cancelable) event.preventDefault();
    handPress(state, pressNamed(type.endsWith('Forward') ? 'Delete' : 'Backspace'));
  }
}

function listenToField(state) {
  const field = state.el.field, typing = state.typing;
  field.addEventListener('beforeinput', event => beforeFieldInput(state, event));
  field.addEventListener('input', event => {
    if (typing.composing || event.isComposing) followComposition(state);
    else readField(state);
  });
  field.addEventListener('compositionstart', () => {
    readField(state);
    typing.composing = true;
    typing.composed = [];
  });
  field.addEventListener('compositionend', () => {
    followComposition(state);
    typing.composing = false;
    typing.composed = [];
    field.value = '';
  });
  field.addEventListener('keyup', event => { if (event.key === 'Enter') typing.enterGiven = false; });
}
