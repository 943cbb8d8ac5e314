// The page of Tessary Kite: runs the program (kite.js and kite.wasm, built from the
// web host src/web/web_*; this script and kite.js are written into the page at build
// time, web_inline.py) on the canvas, gives it the keys, the canvas's size and the
// sound, and shows the end of a run with a button to start again. Nothing runs while
// the program waits: it sleeps on a promise that the next key resolves.
'use strict';
(() => {
  const canvas = document.getElementById('picture');
  const context = canvas.getContext('2d', { alpha: false });
  const screen = document.getElementById('screen');
  const endedBox = document.getElementById('ended');
  const endedText = document.getElementById('ended-text');
  const again = document.getElementById('again');
  const full = document.getElementById('full');

  // The state of the current run, for the tests and the measurements: its waits (each
  // wait of the program, with the frames tool's name for it) and its end status.
  const kite = { run: 0, waits: 0, kind: '', status: null, firstFrameMs: null };
  window.kite = kite;

  // The modifier bits of a press (web_keys.h) and the answers of web_key_down
  // (web_keyboard.cpp).
  const SHIFT = 1, CTRL = 2, ALT = 4, ALT_GRAPH = 8, NUM_LOCK = 16;
  const KEY_QUEUED = 1, KEY_FULL_SCREEN = 2;
  const KEY_FIELD_SIZE = 64;

  let program = null;   // the module of the running program; null once it has ended
  let ready = false;    // whether the running program has started and takes keys
  let pendingKeys = []; // presses that came while it started, given to it once it has
  let lastPicture = null; // the finished run's last picture (640 x 350), drawn by the page
  let wakeWait = null;  // ends the program's wait for a key
  let compiled = null;  // the compiled kite.wasm: a new run needs no network
  let audio = null;     // started by the first key, as browsers allow
  let tone = null;

  // The canvas's size in device pixels, so that each of its pixels is one of the screen's.
  function sizeCanvas(width, height) {
    if (width === canvas.width && height === canvas.height) return;
    canvas.width = width;
    canvas.height = height;
    if (ready) program._web_redraw();
    else if (lastPicture) drawLastPicture();
  }

  // The finished run's picture at the canvas's size, as the program drew it: in the
  // largest 4:3 box, black around it, enlarged to whole multiples without blending and
  // then blended to the box, so that it stays sharp.
  function drawLastPicture() {
    const width = canvas.width, height = canvas.height;
    const boxWidth = Math.min(width, Math.round(height * 4 / 3));
    const boxHeight = Math.min(height, Math.round(width * 3 / 4));
    const sharp = document.createElement('canvas');
    sharp.width = 640 * Math.max(1, Math.ceil(boxWidth / 640));
    sharp.height = 350 * Math.max(1, Math.ceil(boxHeight / 350));
    const enlarging = sharp.getContext('2d');
    enlarging.imageSmoothingEnabled = false;
    enlarging.drawImage(lastPicture, 0, 0, sharp.width, sharp.height);
    context.fillStyle = '#000';
    context.fillRect(0, 0, width, height);
    context.imageSmoothingEnabled = true;
    context.drawImage(sharp, (width - boxWidth) >> 1, (height - boxHeight) >> 1, boxWidth, boxHeight);
  }
  // Where the canvas is in its box, in CSS pixels, as last measured (when the page starts
  // and when the canvas's size changes, when the layout is done), so that placing the
  // typing field at each wait asks no layout of its own.
  let canvasPlace = { left: 0, top: 0, width: 0, height: 0 };
  // The device pixel box is exact where the CSS size times the ratio is not a whole
  // number; one that is far from it (as under an emulated ratio) is not taken.
  function measureCanvas(box) {
    const rect = canvas.getBoundingClientRect();
    canvasPlace = { left: canvas.offsetLeft, top: canvas.offsetTop, width: rect.width,
                    height: rect.height };
    const width = Math.round(rect.width * devicePixelRatio);
    const height = Math.round(rect.height * devicePixelRatio);
    if (box && Math.abs(box.inlineSize - width) <= 1 && Math.abs(box.blockSize - height) <= 1)
      sizeCanvas(box.inlineSize, box.blockSize);
    else
      sizeCanvas(width, height);
  }
  measureCanvas(null);
  new ResizeObserver(entries => {
    const entry = entries[entries.length - 1];
    measureCanvas(entry.devicePixelContentBoxSize && entry.devicePixelContentBoxSize[0]);
    placeField();
  }).observe(canvas, { box: 'device-pixel-content-box' });
  // A new device pixel ratio (a zoom, another screen) need not change the CSS size.
  function watchPixelRatio() {
    matchMedia(`(resolution: ${devicePixelRatio}dppx)`).addEventListener('change', () => {
      measureCanvas(null);
      placeField();
      watchPixelRatio();
    }, { once: true });
  }
  watchPixelRatio();

  function startSound() {
    if (audio || !window.AudioContext) return;
    audio = new AudioContext();
    audio.suspend(); // no sound thread runs until a beep
  }
  // Making the audio context takes tens of milliseconds, so it is made once the first
  // key's picture has been shown (after the next frame), or at a beep that comes first.
  let soundAllowed = false;
  function soundAfterKey() {
    if (soundAllowed) return;
    soundAllowed = true;
    requestAnimationFrame(() => setTimeout(startSound, 0));
  }

  // The page's side of the web host (web_page.cpp).
  const page = {
    canvas,
    putImage(rgba, width, rows, top) {
      context.putImageData(new ImageData(rgba, width, rows), 0, top);
      // The first picture is put whole, in bands from the top: shown with its last band.
      if (kite.firstFrameMs === null && top + rows >= canvas.height) kite.firstFrameMs = performance.now();
    },
    waitForKey(kind) {
      return new Promise(resolve => {
        wakeWait = resolve;
        kite.waits += 1;
        kite.kind = kind;
        showWait(kind);
        dispatchEvent(new Event('kitewait'));
      });
    },
    beep(hertz, milliseconds, level) {
      if (soundAllowed) startSound();
      if (!audio) return;
      if (tone) tone.stop(); // a held key beeps once at a time
      audio.resume();
      const oscillator = audio.createOscillator();
      const gain = audio.createGain();
      oscillator.type = 'square';
      oscillator.frequency.value = hertz;
      gain.gain.value = level;
      oscillator.connect(gain).connect(audio.destination);
      oscillator.onended = () => {
        if (tone === oscillator) { tone = null; audio.suspend(); }
      };
      oscillator.start();
      oscillator.stop(audio.currentTime + milliseconds / 1000);
      tone = oscillator;
    },
    textRows(rows, cursorRow) {
      showTextRows(rows, cursorRow);
    },
    runEnded(status, rgba) {
      program = null;
      ready = false;
      wakeWait = null;
      lastPicture = document.createElement('canvas');
      lastPicture.width = 640;
      lastPicture.height = 350;
      lastPicture.getContext('2d').putImageData(new ImageData(rgba, 640, 350), 0, 0);
      kite.status = status;
      endedText.textContent = `The program has ended (status ${status}).`;
      endedBox.hidden = false;
      showEnd();
      again.focus();
      dispatchEvent(new Event('kiteend'));
    },
  };

  // The end of the run leaves the runtime by its exit exception, which no one catches.
  const isExit = reason => reason && reason.name === 'ExitStatus';
  addEventListener('unhandledrejection', event => { if (isExit(event.reason)) event.preventDefault(); });
  addEventListener('error', event => { if (isExit(event.error)) event.preventDefault(); });

  function start() {
    endedBox.hidden = true;
    kite.run += 1;
    kite.waits = 0;
    kite.kind = '';
    kite.status = null;
    const run = {
      kitePage: page,
      instantiateWasm(imports, receive) {
        compiled.then(module => WebAssembly.instantiate(module, imports))
          .then(instance => receive(instance), failure => {
            if (program === run) program = null;
            showMessage(failure.say || (failure instanceof WebAssembly.LinkError ?
              CANNOT.mismatched : CANNOT.unknown));
          });
        return {};
      },
    };
    program = run;
    // Settled once the program has started and waits for its first key.
    createKite(run).then(() => {
      if (program !== run) return;
      ready = true;
      lastPicture = null;
      const keys = pendingKeys;
      pendingKeys = [];
      keys.forEach(giveKey);
    });
  }

  // Loading the program. The loading line shows (page.css) when it takes a while,
  // until the program's first wait; in its place a message says why the program
  // cannot run.
  const message = document.getElementById('message');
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
    unknown: 'Tessary Kite cannot start here. Load the page again.',
  };

  // The message in place of the loading line; the single file, where it is named, is a
  // link to it.
  function showMessage(text) {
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
    if (!document.getElementById('kite-wasm') && location.protocol === 'file:')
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

  // The compiled program: from the single file's own copy (tessary-kite.html, in
  // base64), or fetched. Fails with the page's words for what went wrong.
  function loadProgram() {
    const inside = document.getElementById('kite-wasm');
    const compiling = inside ?
      WebAssembly.compile(Uint8Array.from(atob(inside.textContent), c => c.charCodeAt(0))) :
      fetch('kite.wasm').then(compileResponse);
    return compiling.catch(failure => {
      if (failure.say) throw failure;
      throw { say: failure instanceof WebAssembly.CompileError ? CANNOT.damaged :
        failure instanceof TypeError ? CANNOT.unreachable : CANNOT.unknown };
    });
  }

  // The service worker keeps the site for use offline; registered once the program
  // runs, so that it takes nothing from the first frame. A page from the disk has none.
  function registerServiceWorker() {
    if (!navigator.serviceWorker || !/^https?:$/.test(location.protocol)) return;
    navigator.serviceWorker.register('sw.js').catch(() => {});
  }

  addEventListener('kitewait', () => {
    message.hidden = true;
    registerServiceWorker();
  }, { once: true });

  function modifiers(event) {
    return (event.shiftKey ? SHIFT : 0) | (event.ctrlKey ? CTRL : 0) | (event.altKey ? ALT : 0) |
      (event.getModifierState('AltGraph') ? ALT_GRAPH : 0) |
      (event.getModifierState('NumLock') ? NUM_LOCK : 0);
  }

  function toggleFullScreen() {
    if (document.fullscreenElement) {
      document.exitFullscreen();
      return;
    }
    // Keyboard lock, where there is one, gives the page Ctrl+T, Ctrl+W and Ctrl+N too.
    screen.requestFullscreen()
      .then(() => navigator.keyboard && navigator.keyboard.lock())
      .catch(() => {});
  }

  // Hands a press to the program, and wakes its wait when it queued a key.
  function giveKey(press) {
    if (!ready) return;
    const fields = program._web_key_fields();
    program.stringToUTF8(press.code, fields, KEY_FIELD_SIZE);
    program.stringToUTF8(press.key, fields + KEY_FIELD_SIZE, KEY_FIELD_SIZE);
    const use = program._web_key_down(press.modifiers);
    if (use === KEY_FULL_SCREEN) {
      if (!press.repeat) toggleFullScreen();
    } else if (use === KEY_QUEUED && wakeWait) {
      const wake = wakeWait;
      wakeWait = null;
      wake();
    }
  }

  // Hands a press to the program, or keeps it until the program has started; then
  // the sound is made, once, after the key's picture.
  function handPress(press) {
    if (!program) return;
    if (ready) giveKey(press);
    else pendingKeys.push(press);
    soundAfterKey();
  }

  addEventListener('keydown', event => {
    if (planOpen() || takeBarKey(event)) return;
    if (!program || event.isComposing || !isKeyPress(event)) return;
    event.preventDefault(); // neither scrolling nor the browser's F-keys
    handPress(pressOfKeydown(event));
  });

  // ---- Typing on a touch screen ------------------------------------------------------
  // One field, invisible over the prompt's row, takes what the on-screen keyboard types;
  // it is focused by a tap on the picture, as phones open a keyboard only then. Its
  // text is read and emptied at once, character by character, as typed characters.
  const field = document.getElementById('typing');
  const touchBox = document.getElementById('touch');
  const keyboardButton = document.getElementById('keyboard');
  const leave = document.getElementById('leave');
  let shownWait = '';     // the wait whose controls show: input, anykey, choice, report, end
  let enterGiven = false; // an on-screen Enter's keydown gave Enter; its line break gives none
  let composing = false;
  let composed = [];      // the characters of the current composition handed on so far
  let commaLocale = null; // whether the locale writes a decimal comma and no point

  // Keys that an on-screen keyboard sends by name, without a code.
  const ON_SCREEN_NAMES = ['Enter', 'Backspace', 'Delete', 'Tab', 'Escape', 'ArrowLeft',
    'ArrowRight', 'Home', 'End'];
  const pressNamed = (code, key = code) => ({ code, key, modifiers: 0, repeat: false });

  // The keydowns of an on-screen keyboard's composing (keyCode 229) are not keys.
  const isKeyPress = event => event.keyCode !== 229 && event.key !== 'Unidentified';

  // The press a keydown gives. One without a code comes from an on-screen keyboard.
  function pressOfKeydown(event) {
    const press = { code: event.code, key: event.key, modifiers: modifiers(event), repeat: event.repeat };
    enterGiven = event.code === '' && event.key === 'Enter';
    if (event.code !== '') return press;
    if (ON_SCREEN_NAMES.includes(event.key)) press.code = event.key;
    else press.key = onScreenCharacter(event.key);
    return press;
  }

  // A decimal keypad whose locale writes a comma has no point: its comma is the point.
  function onScreenCharacter(character) {
    if (character !== ',' || field.inputMode !== 'decimal') return character;
    if (commaLocale === null) commaLocale = new Intl.NumberFormat().format(1.5) === '1,5';
    return commaLocale ? '.' : character;
  }

  function typeOnScreen(text) {
    for (const character of text.replace(/\r\n/g, '\n')) {
      const lineBreak = character === '\n' || character === '\r';
      if (lineBreak && enterGiven) enterGiven = false;
      else if (lineBreak) handPress(pressNamed('Enter'));
      else handPress({ code: '', key: onScreenCharacter(character), modifiers: 0, repeat: false });
    }
  }

  // Text can come as `input` with no `beforeinput` before it: what the field holds is read.
  function readField() {
    const text = field.value;
    field.value = '';
    typeOnScreen(text);
  }

  // A composition is handed on as it grows, and shrinking takes back with Backspace, so
  // that a letter counts at once; the field is emptied when the composition ends.
  function followComposition() {
    const now = Array.from(field.value);
    let same = 0;
    while (same < now.length && same < composed.length && now[same] === composed[same]) same += 1;
    for (let i = same; i < composed.length; i += 1) handPress(pressNamed('Backspace'));
    typeOnScreen(now.slice(same).join(''));
    composed = now;
  }

  field.addEventListener('beforeinput', event => {
    const type = event.inputType;
    if (composing || event.isComposing) return;
    if (type === 'insertLineBreak' || type === 'insertParagraph') {
      if (!event.cancelable) return; // the line break reaches the field, and is read there
      event.preventDefault();
      typeOnScreen('\n');
    } else if (type.startsWith('delete')) {
      if (event.cancelable) event.preventDefault();
      handPress(pressNamed(type.endsWith('Forward') ? 'Delete' : 'Backspace'));
    }
  });
  field.addEventListener('input', event => {
    if (composing || event.isComposing) followComposition();
    else readField();
  });
  field.addEventListener('compositionstart', () => {
    readField();
    composing = true;
    composed = [];
  });
  field.addEventListener('compositionend', () => {
    followComposition();
    composing = false;
    composed = [];
    field.value = '';
  });
  field.addEventListener('keyup', event => { if (event.key === 'Enter') enterGiven = false; });

  function openKeyboard() {
    field.focus({ preventScroll: true });
  }

  // ---- Touch controls ------------------------------------------------------------------
  // Shown on touch screens only (the class "touch": a coarse pointer, or a first touch),
  // each at its wait; a tap on the picture opens the keyboard, or at the any-key line is
  // the key.
  function useTouch() { document.documentElement.classList.add('touch'); }
  const coarse = matchMedia('(pointer: coarse)');
  if (coarse.matches) useTouch();
  coarse.addEventListener('change', () => { if (coarse.matches) useTouch(); });
  addEventListener('touchstart', useTouch, { once: true, passive: true });

  function showControls() {
    for (const control of touchBox.querySelectorAll('[data-wait]'))
      control.hidden = control.dataset.wait !== shownWait;
    if (document.activeElement !== field) field.inputMode = shownWait === 'input' ? 'decimal' : 'text';
  }

  canvas.addEventListener('pointerdown', event => {
    if (event.pointerType === 'mouse') return;
    useTouch();
    event.preventDefault();
    if (shownWait === 'anykey') handPress(pressNamed('Space', ' '));
    else if (program) openKeyboard();
  });
  // The compatibility mousedown after a tap would take the focus from the field, and on
  // a phone close the keyboard; so would a tap on a control.
  canvas.addEventListener('mousedown', event => {
    if (document.activeElement === field) event.preventDefault();
  });
  touchBox.addEventListener('mousedown', event => event.preventDefault());
  for (const control of touchBox.querySelectorAll('[data-code]')) {
    const press = pressNamed(control.dataset.code, control.dataset.key);
    control.addEventListener('click', () => handPress(press));
  }
  // Opens the keyboard; pressed while it is open, switches between digits and letters.
  keyboardButton.addEventListener('click', () => {
    if (document.activeElement === field) {
      field.blur();
      field.inputMode = field.inputMode === 'decimal' ? 'text' : 'decimal';
    }
    openKeyboard();
  });
  leave.addEventListener('click', () => { if (document.fullscreenElement) document.exitFullscreen(); });
  document.addEventListener('fullscreenchange', () => { leave.hidden = !document.fullscreenElement; });

  // The page takes the height that the visual viewport leaves above an on-screen
  // keyboard, so that the picture's prompt and the controls stay in view.
  function followVisualViewport() {
    const viewport = window.visualViewport;
    if (!viewport) return;
    // Until the visual viewport first changes, the page's own height is the same. The
    // canvas's new size, if any, places the field (measureCanvas).
    let visibleHeight = viewport.height;
    const follow = () => {
      if (viewport.height === visibleHeight) return;
      visibleHeight = viewport.height;
      document.documentElement.style.setProperty('--visible-height', `${visibleHeight}px`);
    };
    viewport.addEventListener('resize', follow);
    viewport.addEventListener('scroll', follow);
  }

  // ---- Screen readers -------------------------------------------------------------------
  // The text layer's rows as text in the page, announced politely at each wait; the
  // picture's label and the document's title name the screen and what it waits for.
  const rowsBox = document.getElementById('rows');
  let promptRow = 1; // the text cursor's row at the last wait
  let acceptedWidth = ''; // the width the program last accepted, as its diagram's D - E
  const SCREENS = {
    input: ['width', 'the title screen asks the width of the kite: type it and press Enter'],
    anykey: ['diagram', 'the dimension diagram with every length: any key goes on'],
    choice: ['bridle', 'the bridle screen: R starts again, E ends'],
    report: ['report', 'a report: any key ends the program'],
    end: ['ended', 'the program has ended'],
  };

  function describeScreen() {
    const [name, label] = SCREENS[shownWait] || SCREENS.input;
    document.title = `Tessary Kite: ${name}`;
    canvas.setAttribute('aria-label', `Tessary Kite: ${label}`);
  }

  // Box drawing and block characters are the banner's and the boxes' lines: not read.
  function showTextRows(rows, cursorRow) {
    promptRow = cursorRow;
    const diagram = /D - E = +(\S+)/.exec(rows);
    if (diagram) acceptedWidth = diagram[1];
    const lines = rows.split('\n');
    while (rowsBox.children.length < lines.length - 1) rowsBox.append(document.createElement('div'));
    for (let i = 0; i < rowsBox.children.length; i += 1) {
      const text = (lines[i] || '').replace(/[\u2500-\u259f]/g, ' ').trim();
      if (rowsBox.children[i].textContent !== text) rowsBox.children[i].textContent = text;
    }
    placeField();
  }

  // The field over the prompt's row of the 4:3 picture, so that scrolling it into view
  // shows the prompt.
  function placeField() {
    const { left, top: canvasTop, width, height } = canvasPlace;
    const boxHeight = Math.min(height, width * 3 / 4);
    const rowHeight = boxHeight / 25;
    const top = canvasTop + (height - boxHeight) / 2 + (promptRow - 1) * rowHeight;
    field.style.top = `${Math.round(top)}px`;
    field.style.left = `${left + (width - Math.min(width, height * 4 / 3)) / 2}px`;
    field.style.height = `${Math.max(1, Math.round(rowHeight))}px`;
  }

  function showWait(kind) {
    if (kind !== 'again') shownWait = kind;
    showControls();
    describeScreen();
  }

  function showEnd() {
    shownWait = 'end';
    showControls();
    describeScreen();
    field.blur();
  }

  // ---- The bar from the keyboard --------------------------------------------------------
  // F6 moves the focus to the bar and back, as browsers move between a window's parts;
  // while a control of the bar (or a touch control) has the focus, keys are its own.
  const bar = document.getElementById('bar');
  let beforeBar = null; // what had the focus before F6 moved it to the bar

  function takeBarKey(event) {
    const inBar = bar.contains(document.activeElement);
    if ((event.code === 'F6' || event.key === 'F6') && !event.ctrlKey && !event.altKey) {
      event.preventDefault();
      if (inBar) leaveBar();
      else if (!document.fullscreenElement) {
        beforeBar = document.activeElement;
        full.focus();
      }
      return true;
    }
    return inBar || touchBox.contains(document.activeElement);
  }

  function leaveBar() {
    document.activeElement.blur();
    if (beforeBar === field) field.focus({ preventScroll: true });
    beforeBar = null;
  }

  // A click with the mouse leaves the focus with the program, as before: keys typed
  // after opening the list still reach it.
  const keysSummary = document.querySelector('#keys > summary');
  keysSummary.addEventListener('click', event => { if (event.detail > 0) keysSummary.blur(); });
  followVisualViewport();

  // ---- The building plan ---------------------------------------------------------------
  // Its view, its module and its style are loaded only when it is first opened, from the
  // bar or by the address ?plan&width=30&unit=cm&paper=a4 (plan_view.js). From the bar
  // its width is the last one the program accepted.
  const planOpen = () => document.documentElement.classList.contains('plan');
  let planView = null;
  function loadScript(src) {
    return new Promise((done, failed) => document.head.appendChild(Object.assign(
      document.createElement('script'), { src, onload: done, onerror: failed })));
  }
  // A view that could not be loaded (no network before the page was kept offline) says
  // so until the next key or tap, and is tried again when it is opened again.
  function openPlan(values) {
    if (!planView) {
      document.head.appendChild(Object.assign(document.createElement('link'),
        { rel: 'stylesheet', href: 'plan_view.css' }));
      planView = loadScript('plan.js').then(() => loadScript('plan_view.js'));
    }
    return planView.then(() => window.openPlanView(values), () => {
      planView = null;
      message.textContent = 'The building plan could not be loaded: check the connection ' +
        'and open it again.';
      message.className = 'plan-failed';
      message.hidden = false;
      const hide = () => { if (message.className === 'plan-failed') message.hidden = true; };
      addEventListener('keydown', hide, { once: true, capture: true });
      addEventListener('pointerdown', hide, { once: true, capture: true });
    });
  }
  document.getElementById('open-plan').addEventListener('click', event => {
    event.currentTarget.blur();
    openPlan({ width: acceptedWidth });
  });
  const address = new URLSearchParams(location.search);
  if (address.has('plan')) openPlan(Object.fromEntries(address));

  full.addEventListener('click', () => { full.blur(); toggleFullScreen(); });
  again.addEventListener('click', () => { again.blur(); start(); });
  // The program's compiling starts at once, while the browser reads kite.js, which comes
  // after this script in the page; the run starts once the page's scripts have all run.
  const cannot = cannotRun();
  if (cannot) {
    showMessage(cannot);
  } else {
    compiled = loadProgram();
    compiled.catch(() => {}); // its failure is shown by the run, once it starts
    addEventListener('DOMContentLoaded', () => {
      if (typeof createKite === 'function') start();
      else showMessage(CANNOT.noKiteJs);
    }, { once: true });
  }
})();
