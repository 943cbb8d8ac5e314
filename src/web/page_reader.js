// The reader text: the text layer's rows, as the host hands them at each wait, kept as
// text in the page for screen readers and announced politely; the picture's label and the
// document's title name the screen and what it waits for. The same rows are the results
// that the screen shows under the picture where it has room (a phone in portrait), to
// read and copy (page.css lays them out), with a Share control for the plan of the kite
// on the screen.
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
  keepRowsInView(state);
  offerShare(state);
}

// Where the results scroll, the prompt and what is typed stay in view at the width
// prompt (the title's last rows, under its notes); any other screen is read from its top.
// The same holds when their room changes during a wait (an on-screen keyboard opening).
function keepRowsInView(state) {
  const rows = state.el.rows;
  rows.scrollTop = state.shownWait === 'input' ? rows.scrollHeight : 0;
  if (state.rowsWatched) return;
  state.rowsWatched = true;
  new ResizeObserver(() => keepRowsInView(state)).observe(rows);
}

// A row of single capitals alone names points of the picture (the diagram's A, D B E, C):
// read, but not shown among the results, where only the picture shows where they are.
const POINT_NAMES = /^[A-Z](\s+[A-Z])*$/;

// The rows, each ended by a line break; box drawing and block characters are the
// banner's and the boxes' lines: not read.
function showRows(state, rows) {
  const box = state.el.rows;
  const lines = rows.split('\n');
  while (box.children.length < lines.length - 1) box.append(document.createElement('div'));
  for (let i = 0; i < box.children.length; i += 1) {
    const row = box.children[i];
    const text = (lines[i] || '').replace(/[\u2500-\u259f]/g, ' ').trim();
    if (row.textContent !== text) row.textContent = text;
    row.className = POINT_NAMES.test(text) ? 'points' : '';
  }
}

// Ctrl+C (or Ctrl+Insert, or Cmd+C) with text of the results selected copies it, as in
// any page, rather than being the program's key (Ctrl+C is its Break).
function copiesResults(state, event) {
  const copy = (event.ctrlKey || event.metaKey) && !event.altKey &&
    (event.code === 'KeyC' || event.code === 'Insert');
  const selected = getSelection();
  return copy && !selected.isCollapsed && state.el.rows.contains(selected.anchorNode);
}

// At the diagram and the bridle screen, where the figures are of the width just accepted,
// Share hands the browser's share sheet the link of the plan view for that width (in the
// view's own unit, cm, as the program takes a bare number). Hidden where the browser has
// no share sheet, in the single file (which has no plan view), and at every other screen.
function offerShare(state) {
  const { share, shareSaid } = state.el;
  const width = state.acceptedWidth;
  share.hidden = !navigator.share || isSingleFile() || width === null ||
    !['anykey', 'choice'].includes(state.shownWait);
  shareSaid.textContent = '';
  if (share.hidden) return;
  const url = new URL(`?plan&width=${singleText(width)}&unit=cm`, location.href).href;
  share.onclick = () => {
    share.blur(); // the keys stay the program's, as after the bar's plan controls
    shareLink(state, url, singleText(width));
  };
}

// A share the user cancels says nothing; any other failure says why.
function shareLink(state, url, width) {
  navigator.share({ title: `Tessary Kite: the building plan for ${width}`, url })
    .catch(failure => {
      if (failure.name !== 'AbortError') {
        state.el.shareSaid.textContent = `The link could not be shared: ${failure.message}`;
      }
    });
}
