// The web page in a real headless Chromium, driven through puppeteer-core with real pointer,
// touch and key events: the title, the how-to, the start of a run and a few decisions, the back
// key and the browser's back gesture, the page's visibility, closing and playing again; the
// continue offer's advertisement and its "skip"; a damaged asset logged as the desktop program
// logs it while the game goes on; a damaged save in the browser's storage set aside and rebuilt;
// a browser without storage told once that progress will not be kept; one frame's work measured.
// Usage: node tests/web/play.mjs PAGE_DIR DESKTOP_PROGRAM ASSET_DIR
import { createServer } from 'node:http';
import { execFileSync } from 'node:child_process';
import { cpSync, existsSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { basename, extname, join } from 'node:path';
import puppeteer from 'puppeteer-core';

const [pageDir, program, assetDir] = process.argv.slice(2);
if (!pageDir || !existsSync(join(pageDir, 'index.html'))) {
  console.error(`no web page in ${pageDir} (scripts/web builds it)`);
  process.exit(1);
}
const failures = [];
function check(ok, what) {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  if (!ok) failures.push(what);
}

// The picture the damaged-asset case spoils, the same way for the page and for the program.
const damagedName = 'bg_0_base_0.png';
const spoiled = Buffer.from('this is no picture at all');
const packed = readFileSync(join(pageDir, 'quorvel.data'));
const entry = new RegExp(`"filename":\\s*"/assets/${damagedName}",\\s*"start":\\s*(\\d+),\\s*"end":\\s*(\\d+)`)
  .exec(readFileSync(join(pageDir, 'quorvel.js'), 'utf8'));
const damagedPack = Buffer.from(packed);
if (entry) spoiled.copy(damagedPack, Number(entry[1]));

const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.data': 'application/octet-stream', '.txt': 'text/plain' };
// The page as built; under /damaged/ the same page with one picture of its pack spoilt.
const server = createServer((req, res) => {
  const url = new URL(req.url, 'http://127.0.0.1');
  const damaged = url.pathname.startsWith('/damaged/');
  const name = basename(url.pathname) || 'index.html';
  const file = join(pageDir, name);
  if (!existsSync(file)) { res.writeHead(404); res.end(); return; }
  res.writeHead(200, { 'Content-Type': types[extname(name)] || 'application/octet-stream' });
  res.end(damaged && name === 'quorvel.data' ? damagedPack : readFileSync(file));
});
await new Promise((ok) => server.listen(0, '127.0.0.1', ok));
const origin = `http://127.0.0.1:${server.address().port}`;

function findBrowser() {
  for (const name of ['chromium-headless-shell', 'chromium']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch { /* not on PATH */ }
  }
  throw new Error('no chromium-headless-shell or chromium on PATH');
}
const executablePath = findBrowser();
const profiles = [];
async function launch() {
  const userDataDir = mkdtempSync(join(tmpdir(), 'quorvel-web-'));
  profiles.push(userDataDir);
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run',
                '--disable-background-networking', '--disable-component-update', '--disable-sync'];
  // Chromium refuses to run as root inside its sandbox.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({ executablePath, userDataDir, args, ignoreDefaultArgs: ['--headless'],
                            headless: basename(executablePath) === 'chromium' ? true : 'shell' });
}

async function openPage(browser, path, { noStorage = false, width = 640, height = 960 } = {}) {
  const page = await browser.newPage();
  await page.setViewport({ width, height });
  const log = { console: [], errors: [] };
  page.on('console', (m) => log.console.push(m.text()));
  page.on('pageerror', (e) => log.errors.push(String(e)));
  if (noStorage) await page.evaluateOnNewDocument(() => {
    Object.defineProperty(window, 'indexedDB', { get: () => undefined });
  });
  await page.goto(origin + path);
  return { page, log };
}

const traceOf = (page) => page.$eval('#trace', (e) => e.textContent);
const count = (text, needle) => text.split(needle).length - 1;
const sleep = (ms) => new Promise((ok) => setTimeout(ok, ms));

