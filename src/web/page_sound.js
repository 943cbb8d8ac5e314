// The beep, through WebAudio once a key has been pressed (browsers allow sound only after
// one). Making the audio context takes tens of milliseconds, so it is made once the first
// key's picture has been shown (after the next frame), or at a beep that comes first.

function startSound(state) {
  const sound = state.sound;
  if (sound.audio || !window.AudioContext) return;
  sound.audio = new AudioContext();
  sound.audio.suspend(); // no sound thread runs until a beep
}

function soundAfterKey(state) {
  if (state.sound.allowed) return;
  state.sound.allowed = true;
  requestAnimationFrame(() => setTimeout(() => startSound(state), 0));
}

// A square tone; a held key beeps once at a time.
function beep(state, hertz, milliseconds, level) {
  const sound = state.sound;
  if (sound.allowed) startSound(state);
  const audio = sound.audio;
  if (!audio) return;
  if (sound.tone) sound.tone.stop();
  audio.resume();
  const oscillator = audio.createOscillator();
  const gain = audio.createGain();
  oscillator.type = 'square';
  oscillator.frequency.value = hertz;
  gain.gain.value = level;
  oscillator.connect(gain).connect(audio.destination);
  oscillator.onended = () => {
    if (sound.tone === oscillator) {
      sound.tone = null;
      audio.suspend();
    }
  };
  oscillator.start();
  oscillator.stop(audio.currentTime + milliseconds / 1000);
  sound.tone = oscillator;
}
