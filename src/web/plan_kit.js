// The build kit in the building plan's view: what to buy (its lines, the sticks drawn
// with their cuts, the pieces laid out on the cloth), every piece to cut drawn small with
// its line, the numbered steps and the notes on flying. Every figure it says is a "text"
// of the plan's JSON (plan_json, the writer of the command's --json) as the command
// prints it; the drawings are made from the JSON's lengths in millimetres, each with a
// text alternative. Loaded with plan_view.js, which shows window.planKitHtml(kit) under
// the map of the pages; what it declares is its own (one block).
'use strict';
{
  // The largest piece is drawn this many em across, the others at the same scale: the
  // width of the pieces' column in plan_view.css.
  const PIECE_EM = 6;

  const ESCAPES = { '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;' };
  const escaped = text => String(text).replace(/[&<>"]/g, c => ESCAPES[c]);
  // A length of the JSON (mm, to 0.1 mm) for a drawing's text alternative.
  const mm = length => `${Number(Number(length).toFixed(1))} mm`;

  function section(id, title, body) {
    return `<section class="plan-kit-part" id="${id}" aria-labelledby="${id}-title">` +
      `<h2 id="${id}-title">${title}</h2>${body}</section>`;
  }

  const items = lines => lines.map(line => `<li>${escaped(line)}</li>`).join('');

  // A kind of stick: one bar, its cuts laid end to end from one end, what is left over
  // shaded, and how many such sticks to buy.
  function stickHtml(stick) {
    const used = stick.cuts.reduce((sum, cut) => sum + cut, 0);
    const cuts = stick.cuts.map(cut =>
      `<span class="plan-cut" style="width:${(100 * cut / stick.length).toFixed(3)}%"></span>`);
    const said = `${stick.count} × a stick of ${mm(stick.length)}, cut into ` +
      `${stick.cuts.map(mm).join(', ')}; ${mm(Math.max(0, stick.length - used))} left over`;
    return `<li><span class="plan-stick-count" aria-hidden="true">${stick.count} ×</span>` +
      `<span class="plan-stick" role="img" aria-label="${escaped(said)}">${cuts.join('')}` +
      '</span></li>';
  }

  // A closed line as SVG path data.
  const pathOf = points =>
    points.map(([x, y], i) => `${i ? 'L' : 'M'}${x} ${y}`).join('') + 'Z';

  // The bolt with the sail (or its panels) and every patch, each cut line where the
  // cloth's layout puts it.
  function clothSvg(cloth) {
    const pieces = cloth.pieces;
    const said = `The pieces laid out on cloth ${mm(cloth.width)} wide and ` +
      `${mm(cloth.length)} long: ${pieces.map(piece => piece.name).join(', ')}`;
    const cuts = pieces.map(piece =>
      `<path d="${pathOf(piece.outline)}"><title>${escaped(piece.name)}</title></path>`);
    return `<svg class="plan-cloth" role="img" aria-label="${escaped(said)}" ` +
      `viewBox="0 0 ${cloth.width} ${cloth.length}" preserveAspectRatio="xMinYMin meet">` +
      `<rect class="plan-bolt" width="${cloth.width}" height="${cloth.length}"/>` +
      `${cuts.join('')}</svg>`;
  }

  function buyingHtml(materials) {
    return section('plan-buy', 'What to buy',
      `<ul class="plan-lines plan-as-printed">${items(materials.text)}</ul>` +
      '<h3>The sticks, with their cuts</h3>' +
      `<ul class="plan-sticks">${materials.sticks.map(stickHtml).join('')}</ul>` +
      // A bolt too narrow for the default layout has none: the lines say why.
      (materials.cloth.unlaid ? '' :
        '<h3>The cloth, with its pieces</h3>' + clothSvg(materials.cloth)));
  }

  // A piece's cut line drawn small, its holes as holes, at `scale` em to the millimetre:
  // its lines lie within (0, 0, width, height).
  function pieceSvg(patch, scale) {
    const { width, height } = patch;
    const label = escaped(`The cut line of the ${patch.name}`);
    return `<svg class="plan-piece" role="img" aria-label="${label}" ` +
      `viewBox="0 0 ${width} ${height}" ` +
      `style="width:${(width * scale).toFixed(3)}em;height:${(height * scale).toFixed(3)}em">` +
      `<path d="${[patch.outline, ...patch.holes].map(pathOf).join('')}"/></svg>`;
  }

  function piecesHtml(patches) {
    const largest = Math.max(1, ...patches.map(patch => Math.max(patch.width, patch.height)));
    const scale = PIECE_EM / largest;
    return section('plan-pieces', 'Every piece to cut', '<ul class="plan-piece-list">' +
      patches.map(patch => `<li>${pieceSvg(patch, scale)}<p>${escaped(patch.text)}</p></li>`)
        .join('') + '</ul>');
  }

  // The kit's parts, in the order a builder takes them.
  window.planKitHtml = kit => buyingHtml(kit.materials) + piecesHtml(kit.patches) +
    section('plan-steps', 'How to build', `<ol class="plan-lines">${items(kit.steps)}</ol>`) +
    section('plan-flying', 'How to fly', `<p class="plan-notice">${escaped(kit.notice)}</p>` +
      `<ul class="plan-lines">${items(kit.flying)}</ul>`);
}