async function waitTrace(page, test, what, timeout = 30000) {
  const end = Date.now() + timeout;
  while (Date.now() < end) {
    if (test(await traceOf(page))) return true;
    await sleep(50);
  }
  check(false, `in time: ${what}`);
  return false;
}

// A design point (640 x 960, y up) on the canvas as the page shows it.
async function client(page, x, y) {
  const r = await page.$eval('#canvas', (c) => {
    const b = c.getBoundingClientRect();
    return { left: b.left, top: b.top, width: b.width, height: b.height };
  });
  return { x: r.left + x * r.width / 640, y: r.top + (960 - y) * r.height / 960 };
}
async function click(page, x, y) {
  const p = await client(page, x, y);
  await page.mouse.move(p.x, p.y);
  await page.mouse.down();
  await sleep(60);
  await page.mouse.up();
}
async function touch(page, x, y) {
  const p = await client(page, x, y);
  await page.touchscreen.touchStart(p.x, p.y);
  await sleep(60);
  await page.touchscreen.touchEnd();
}
// Taps until the trace shows what the tap should cause (a tap in a screen's fade is lost, as a
// person's would be).
async function tapUntil(page, tap, x, y, test, what) {
  for (let attempt = 0; attempt < 5; ++attempt) {
    await tap(page, x, y);
    const end = Date.now() + 2500;
    while (Date.now() < end) {
      if (test(await traceOf(page))) { check(true, what); return true; }
      await sleep(50);
    }
  }
  check(false, what);
  return false;
}

const done = (page) => page.waitForFunction(() => document.title === 'quorvel: done', { timeout: 120000 });

