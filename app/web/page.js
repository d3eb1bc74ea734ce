// The page around the game: which hosts it talks to (config.json beside the page,
// then the query string), the canvas at the game's portrait shape and the screen's
// pixel density, the sound context the game plays through, and the test hook.
'use strict';

(() => {
  const canvas = document.getElementById('canvas');
  const status = document.getElementById('status');
  // The portrait shape the game is laid out for; a landscape screen letterboxes it.
  const kAspect = 540 / 960;

  function fitCanvas() {
    const width = Math.min(window.innerWidth, window.innerHeight * kAspect);
    const height = width / kAspect;
    const ratio = window.devicePixelRatio || 1;
    canvas.style.width = width + 'px';
    canvas.style.height = height + 'px';
    canvas.width = Math.max(1, Math.round(width * ratio));
    canvas.height = Math.max(1, Math.round(height * ratio));
  }
  window.addEventListener('resize', fitCanvas);
  fitCanvas();

  // Browsers start sound only after the player touches, clicks or presses a key.
  const AudioContextType = window.AudioContext || window.webkitAudioContext;
  const audio = { context: AudioContextType ? new AudioContextType() : null, buffers: {}, voices: new Map() };
  audio.start = (entry) => {
    const source = audio.context.createBufferSource();
    source.buffer = entry.buffer;
    source.loop = entry.loop;
    source.playbackRate.value = entry.rate;  // the voice's pitch: speed and height together
    source.connect(entry.gain);
    source.start(0, entry.offset % entry.buffer.duration);
    entry.startedAt = audio.context.currentTime;
    entry.source = source;
    if (!entry.loop) {
      source.onended = () => {
        for (const [voice, playing] of audio.voices) {
          if (playing === entry) audio.voices.delete(voice);
        }
      };
    }
  };
  const startSound = () => {
    if (audio.context && audio.context.state !== 'running') audio.context.resume();
  };
  for (const kind of ['pointerdown', 'touchend', 'keydown']) window.addEventListener(kind, startSound, true);

  // Options the game takes on its command line, by their query and config.json names.
  const kHostOptions = { 'config-host': 'configHost', 'device-host': 'deviceHost', 'probe-url': 'probeUrl', 'locale': 'locale' };

  async function readOptions() {
    const options = {};
    try {
      const reply = await fetch('config.json', { cache: 'no-store' });
      if (reply.ok) Object.assign(options, await reply.json());
    } catch (e) {
      console.warn('murkle-arena: config.json beside the page cannot be read (' + e + '); using the query only');
    }
    const query = new URLSearchParams(window.location.search);
    for (const [name, key] of Object.entries(kHostOptions)) {
      if (query.has(name)) options[key] = query.get(name);
    }
    const args = [];
    for (const [name, key] of Object.entries(kHostOptions)) {
      if (typeof options[key] === 'string' && options[key] !== '') args.push('--' + name, options[key]);
    }
    return args;
  }

  window.murkle = {
    firstFrameMs: null,
    // One driver command on the running game: its JSON lines, parsed.
    command(line) {
      const text = Module.ccall('murkle_command', 'string', ['string'], [line]);
      return text.split('\n').filter((l) => l !== '').map((l) => JSON.parse(l));
    },
    state() { return this.command('state')[0].state; },
    field() { return this.command('field')[0].field; },
    // The last frame's cost: stepping the world and painting it, in milliseconds.
    frameTimes() { return { step: Module._murkle_step_ms(), paint: Module._murkle_paint_ms() }; },
    // A point of the game's screen (pixels, origin bottom-left) in page CSS pixels.
    toPage(x, y) {
      const box = canvas.getBoundingClientRect();
      return { x: box.left + x * box.width / canvas.width, y: box.top + (canvas.height - y) * box.height / canvas.height };
    },
  };

  readOptions().then((args) => {
    window.Module = {
      canvas,
      arguments: args,
      murkleAudio: audio,
      onFirstFrame() {
        window.murkle.firstFrameMs = performance.now();  // from the start of the navigation
        status.remove();
      },
    };
    const script = document.createElement('script');
    script.src = 'murkle-arena.js';
    script.onerror = () => { status.textContent = 'The game could not be loaded.'; };
    document.body.appendChild(script);
  });
})();
