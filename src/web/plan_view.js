// The page's building plan: a view over the program with the plan command's fields, its
// refusals in its own words, the map of the pages, and the plan printed by the browser,
// one sheet to a page at full size, or its one-sheet SVG downloaded. Every rule (the
// reading of the fields, the tiling, the figures, the sheets) is the plan command's own,
// in plan.wasm; this script only shows what plan_for_page answers.
'use strict';
window.openPlanView = (() => {
  const FIELDS = ['width', 'unit', 'paper', 'hem', 'overlap'];
  const DEFAULTS = { width: '', unit: 'cm', paper: 'a4', hem: '', overlap: '' };
  const view = document.createElement('section');
  view.id = 'plan';
  view.setAttribute('aria-label', 'Building plan');
  view.innerHTML = `
<div class="plan-screen">
  <h1>Building plan</h1>
  <form id="plan-form" autocomplete="off">
    <label>Width <input name="width" inputmode="decimal" required></label>
    <label>Unit <input name="unit" list="plan-units" autocapitalize="off"></label>
    <label>Paper <input name="paper" list="plan-papers" autocapitalize="off"></label>
    <label>Hem <input name="hem" placeholder="default" autocapitalize="off"></label>
    <label>Overlap <input name="overlap" placeholder="default" autocapitalize="off"></label>
    <datalist id="plan-units"></datalist><datalist id="plan-papers"></datalist>
  </form>
  <p id="plan-message" role="status"></p>
  <p id="plan-note">Print at 100 % (actual size) with "fit to page" off, then measure the
    100 mm bar at the foot of a page before you cut.</p>
  <div class="plan-buttons">
    <button type="button" id="plan-print" disabled>Print</button>
    <button type="button" id="plan-download" disabled>Download SVG</button>
    <button type="button" id="plan-close">Back to the program</button>
  </div>
  <div id="plan-map"></div>
</div>
<div id="plan-sheets"></div>
<style id="plan-page-size"></style>`;
  const form = view.querySelector('#plan-form');
  const message = view.querySelector('#plan-message');
  const map = view.querySelector('#plan-map');
  const sheets = view.querySelector('#plan-sheets');
  const pageSize = view.querySelector('#plan-page-size');
  const printButton = view.querySelector('#plan-print');
  const downloadButton = view.querySelector('#plan-download');
  const state = { ready: false, answer: null, shown: 0 };
  window.kitePlan = state;
  let module = null;

  function fill(list, names) {
    view.querySelector(list).innerHTML = names.map(name => `<option value="${name}">`).join('');
  }

  function fields() {
    const values = {};
    for (const name of FIELDS) values[name] = form.elements[name].value.trim();
    return values;
  }

  // The address of the view as its fields stand: ?plan&width=30&unit=cm&paper=a4.
  function keepAddress(values) {
    const query = ['plan'].concat(FIELDS.filter(name => values[name] !== '')
      .map(name => `${name}=${encodeURIComponent(values[name])}`)).join('&');
    history.replaceState(null, '', `${location.pathname}?${query}`);
  }

  function sheet(html, answer) {
    return `<div class="plan-sheet" style="width:${answer.width}mm;height:${answer.height}mm">${html}</div>`;
  }

  function show(answer) {
    state.answer = answer;
    const refused = 'refusal' in answer;
    message.textContent = refused ? answer.refusal
      : `${answer.pages} pages of ${answer.paper} ${answer.orientation}: a cover and ` +
        `${answer.tiles.length} to join`;
    message.className = refused ? 'refused' : '';
    printButton.disabled = downloadButton.disabled = refused;
    map.innerHTML = refused ? '' : answer.cover.match(/<svg[\s\S]*<\/svg>/)[0];
    sheets.innerHTML = refused ? '' : sheet(`<div class="plan-cover">${answer.cover}</div>`, answer) +
      answer.tiles.map(tile => sheet(tile.replace(/^<\?xml[^>]*>\n/, ''), answer)).join('');
    pageSize.textContent = refused ? ''
      : `@page { size: ${answer.width}mm ${answer.height}mm; margin: 0; }`;
    state.shown += 1;
  }

  function update() {
    const values = fields();
    keepAddress(values);
    if (values.width === '') {
      show({ refusal: 'Type the width of the kite.' });
      return;
    }
    show(JSON.parse(module.ccall('plan_for_page', 'string',
      ['string', 'string', 'string', 'string', 'string'], FIELDS.map(name => values[name]))));
  }

  function download() {
    const blob = new Blob([state.answer.svg], { type: 'image/svg+xml' });
    const link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    const values = fields();
    link.download = `tessary-kite-${values.width}${values.unit}.svg`.replace(/[^\w.-]+/g, '_');
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
  }

  function print() {
    message.textContent = 'Print at 100 % with "fit to page" off.';
    setTimeout(() => window.print(), 0);
  }

  function close() {
    document.documentElement.classList.remove('plan');
    history.replaceState(null, '', location.pathname);
  }

  form.addEventListener('input', () => { if (module) update(); });
  form.addEventListener('submit', event => event.preventDefault());
  printButton.addEventListener('click', print);
  downloadButton.addEventListener('click', download);
  view.querySelector('#plan-close').addEventListener('click', close);
  document.body.appendChild(view);

  const loaded = createPlan().then(made => {
    module = made;
    const choices = JSON.parse(module.ccall('plan_choices_for_page', 'string', [], []));
    fill('#plan-units', choices.units);
    fill('#plan-papers', choices.papers);
  });

  // Opens the view with these values (the address's, or the defaults).
  return values => {
    document.documentElement.classList.add('plan');
    for (const name of FIELDS) form.elements[name].value = values[name] ?? DEFAULTS[name];
    return loaded.then(() => {
      update();
      state.ready = true;
      form.elements.width.focus();
    }, () => {
      message.textContent = location.protocol === 'file:' ?
        'Opened from the disk, the page cannot load the building plan\'s own program ' +
        'file (plan.wasm). Serve the folder (for example with python3 -m http.server) and ' +
        'open it from there, or use the tessary-kite-plan command.' :
        'The building plan could not be loaded: check the connection and open it again.';
    });
  };
})();