const browser = await launch();
try {
  // A person plays: title, how-to, the start of a run, decisions, the back key.
  {
    const { page, log } = await openPage(browser, '/index.html?seed=4&lang=en&trace', { width: 900, height: 900 });
    await waitTrace(page, (t) => t.includes('sound music Main.mp3 loop'), 'the title plays its music');
    const box = await page.$eval('#canvas', (c) => { const b = c.getBoundingClientRect(); return [b.left, b.top, b.width, b.height]; });
    check(box[3] === 900 && box[2] === 600 && box[0] === 150, `the picture is letterboxed at 2:3 (${box.join(' ')})`);
    const hard = (n) => (t) => count(t, 'sound effect ButtonHard.mp3') >= n;
    await tapUntil(page, click, 320, 150, hard(1), 'a click leaves the title');
    await tapUntil(page, click, 320, 150, hard(2), 'a click turns the how-to page');
    await tapUntil(page, touch, 320, 150, hard(3), 'a touch closes the how-to');
    await tapUntil(page, click, 100, 480, (t) => t.includes('sound music Music.mp3 loop'), 'a tap starts the run');
    const moves = (t) => count(t, 'sound effect EffectMove.mp3');
    const failed = (t) => /sound music FailEvent/.test(t);
    const backs = (t) => count(t, 'notify BackKeyPushed');
    let decisions = 0;
    for (const [x, y, tap] of [[540, 480, click], [320, 480, touch], [100, 480, click], [540, 480, click]]) {
      const before = await traceOf(page);
      if (failed(before)) break;
      if (!await tapUntil(page, tap, x, y, (t) => moves(t) > moves(before) || failed(t), `decision ${decisions + 1} sends the front person away`)) break;
      ++decisions;
      await sleep(300);
      if (decisions === 1 && !failed(await traceOf(page))) {
        // The back key pauses a running game; the back gesture resumes it.
        await page.keyboard.press('Escape');
        await waitTrace(page, (t) => backs(t) === 1 && t.includes('sound music pause'), 'Escape is the back key: the game pauses') &&
          check(true, 'Escape pauses the game');
        await page.evaluate(() => history.back());
        await waitTrace(page, (t) => backs(t) === 2 && t.split('notify BackKeyPushed')[2].includes('sound effect ButtonSub.mp3'), "the browser's back gesture is the back key") &&
          check(true, "the browser's back gesture resumes the game");
        // The tab going out of sight and back (the browser says so through the page's
        // visibility) is the application going to the background and back.
        const setVisibility = (state) => page.evaluate((v) => {
          Object.defineProperty(document, 'visibilityState', { value: v, configurable: true });
          document.dispatchEvent(new Event('visibilitychange'));
        }, state);
        await setVisibility('hidden');
        await waitTrace(page, (t) => t.includes('notify PauseNative'), 'a hidden page goes to the background') &&
          check(true, 'a hidden page goes to the background');
        await setVisibility('visible');
        await waitTrace(page, (t) => t.includes('notify ResumeNative'), 'a shown page comes back') &&
          check(true, 'a shown page comes back to the foreground');
        // The background paused the game; the back key resumes it from its pause screen.
        await page.keyboard.press('Escape');
        await sleep(300);
      }
    }
    check(decisions >= 2, `${decisions} decisions made`);
    // Left alone, the clock ends the run; the back key then asks the host to close the game,
    // which a page cannot do: the game stops and offers a fresh start.
    await waitTrace(page, failed, 'the run ends in a cut-scene', 60000);
    await page.keyboard.press('Escape');
    await waitTrace(page, (t) => t.includes('host JavaCloseGame ()V'), 'the back key in the cut-scene closes the game');
    await page.waitForFunction(() => !document.getElementById('notice').hidden, { timeout: 10000 })
      .then(() => check(true, 'a closed game shows its notice'), () => check(false, 'a closed game shows its notice'));
    await Promise.all([page.waitForNavigation(), page.click('#again')]);
    await waitTrace(page, (t) => t.includes('sound music Main.mp3 loop'), 'play again starts afresh at the title') &&
      check(true, 'tap to play again starts afresh');
    check(log.errors.length === 0, `no uncaught error (${log.errors.slice(0, 2).join(' | ')})`);
    await page.close();
  }

  // The continue offer's advertisement covers the game with its countdown; "skip" gives it up.
  // With seed 6 the automatic player takes the offer some 630 frames in.
  {
    const { page, log } = await openPage(browser, '/index.html?seed=6&lang=en&trace&autoplay=0.5');
    if (await waitTrace(page, (t) => t.includes('host JavaADShow ()V'), 'the automatic player takes the continue offer', 90000)) {
      const shown = await page.$eval('#advert', (e) => (e.hidden ? '' : document.getElementById('advert-count').textContent));
      check(['1', '2', '3'].includes(shown), `the advertisement covers the game, counting down ("${shown}")`);
      await page.click('#advert-skip');
      await waitTrace(page, (t) => t.includes('notify ADWatchFailed'), 'skip gives the advertisement up') &&
        check(true, 'skip gives the advertisement up');
      check(await page.$eval('#advert', (e) => e.hidden), 'the advertisement is gone');
    }
    check(log.errors.length === 0, 'no uncaught error around the advertisement');
    await page.close();
  }

  // A damaged picture in the pack: the program's log line, and the game goes on.
  if (program && assetDir) {
    check(entry !== null, `the pack holds ${damagedName}`);
    const { page, log } = await openPage(browser, '/damaged/index.html?seed=4&lang=en&trace&frames=40');
    await done(page);
    const trace = await traceOf(page);
    const pageLine = trace.split('\n').find((l) => l.includes(damagedName)) || '';
    const folder = mkdtempSync(join(tmpdir(), 'quorvel-assets-'));
    profiles.push(folder);
    cpSync(assetDir, join(folder, 'assets'), { recursive: true });
    const picture = join(folder, 'assets', damagedName);
    const bytes = readFileSync(picture);
    spoiled.copy(bytes, 0);
    writeFileSync(picture, bytes);
    const desktop = execFileSync(program, ['--headless', '--trace', '--seed', '4', '--lang', 'en', '--frames', '40',
      '--assets', join(folder, 'assets'), '--data-dir', join(folder, 'data')], { encoding: 'utf8' });
    const desktopLine = desktop.split('\n').find((l) => l.includes(damagedName)) || '';
    const shown = (l) => l.replace(/\/\S*\//, 'ASSETS/');
    check(pageLine !== '' && shown(pageLine) === shown(desktopLine),
          `a damaged picture is logged as on the desktop ("${pageLine}" / "${desktopLine}")`);
    check(trace.includes('sound music Main.mp3 loop') && /^40 /m.test(trace) || trace.split('\n').length > 50,
          'the game goes on past the damaged picture');
    check(log.errors.length === 0, 'no uncaught error with a damaged picture');
    await page.close();
  }

  // A damaged save in the browser's storage is set aside and rebuilt as on the desktop, and the
  // next start reads the rebuilt one. The profile holds the save of the play above.
  if (program) {
    const garbage = 'no property list at all';
    const { page } = await openPage(browser, '/index.html?seed=4&lang=en&frames=1');
    await done(page);
    const spoilt = await page.evaluate((text) => new Promise((resolve) => {
      const open = indexedDB.open('/quorvel');
      open.onerror = () => resolve(false);
      open.onsuccess = () => {
        const store = open.result.transaction('FILE_DATA', 'readwrite').objectStore('FILE_DATA');
        const get = store.get('/quorvel/GameData.plist');
        get.onsuccess = () => {
          const entry = get.result;
          if (!entry) { resolve(false); return; }
          entry.contents = new TextEncoder().encode(text);
          entry.timestamp = new Date();
          store.put(entry, '/quorvel/GameData.plist').onsuccess = () => resolve(true);
        };
      };
    }), garbage);
    check(spoilt, 'the stored save could be spoilt');
    await page.goto(`${origin}/index.html?seed=4&lang=en&trace&frames=60`);
    await done(page);
    const trace = await traceOf(page);
    const pageLine = trace.split('\n').find((l) => l.includes('is damaged')) || '';
    const folder = mkdtempSync(join(tmpdir(), 'quorvel-save-'));
    profiles.push(folder);
    writeFileSync(join(folder, 'GameData.plist'), garbage);
    const desktop = execFileSync(program, ['--headless', '--trace', '--seed', '4', '--lang', 'en', '--frames', '60',
      '--data-dir', folder], { encoding: 'utf8' });
    const desktopLine = desktop.split('\n').find((l) => l.includes('is damaged')) || '';
    const shown = (l) => l.replaceAll(/\/\S*\/(GameData)/g, 'DATA/$1');
    check(pageLine !== '' && shown(pageLine) === shown(desktopLine),
          `a damaged stored save is set aside as on the desktop ("${pageLine}" / "${desktopLine}")`);
    check(trace.includes('sound music Main.mp3 loop'), 'the game goes on after a damaged save');
    await page.goto(`${origin}/index.html?seed=4&lang=en&trace&frames=5`);
    await done(page);
    check(!(await traceOf(page)).includes('is damaged'), 'the rebuilt save is read at the next start');
    await page.close();
  }

  // No storage: the game plays on and says so once.
  {
    const { page, log } = await openPage(browser, '/index.html?seed=4&lang=en&trace&frames=120', { noStorage: true });
    await done(page);
    const note = await page.$eval('#storage-note', (e) => (e.hidden ? '' : e.textContent));
    check(note.includes('will not be kept'), `the page says progress will not be kept ("${note}")`);
    check(log.console.filter((m) => m.includes('will not be kept')).length === 1, 'it says so once');
    check((await traceOf(page)).includes('sound music Main.mp3 loop'), 'the game plays on without storage');
    check(log.errors.length === 0, 'no uncaught error without storage');
    await page.close();
  }

  // One frame's work (script, game, drawing into WebGL), an automatic player at the controls.
  {
    const { page } = await openPage(browser, '/index.html?seed=1&lang=en&frames=600&autoplay=0.9');
    await done(page);
    const work = await page.evaluate(() => window.quorvelFrameWork);
    check(work && work.frames === 600, `frame work measured: mean ${work.meanMs.toFixed(2)} ms, longest ${work.longestMs.toFixed(2)} ms over ${work.frames} frames`);
    await page.close();
  }
} finally {
  await browser.close();
  server.close();
  for (const dir of profiles) rmSync(dir, { recursive: true, force: true });
}
if (failures.length) {
  console.error(`${failures.length} failed: ${failures.join('; ')}`);
  process.exit(1);
}
console.log('web page plays');
