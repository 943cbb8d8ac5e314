// The tests' entry into the page, which the shipped page does not carry: browser.py runs
// it in each page before the page's own scripts (Page.addScriptToEvaluateOnNewDocument).
// It takes the program's module factory, createKite, as kite.js defines it, and watches
// each run through the calls the program makes to its page (Module.kitePage, web_page.cpp):
// window.kite counts the waits of the current run with the kind of the last one, keeps
// its end status and the time its first picture was put whole, and the page's window
// hears 'kitewait' at each wait and 'kiteend' at the end.
'use strict';
(() => {
  const kite = { run: 0, waits: 0, kind: '', status: null, firstFrameMs: null };
  window.kite = kite;

  // The page as the program sees it, with each call seen on its way.
  const watched = page => Object.assign(Object.create(page), {
    putImage(rgba, width, rows, top) {
      page.putImage(rgba, width, rows, top);
      // The first picture is put whole, in bands from the top: shown with its last band.
      if (kite.firstFrameMs === null && top + rows >= page.canvas.height)
        kite.firstFrameMs = performance.now();
    },
    waitForKey(kind) {
      const waiting = page.waitForKey(kind);
      kite.waits += 1;
      kite.kind = kind;
      dispatchEvent(new Event('kitewait'));
      return waiting;
    },
    runEnded(status) {
      page.runEnded(status);
      kite.status = status;
      dispatchEvent(new Event('kiteend'));
    },
  });

  let createKite;
  Object.defineProperty(window, 'createKite', {
    configurable: true,
    get: () => createKite && (run => {
      kite.run += 1;
      kite.waits = 0;
      kite.kind = '';
      kite.status = null;
      return createKite(Object.assign(run, { kitePage: watched(run.kitePage) }));
    }),
    set: value => { createKite = value; },
  });
})();
