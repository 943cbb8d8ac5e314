// The building plan: its view, its module and its style are loaded only when it is first
// opened, from the bar or by the address ?plan&width=30&unit=cm&paper=a4 (plan_view.js).
// From the bar its width is the last one the program accepted, as the host handed it; at
// the diagram the bar offers the plan of the kite just drawn, naming its width.

function loadScript(src) {
  return new Promise((done, failed) => document.head.appendChild(Object.assign(
    document.createElement('script'), { src, onload: done, onerror: failed })));
}

// A view that could not be loaded (no network before the page was kept offline) says why
// (page_loading.js) until the next key or tap, and is tried again when it is opened again.
function sayPlanNotLoaded(state, text) {
  const message = state.el.message;
  state.plan.loading = null;
  message.textContent = text;
  message.className = 'plan-failed';
  message.hidden = false;
  const hide = () => { if (message.className === 'plan-failed') message.hidden = true; };
  addEventListener('keydown', hide, { once: true, capture: true });
  addEventListener('pointerdown', hide, { once: true, capture: true });
}

function openPlan(state, values) {
  if (!state.plan.loading) {
    document.head.appendChild(Object.assign(document.createElement('link'),
      { rel: 'stylesheet', href: 'plan_view.css' }));
    state.plan.loading = Promise.all(
      ['plan.js', 'plan_kit.js', 'plan_files.js', 'plan_print.js', 'plan_view.js'].map(loadScript));
    // The plan's module compiled while its scripts load, not after them; where it cannot
    // be (from the disk, a wrong type), the module's own loading says why (plan_view.js).
    state.plan.compiled = WebAssembly.compileStreaming(fetch('plan.wasm')).catch(() => null);
  }
  return state.plan.loading.then(() => window.openPlanView(state, values),
    failed => whyScriptFailed(failed.target.getAttribute('src'))
      .then(text => sayPlanNotLoaded(state, text)));
}

// A single-precision number as the shortest decimal that reads back as the same number.
function singleText(value) {
  for (let digits = 1; digits < 9; digits += 1) {
    const text = String(Number(value.toPrecision(digits)));
    if (Math.fround(Number(text)) === value) return text;
  }
  return String(value);
}

// At the diagram, the control for the plan of the width just accepted; hidden at every
// other wait, where the picture is not of that kite.
function showPlanControl(state) {
  const { planKite } = state.el;
  const shown = state.shownWait === 'anykey' && state.acceptedWidth !== null;
  if (shown) planKite.textContent = `Building plan for ${singleText(state.acceptedWidth)}`;
  planKite.hidden = !shown;
}

function listenForPlan(state) {
  const openAccepted = event => {
    event.currentTarget.blur();
    const width = state.acceptedWidth;
    openPlan(state, { width: width === null ? '' : singleText(width) });
  };
  state.el.openPlan.addEventListener('click', openAccepted);
  state.el.planKite.addEventListener('click', openAccepted);
  const address = new URLSearchParams(location.search);
  if (address.has('plan')) openPlan(state, Object.fromEntries(address));
}
