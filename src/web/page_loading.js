// Loading the program. The loading line shows (page.css) when it takes a while, until the
// program's first wait; in its place a message says why the program cannot run.
const CANNOT = {
  noWebAssembly: 'Tessary Kite cannot run in this browser: it has no WebAssembly, or ' +
    'WebAssembly is turned off. Open the page in a current Firefox, Chrome, Edge or Safari.',
  fromDisk: 'Opened from the disk, this page cannot load its program file: browsers do ' +
    'not let a page from the disk fetch one. Open tessary-kite.html, beside it in the ' +
    'same folder, which holds the whole program; or serve the folder (for example with ' +
    'python3 -m http.server in it) and open http://localhost:8000/.',
  noKiteJs: 'Tessary Kite cannot start: its page is incomplete (the program\'s code in ' +
    'it did not run). Copy the whole folder to the server again.',
  missing: 'Tessary Kite cannot start: its program file, kite.wasm, is missing from the ' +
    'site (the server answered 404, not found). Copy the whole folder to the server again.',
  refused: status => `Tessary Kite cannot start: the server refused its program file, ` +
    `kite.wasm (it answered ${status}). Load the page again later.`,
  unreachable: 'Tessary Kite cannot start: its program file, kite.wasm, could not be ' +
    'fetched. Check the connection and load the page again.',
  damaged: 'Tessary Kite cannot start: its program file, kite.wasm, is damaged (it may ' +
    'have been cut short when it was copied). Copy it to the server again.',
  mismatched: 'Tessary Kite cannot start: its page and its program file, kite.wasm, are ' +
    'not from the same build. Copy the whole folder to the server again.',
  policy: 'Tessary Kite cannot start: the site\'s Content-Security-Policy does not let ' +
    'its program file, kite.wasm, be compiled. Have the server send a policy that allows ' +
    'it: script-src \'self\' \'wasm-unsafe-eval\'.',
  unknown: 'Tessary Kite cannot start here. Load the page again.',
};

// Why a script of the site (the building plan's) could not be loaded: the single file
// holds none of them; else what the server answers for it.
const SCRIPT_FAILED = {
  singleFile: 'The building plan is not in this single file, tessary-kite.html: it needs ' +
    'the files of the site beside it. Open the site\'s index.html, or copy the whole folder.',
  missing: name => `The building plan could not be loaded: ${name} is missing from the ` +
    'site (the server answered 404, not found). Copy the whole folder to the server again.',
  refused: (name, status) => `The building plan could not be loaded: the server refused ` +
    `${name} (it answered ${status}). Open it again later.`,
  wrongType: (name, type) => `The building plan could not be loaded: the server sends ` +
    `${name} as ${type || 'no type'}, which the browser does not run as a script. Have it ` +
    'sent as text/javascript.',
  unreachable: 'The building plan could not be loaded: check the connection and open it again.',
};

// Whether this page is the single file (web_inline.py), which holds its program and has
// no building plan.
const isSingleFile = () => document.getElementById('kite-wasm') !== null;

function whyScriptFailed(name) {
  if (isSingleFile()) return Promise.resolve(SCRIPT_FAILED.singleFile);
  return fetch(name, { cache: 'no-store' }).then(response => {
    const type = (response.headers.get('Content-Type') || '').split(';')[0].trim();
    if (response.status === 404) return SCRIPT_FAILED.missing(name);
    if (!response.ok) return SCRIPT_FAILED.refused(name, response.status);
    if (!/^(text|application)\/(javascript|ecmascript)$/i.test(type))
      return SCRIPT_FAILED.wrongType(name, type);
    return SCRIPT_FAILED.unreachable;
  }, () => SCRIPT_FAILED.unreachable);
}

// Whether the page's Content-Security-Policy refused to compile WebAssembly: the browser
// reports it as a violation and in the compiler's error.
let wasmRefusedByPolicy = false;
addEventListener('securitypolicyviolation', event => {
  if (/eval/.test(event.blockedURI)) wasmRefusedByPolicy = true;
});
function refusedByPolicy(failure) {
  return wasmRefusedByPolicy || /Content.Security.Policy|CSP|wasm-eval|unsafe-eval/
    .test(String(failure && failure.message));
}

// The message in place of the loading line; the single file, where it is named, is a
// link to it.
function showMessage(state, text) {
  const message = state.el.message;
  const [before, after] = text.split('tessary-kite.html');
  message.textContent = before;
  if (after !== undefined) {
    const link = document.createElement('a');
    link.href = 'tessary-kite.html';
    link.textContent = 'tessary-kite.html';
    message.append(link, after);
  }
  message.className = 'cannot-run';
  message.hidden = false;
}

// Why the program cannot run in this browser or from here; '' when it can.
function cannotRun() {
  if (typeof WebAssembly !== 'object' || typeof WebAssembly.compile !== 'function')
    return CANNOT.noWebAssembly;
  if (!isSingleFile() && location.protocol === 'file:')
    return CANNOT.fromDisk;
  return '';
}

// Compiles kite.wasm as it arrives; a server that sends it with another type than
// application/wasm (as simple servers do) has it compiled from its bytes instead.
function compileResponse(response) {
  if (!response.ok)
    throw { say: response.status === 404 ? CANNOT.missing : CANNOT.refused(response.status) };
  if (typeof WebAssembly.compileStreaming !== 'function')
    return response.arrayBuffer().then(bytes => WebAssembly.compile(bytes));
  const copy = response.clone();
  return WebAssembly.compileStreaming(response).catch(failure => {
    if (!(failure instanceof TypeError)) throw failure;
    return copy.arrayBuffer().then(bytes => WebAssembly.compile(bytes));
  });
}

// The compiled program: from the single file's own copy (tessary-kite.html, in base64),
// or fetched. Fails with the page's words for what went wrong.
function loadProgram() {
  const inside = document.getElementById('kite-wasm');
  const compiling = inside ?
    WebAssembly.compile(Uint8Array.from(atob(inside.textContent), c => c.charCodeAt(0))) :
    fetch('kite.wasm').then(compileResponse);
  return compiling.catch(failure => {
    if (failure.say) throw failure;
    if (refusedByPolicy(failure)) throw { say: CANNOT.policy };
    throw { say: failure instanceof WebAssembly.CompileError ? CANNOT.damaged :
      failure instanceof TypeError ? CANNOT.unreachable : CANNOT.unknown };
  });
}

// The service worker keeps the site for use offline; registered once the program runs,
// so that it takes nothing from the first frame. A page from the disk has none, and one
// whose browser keeps it from storing anything (navigator.serviceWorker throws, as with
// cookies blocked) runs without.
function registerServiceWorker() {
  if (!/^https?:$/.test(location.protocol)) return;
  try {
    navigator.serviceWorker.register('sw.js').catch(() => {});
  } catch (failure) {
    // no service worker: the page runs, only not offline
  }
}

// The program's compiling starts at once, while the browser reads kite.js, which comes
// after the page's script; the run starts once the page's scripts have all run.
function loadAndStart(state) {
  const cannot = cannotRun();
  if (cannot) {
    showMessage(state, cannot);
    return;
  }
  state.compiled = loadProgram();
  state.compiled.catch(() => {}); // its failure is shown by the run, once it starts
  addEventListener('DOMContentLoaded', () => {
    if (typeof createKite === 'function') startRun(state);
    else showMessage(state, CANNOT.noKiteJs);
  }, { once: true });
}
