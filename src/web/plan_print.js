// The building plan's printed sheets in its view: the cover, the tiles and the kit's
// pages, one to a printed page at the size its @page names, as plan_print_for_page makes
// them. Nothing of them is made before the plan is printed (by the view's Print, or by
// the browser's own command), and they are made once for the fields shown. Loaded with
// plan_view.js, which calls window.planPrint.build(view) when printing and
// window.planPrint.drop(view) with each new answer; what it declares is its own (one
// block).
'use strict';
{
  function sheet(html, answer) {
    return `<div class="plan-sheet" style="width:${answer.width}mm;height:${answer.height}mm">${html}</div>`;
  }

  // The sheets of the answer shown, unless they are already made for its fields.
  function build(view) {
    const answer = view.answer;
    if (!answer || 'refusal' in answer || view.sheetsFor === view.shownFor) return;
    const printed = view.ask('plan_print_for_page', view.shownList);
    view.sheetsFor = view.shownFor;
    if ('refusal' in printed) {
      view.message.textContent = printed.refusal;
      view.message.className = 'refused';
      return;
    }
    view.sheets.innerHTML = sheet(`<div class="plan-cover">${printed.cover}</div>`, answer) +
      printed.tiles.concat(printed.kit_pages)
        .map(page => sheet(page.replace(/^<\?xml[^>]*>\n/, ''), answer)).join('');
    view.pageSize.textContent = `@page { size: ${answer.width}mm ${answer.height}mm; margin: 0; }`;
  }

  // The sheets of an earlier answer dropped, so that what is printed is the plan shown.
  function drop(view) {
    if (view.sheetsFor === null) return;
    view.sheetsFor = null;
    view.sheets.textContent = '';
    view.pageSize.textContent = '';
  }

  window.planPrint = { build, drop };
}
