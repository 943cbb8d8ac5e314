// The building plan's files in its view: the one-sheet SVG, the laser SVG, the DXF, the
// PDF for one sheet (with the sheet's name) and the projector's PDF (with its ground and
// its line width). Each is made when its button is pressed, by the command's own maker
// (plan_file_for_page in plan.wasm), so that it is the command's file byte for byte; the
// line under the buttons says what the command would say of it, or its refusal. Loaded
// with plan_view.js, which calls window.planFiles.make(view) when it makes the view and
// window.planFiles.show(view, on) with each answer, and fills its list of sheets; what
// it declares is its own (one block).
'use strict';
{
  const FILES_HTML = `
<form id="plan-file-form" autocomplete="off">
  <div class="plan-buttons">
    <button type="button" id="plan-download" data-form="svg" disabled>Download SVG</button>
    <button type="button" id="plan-download-laser" data-form="laser" disabled>
      Download laser SVG</button>
    <button type="button" id="plan-download-dxf" data-form="dxf" disabled>Download DXF</button>
  </div>
  <div class="plan-buttons">
    <label>Sheet <input name="sheet" list="plan-sheet-names" autocapitalize="off"></label>
    <button type="button" id="plan-download-sheet" data-form="sheet" disabled>
      Download PDF for one sheet</button>
  </div>
  <div class="plan-buttons">
    <label>Lines <select name="ground">
      <option value="">light on dark</option><option value="light">dark on light</option>
    </select></label>
    <label>Line width <input name="line-width" placeholder="default" autocapitalize="off"></label>
    <button type="button" id="plan-download-projector" data-form="projector" disabled>
      Download projector PDF</button>
  </div>
  <datalist id="plan-sheet-names"></datalist>
</form>
<p id="plan-file-message" role="status"></p>`;
  const DEFAULT_SHEET = 'a0';
  // Each form's file: the ending of its name after the kite's width, and its type.
  const FORMS = {
    svg: { ending: () => '.svg', type: 'image/svg+xml' },
    laser: { ending: () => '-laser.svg', type: 'image/svg+xml' },
    dxf: { ending: () => '.dxf', type: 'application/dxf' },
    sheet: { ending: fields => `-${fields.sheet}.pdf`, type: 'application/pdf' },
    projector: { ending: () => '-projector.pdf', type: 'application/pdf' },
  };

  // The file's name as the command would be given it: the kite's width, and the sheet's
  // name for the one-sheet PDF, each character a file name cannot hold as _.
  const fileName = (form, values, fields) =>
    `tessary-kite-${values.width}${values.unit}${FORMS[form].ending(fields)}`
      .replace(/[^\w.-]+/g, '_');

  function fileFields(view) {
    const elements = view.files.form.elements;
    return { sheet: elements.sheet.value.trim(), lineWidth: elements['line-width'].value.trim(),
      light: elements.ground.value === 'light' ? 1 : 0 };
  }

  function say(view, text, refused) {
    view.files.message.textContent = text;
    view.files.message.className = refused ? 'refused' : '';
  }

  function save(bytes, name, type) {
    const link = document.createElement('a');
    link.href = URL.createObjectURL(new Blob([bytes], { type }));
    link.download = name;
    link.click();
    setTimeout(() => URL.revokeObjectURL(link.href), 1000);
  }

  // The command's file of this form for the view's fields, made and saved; or what the
  // command says against it. A failure of the module is said, never an earlier file.
  function download(view, form) {
    const values = view.values(), fields = fileFields(view), module = view.module;
    let answer;
    try {
      answer = JSON.parse(module.ccall('plan_file_for_page', 'string',
        ['string', 'string', 'string', 'number', ...values.list.map(() => 'string')],
        [form, fields.sheet, fields.lineWidth, fields.light, ...values.list]));
    } catch (failure) {
      say(view, `The building plan failed (${failure.message}): reload the page.`, true);
      return;
    }
    if ('refusal' in answer) {
      say(view, answer.refusal, true);
      return;
    }
    const start = module.ccall('plan_file_bytes', 'number', [], []);
    const name = fileName(form, values.fields, fields);
    save(module.HEAPU8.slice(start, start + answer.size), name, FORMS[form].type);
    say(view, [`${name}: ${answer.summary}`,
      ...answer.warnings.map(warning => `warning: ${warning}`)].join('\n'), false);
  }

  function make(view) {
    const part = view.section.querySelector('#plan-files');
    part.innerHTML = FILES_HTML;
    const form = part.querySelector('#plan-file-form');
    view.files = { form, message: part.querySelector('#plan-file-message'),
      buttons: [...form.querySelectorAll('button')] };
    form.elements.sheet.value = DEFAULT_SHEET;
    form.addEventListener('submit', event => event.preventDefault());
    form.addEventListener('input', () => say(view, '', false));
    for (const button of view.files.buttons) {
      button.addEventListener('click', () => download(view, button.dataset.form));
    }
  }

  // The files can be asked for whenever the command reads the fields, even when it
  // refuses the tiled plan (too many pages): it makes them without tiles.
  function show(view, on) {
    for (const button of view.files.buttons) button.disabled = !on;
    say(view, '', false);
  }

  window.planFiles = { make, show };
}
