// The reader text: the text layer's rows, as the host hands them at each wait, kept as
// text in the page for screen readers and announced politely; the picture's label and the
// document's title name the screen and what it waits for.
const SCREENS = {
  input: ['width', 'the title screen asks the width of the kite: type it and press Enter'],
  anykey: ['diagram', 'the dimension diagram with every length: any key goes on'],
  choice: ['bridle', 'the bridle screen: R starts again, E ends'],
  report: ['report', 'a report: any key ends the program'],
  end: ['ended', 'the program has ended'],
};

function describeScreen(state) {
  const [name, label] = SCREENS[state.shownWait] || SCREENS.input;
  document.title = `Tessary Kite: ${name}`;
  state.el.canvas.setAttribute('aria-label', `Tessary Kite: ${label}`);
}

// The rows, each ended by a line break; box drawing and block characters are the
// banner's and the boxes' lines: not read.
function showRows(state, rows) {
  const box = state.el.rows;
  const lines = rows.split('\n');
  while (box.children.length < lines.length - 1) box.append(document.createElement('div'));
  for (let i = 0; i < box.children.length; i += 1) {
    const text = (lines[i] || '').replace(/[\u2500-\u259f]/g, ' ').trim();
    if (box.children[i].textContent !== text) box.children[i].textContent = text;
  }
}
