// The page's building plan: a view over the program with the plan command's fields, its
// refusals in its own words, the map of the pages, and the plan printed by the browser,
// one sheet to a page at full size, or its files downloaded. Every rule (the reading of
// the fields, the tiling, the figures, the sheets) is the plan command's own, in
// plan.wasm; this script only shows what plan_for_page and plan_map_for_page answer, with
// the build kit as plan_kit.js writes it, the files as plan_files.js makes them and the
// printed sheets as plan_print.js builds them when printing. Loaded by the page
// (page_plan.js) when the view first opens; it keeps what it holds in the page's one
// state, as state.plan.view, and what it declares is its own (one block).
'use strict';
{
  // The fields in the order plan_for_page takes them.
  const FIELDS = ['width', 'unit', 'paper', 'hem', 'overlap', 'stock', 'ferrule',
    'cloth-width', 'knot'];
  const DEFAULTS = { width: '', unit: 'cm', paper: 'a4', hem: '', overlap: '', stock: '',
    ferrule: '', 'cloth-width': '', knot: '' };
  // The longest field the view hands the plan's module: far longer than any width or
  // length, and short enough for the module's stack, on which each field is copied.
  const LONGEST_FIELD = 100;
  // How long after the last edit the address follows the fields: a browser allows only
  // so many changes of it (Chromium 200 in 10 s), and the last one must land.
  const ADDRESS_DELAY_MS = 300;
  const VIEW = `
<div class="plan-screen">
  <h1>Building plan</h1>
  <form id="plan-form" autocomplete="off">
    <label>Width <input name="width" inputmode="decimal" required></label>
    <label>Unit <input name="unit" list="plan-units" autocapitalize="off"></label>
    <label>Paper <input name="paper" list="plan-papers" autocapitalize="off"></label>
    <label>Hem <input name="hem" placeholder="default" autocapitalize="off"></label>
    <label>Overlap <input name="overlap" placeholder="default" autocapitalize="off"></label>
    <label>Stock <input name="stock" placeholder="default" autocapitalize="off"></label>
    <label>Ferrule <input name="ferrule" placeholder="default" autocapitalize="off"></label>
    <label>Cloth width <input name="cloth-width" placeholder="default" autocapitalize="off"></label>
    <label>Knot <input name="knot" placeholder="default" autocapitalize="off"></label>
    <datalist id="plan-units"></datalist><datalist id="plan-papers"></datalist>
  </form>
  <p id="plan-message" role="status"></p>
  <p id="plan-note">Print at 100 % (actual size) with "fit to page" off, then measure the
    100 mm bar at the foot of a page before you cut.</p>
  <div class="plan-buttons">
    <button type="button" id="plan-print" disabled>Print</button>
    <button type="button" id="plan-close">Back to the program</button>
  </div>
  <div id="plan-files"></div>
  <div id="plan-map"></div>
  <div id="plan-kit"></div>
</div>
<div id="plan-sheets"></div>
<style id="plan-page-size"></style>`;

  // The view's elements, put in the page, and what it holds: the plan's module once made
  // (`loaded` settles then), the answer shown, the address's coming change, the fields as
  // they stand (by name and in plan_for_page's order, for the files).
  function makeView(state) {
    const section = document.createElement('section');
    section.id = 'plan';
    section.setAttribute('aria-label', 'Building plan');
    section.innerHTML = VIEW;
    const find = selector => section.querySelector(selector);
    const view = {
      section, form: find('#plan-form'), message: find('#plan-message'), map: find('#plan-map'),
      kit: find('#plan-kit'),
      sheets: find('#plan-sheets'), pageSize: find('#plan-page-size'),
      printButton: find('#plan-print'),
      module: null, answer: null, loaded: null, addressTimer: 0,
      // The fields (as JSON) of the answer shown, of its map and kit, and of its sheets.
      shownFor: null, shownList: null, drawnFor: null, sheetsFor: null,
      ask: (name, list) => moduleAnswer(view, name, list),
      values: () => {
        const values = fields(view);
        return { fields: values, list: FIELDS.map(name => values[name]) };
      },
    };
    window.planFiles.make(view);
    listen(state, view);
    document.body.appendChild(section);
    view.loaded = startModule(state.plan.compiled).then(module => takeModule(view, module));
    return view;
  }

  // The plan's module made from the one page_plan.js compiled, or by its own loading.
  function startModule(compiled) {
    return compiled.then(wasm => (wasm ? createPlan({
      instantiateWasm: (imports, done) => {
        WebAssembly.instantiate(wasm, imports).then(instance => done(instance, wasm));
        return {};
      },
    }) : createPlan()));
  }

  function takeModule(view, module) {
    view.module = module;
    const choices = JSON.parse(module.ccall('plan_choices_for_page', 'string', [], []));
    const fill = (list, names) => {
      view.section.querySelector(list).innerHTML =
        names.map(name => `<option value="${name}">`).join('');
    };
    fill('#plan-units', choices.units);
    fill('#plan-papers', choices.papers);
    fill('#plan-sheet-names', choices.sheets);
  }

  const isOpen = () => document.documentElement.classList.contains('plan');

  // Esc, Back and the view's own button close it; Forward to its address opens it again.
  function listen(state, view) {
    view.form.addEventListener('input', () => { if (view.module) update(view); });
    view.form.addEventListener('submit', event => event.preventDefault());
    view.printButton.addEventListener('click', () => print(view));
    // Printed by the browser's own command, the view prints its sheets all the same.
    addEventListener('beforeprint', () => {
      if (isOpen() && view.module) window.planPrint.build(view);
    });
    view.section.querySelector('#plan-close').addEventListener('click', () => close(view));
    addEventListener('keydown', event => {
      if (event.key !== 'Escape' || !isOpen() || event.defaultPrevented) return;
      event.preventDefault();
      close(view);
    });
    addEventListener('popstate', () => {
      const address = new URLSearchParams(location.search);
      if (history.state?.planView) window.openPlanView(state, Object.fromEntries(address));
      else if (isOpen()) hide(view);
    });
  }

  function fields(view) {
    const values = {};
    for (const name of FIELDS) values[name] = view.form.elements[name].value.trim();
    return values;
  }

  // The page's address with this query, its path as it stands (even //).
  function addressWith(query) {
    const address = new URL(location.href);
    address.search = query;
    address.hash = '';
    return address.href;
  }

  // The address of the view as its fields stand: ?plan&width=30&unit=cm&paper=a4. A field
  // is left out only when it is empty and so is its default, so that the address opens
  // the view with the same fields (an empty unit as unit=).
  function planAddress(values) {
    return addressWith(['plan'].concat(FIELDS
      .filter(name => values[name] !== '' || DEFAULTS[name] !== '')
      .map(name => `${name}=${encodeURIComponent(values[name])}`)).join('&'));
  }

  function keepAddressSoon(view, values) {
    clearTimeout(view.addressTimer);
    view.addressTimer = setTimeout(() => {
      history.replaceState(history.state, '', planAddress(values));
    }, ADDRESS_DELAY_MS);
  }

  // What the view says of an answer: the refusal, or the pages.
  function summary(answer) {
    if ('refusal' in answer) return answer.refusal;
    return `${answer.pages} pages of ${answer.paper} ${answer.orientation}: a cover and ` +
      `${answer.tile_count} to join`;
  }

  // The answer shown: its summary at once, the map and the kit after it (drawMap). The
  // sheets of an earlier answer are dropped, so that what is printed is the plan shown.
  function show(view, answer, list) {
    view.answer = answer;
    view.shownList = list;
    const refused = 'refusal' in answer;
    view.message.textContent = summary(answer);
    view.message.className = refused ? 'refused' : '';
    view.printButton.disabled = refused;
    window.planFiles.show(view, !refused || answer.files === true);
    window.planPrint.drop(view);
    if (refused) {
      view.map.textContent = '';
      view.kit.textContent = '';
      view.drawnFor = view.shownFor;
      return;
    }
    view.map.setAttribute('aria-busy', 'true');
    view.kit.setAttribute('aria-busy', 'true');
    // The view's first map is drawn with its summary, any later one after its frame.
    if (view.drawnFor === null) drawMap(view);
    else afterFrame(() => drawMap(view));
  }

  // Calls `then` once the next frame is on the screen.
  const afterFrame = then => requestAnimationFrame(() => setTimeout(then, 0));

  // The map of the answer shown, and the kit once the map's frame is on the screen; of
  // edits made before a map is drawn, only the last is.
  function drawMap(view) {
    if (view.drawnFor === view.shownFor) return;
    view.drawnFor = view.shownFor;
    const drawn = moduleAnswer(view, 'plan_map_for_page', view.shownList);
    if ('refusal' in drawn) {
      view.message.textContent = drawn.refusal;
      view.message.className = 'refused';
    }
    view.map.innerHTML = drawn.map ?? '';
    view.map.removeAttribute('aria-busy');
    const shownFor = view.shownFor;
    afterFrame(() => {
      if (view.shownFor !== shownFor) return; // another answer's kit, or none, is shown
      view.kit.innerHTML = drawn.kit ? window.planKitHtml(drawn.kit) : '';
      view.kit.removeAttribute('aria-busy');
    });
  }

  // A function of the plan's module on the fields, its JSON answer read. A failure of
  // the module (which would leave it unusable) is its refusal, never an earlier plan.
  function moduleAnswer(view, name, list) {
    try {
      return JSON.parse(view.module.ccall(name, 'string', list.map(() => 'string'), list));
    } catch (failure) {
      return { refusal: `The building plan failed (${failure.message}): reload the page.` };
    }
  }

  // The plan of these fields, or why there is none.
  function answerFor(view, values, list) {
    const long = FIELDS.find(name => values[name].length > LONGEST_FIELD);
    if (long) {
      return { refusal: `The ${long} is too long: a field of the building plan holds at ` +
        `most ${LONGEST_FIELD} characters.` };
    }
    if (values.width === '') return { refusal: 'Type the width of the kite.' };
    return moduleAnswer(view, 'plan_for_page', list);
  }

  // The view for its fields as they stand; nothing is made again for the fields shown.
  function update(view) {
    const values = fields(view);
    keepAddressSoon(view, values);
    const key = JSON.stringify(values);
    if (key === view.shownFor) return;
    view.shownFor = key;
    const list = FIELDS.map(name => values[name]);
    show(view, answerFor(view, values, list), list);
  }

  function print(view) {
    window.planPrint.build(view);
    view.message.textContent = 'Print at 100 % with "fit to page" off.';
    setTimeout(() => window.print(), 0);
  }

  // Closed by Back when opening it made the history entry (as it does), else in place.
  function close(view) {
    if (history.state?.planView) history.back();
    else hide(view);
  }

  function hide(view) {
    clearTimeout(view.addressTimer);
    document.documentElement.classList.remove('plan');
    for (const part of document.body.children) part.inert = false;
    document.activeElement?.blur();
    history.replaceState(null, '', addressWith(''));
  }

  // The view as a modal one: the page behind it takes neither focus nor clicks, and its
  // own history entry, over the program's address, is what Back closes.
  function showModal(view) {
    document.documentElement.classList.add('plan');
    for (const part of document.body.children) part.inert = part !== view.section;
    if (history.state?.planView) return;
    history.replaceState(null, '', addressWith(''));
    history.pushState({ planView: true }, '', planAddress(fields(view)));
  }

  function sayNotLoaded(view) {
    view.message.textContent = location.protocol === 'file:' ?
      'Opened from the disk, the page cannot load the building plan\'s own program ' +
      'file (plan.wasm). Serve the folder (for example with python3 -m http.server) and ' +
      'open it from there, or use the tessary-kite-plan command.' :
      'The building plan could not be loaded: check the connection and open it again.';
  }

  // Opens the view with these values (the address's, or the defaults); made on its first
  // opening.
  window.openPlanView = (state, values) => {
    if (!state.plan.view) state.plan.view = makeView(state);
    const view = state.plan.view;
    for (const name of FIELDS) view.form.elements[name].value = values[name] ?? DEFAULTS[name];
    showModal(view);
    return view.loaded.then(() => {
      update(view);
      view.form.elements.width.focus();
    }, () => sayNotLoaded(view));
  };
}
