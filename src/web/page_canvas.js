// The canvas and its letterbox. The canvas has the size of its box in device pixels, so
// that each of its pixels is one of the screen's; the host scales the picture to it with
// the window's own scaler, puts it, and says where it stands (its frame, the rows of the
// text cursor's row), by which the typing field is laid over the prompt's row. A new size
// has the picture drawn again, by the running program or by the ended run's module.

function putImage(state, rgba, width, rows, top) {
  state.el.context.putImageData(new ImageData(rgba, width, rows), 0, top);
}

function placePicture(state, place) {
  state.place = place;
  placeField(state);
}

function sizeCanvas(state, width, height) {
  const canvas = state.el.canvas;
  if (width === canvas.width && height === canvas.height) return;
  canvas.width = width;
  canvas.height = height;
  state.place = null; // until the host places the picture on the new size
  const drawing = state.ready ? state.program : state.finished;
  if (drawing) drawing._web_redraw();
}

// The device pixel box is exact where the CSS size times the ratio is not a whole
// number; one that is far from it (as under an emulated ratio) is not taken.
function measureCanvas(state, box) {
  const canvas = state.el.canvas;
  const rect = canvas.getBoundingClientRect();
  state.canvasBox = { left: canvas.offsetLeft, top: canvas.offsetTop, width: rect.width,
                      height: rect.height };
  const width = Math.round(rect.width * devicePixelRatio);
  const height = Math.round(rect.height * devicePixelRatio);
  if (box && Math.abs(box.inlineSize - width) <= 1 && Math.abs(box.blockSize - height) <= 1)
    sizeCanvas(state, box.inlineSize, box.blockSize);
  else
    sizeCanvas(state, width, height);
}

// The field over the prompt's row where the host put it, in CSS pixels, so that
// scrolling it into view shows the prompt.
function placeField(state) {
  const { canvas, field } = state.el;
  const box = state.canvasBox, place = state.place;
  if (!place || !canvas.width || !canvas.height) return;
  const across = box.width / canvas.width, down = box.height / canvas.height;
  field.style.left = `${box.left + place.x * across}px`;
  field.style.top = `${Math.round(box.top + place.rowTop * down)}px`;
  field.style.height = `${Math.max(1, Math.round((place.rowBottom - place.rowTop) * down))}px`;
}

// Measures the canvas now, and again whenever its size or the device pixel ratio (a
// zoom, another screen, which need not change the CSS size) changes.
function watchCanvas(state) {
  measureCanvas(state, null);
  new ResizeObserver(entries => {
    const entry = entries[entries.length - 1];
    measureCanvas(state, entry.devicePixelContentBoxSize && entry.devicePixelContentBoxSize[0]);
    placeField(state);
  }).observe(state.el.canvas, { box: 'device-pixel-content-box' });
  const watchPixelRatio = () => {
    matchMedia(`(resolution: ${devicePixelRatio}dppx)`).addEventListener('change', () => {
      measureCanvas(state, null);
      placeField(state);
      watchPixelRatio();
    }, { once: true });
  };
  watchPixelRatio();
}
