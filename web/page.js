// The page around the game: checks the browser, turns the URL parameters into the program's
// command line, loads the program and its asset pack with a progress bar, keeps the data folder
// on IndexedDB, scales the canvas, and passes pointers, keys, the back gesture and visibility in.
(function () {
  "use strict";
  var $ = function (id) { return document.getElementById(id); };
  var canvas = $("canvas");
  var params = new URLSearchParams(location.search);
  var testMode = params.has("frames");
  // A page that is only being dumped runs while timers are pending: one stays through the
  // loading of the stored files and, in test mode, until the run is done and its last save
  // stored.
  var keepAlive = setInterval(function () {}, 10);

  function showMessage(text) {
    $("loading").hidden = true;
    $("message").textContent = text;
    $("message").hidden = false;
    console.log("quorvel: " + text);
    clearInterval(keepAlive);
  }

  if (typeof WebAssembly !== "object" || typeof WebAssembly.instantiate !== "function") {
    showMessage("This browser cannot run the game: it has no WebAssembly.");
    return;
  }
  var probe = document.createElement("canvas");
  var gl = null;
  try {
    gl = probe.getContext("webgl") || probe.getContext("experimental-webgl");
  } catch (e) {
    gl = null;
  }
  if (!gl) {
    showMessage("This browser cannot show the game: its canvas has no WebGL.");
    return;
  }

  // The design picture's 2:3 shape, as large as the window allows, bars around it.
  function fit() {
    var scale = Math.min(window.innerWidth / canvas.width, window.innerHeight / canvas.height);
    var frame = $("frame");
    frame.style.width = Math.floor(canvas.width * scale) + "px";
    frame.style.height = Math.floor(canvas.height * scale) + "px";
  }
  window.addEventListener("resize", fit);
  fit();

  // The program's flags from the URL (see the README).
  var args = ["--window", "640x960", "--data-dir", "/quorvel", "--assets", "/assets"];
  if (testMode) args.push("--headless", "--frames", params.get("frames"));
  ["seed", "dt", "lang", "autoplay"].forEach(function (name) {
    if (params.has(name)) args.push("--" + name, params.get(name));
  });
  if (params.has("trace")) args.push("--trace");
  var script = params.get("script");
  if (script !== null) args.push("--script", "/run/script.txt");

  var storageNoted = false;
  function noStorage(why) {
    storage.mounted = false;
    if (storageNoted) return;
    storageNoted = true;
    var text = "Progress will not be kept: this browser gives the page no storage (" + why + ").";
    console.warn("quorvel: " + text);
    $("storage-note").textContent = text;
    $("storage-note").hidden = false;
  }

  // One copy of the data folder to IndexedDB at a time; a copy asked for meanwhile follows it.
  var storage = {
    mounted: false, running: false, again: false,
    stamp: 0,
    busy: function () { return storage.running || storage.again; },
    // IndexedDB's copy is renewed only for files whose time differs from the stored one; two
    // saves within a millisecond must still differ.
    written: function (path) {
      storage.stamp = Math.max(Date.now(), storage.stamp + 1);
      try { FS.utime(path, storage.stamp, storage.stamp); } catch (e) {}
      storage.flush();
    },
    flush: function () {
      if (!storage.mounted) return;
      if (storage.running) { storage.again = true; return; }
      storage.running = true;
      FS.syncfs(false, function (err) {
        storage.running = false;
        if (err) { noStorage("saving failed"); storage.again = false; return; }
        if (storage.again) { storage.again = false; storage.flush(); }
      });
    }
  };

  var page = {
    message: showMessage,
    advert: function (secondsLeft) {
      var showing = secondsLeft > 0;
      $("advert").hidden = !showing;
      if (showing) $("advert-count").textContent = String(Math.ceil(secondsLeft));
    },
    closed: function () {
      $("notice").hidden = false;
    },
    trace: function (lines) {
      $("trace").appendChild(document.createTextNode(lines));
    },
    done: function (work) {
      window.quorvelFrameWork = work;
      if (testMode) console.log("quorvel: frame work mean " + work.meanMs.toFixed(2) + " ms, longest " +
                                work.longestMs.toFixed(2) + " ms over " + work.frames + " frames");
      document.title = "quorvel: done";
      clearInterval(keepAlive);
    }
  };

  function loadingProgress(done, total) {
    $("loading-bar").style.width = (total > 0 ? Math.round(100 * done / total) : 0) + "%";
  }

  var Module = window.Module = {
    arguments: args,
    canvas: canvas,
    quorvelPage: page,
    quorvelStorage: storage,
    preRun: [function () {
      FS.mkdir("/quorvel");
      var idb = null;
      try { idb = window.indexedDB; } catch (e) { idb = null; }
      if (!idb) {
        noStorage("no IndexedDB");
      } else {
        FS.mount(IDBFS, {}, "/quorvel");
        Module.addRunDependency("stored files");
        FS.syncfs(true, function (err) {
          if (err) noStorage("IndexedDB refused");
          else storage.mounted = true;
          Module.removeRunDependency("stored files");
        });
      }
      if (script !== null) {
        Module.addRunDependency("script");
        FS.mkdir("/run");
        fetch(script).then(function (r) {
          if (!r.ok) throw new Error(r.status);
          return r.text();
        }).then(function (text) {
          FS.writeFile("/run/script.txt", text);
        }).catch(function () {
          // The program reports the script it cannot read.
        }).then(function () {
          Module.removeRunDependency("script");
        });
      }
    }],
    // "Downloading data... (DONE/TOTAL)" while the asset pack arrives.
    setStatus: function (text) {
      var m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || "");
      if (m) loadingProgress(Number(m[1]), Number(m[2]));
      if (text) $("loading-text").textContent = text.replace(/\s*\(.*$/, "");
    },
    onRuntimeInitialized: function () {
      $("loading").hidden = true;
      // A page someone plays is not being dumped: its stored files are in, no timer is needed.
      if (!testMode) clearInterval(keepAlive);
    },
    onAbort: function (what) {
      showMessage("The game stopped: " + what);
    },
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); }
  };

  // Fingers: the mouse and every touch, in canvas pixels.
  var fingers = {};
  function pointer(phase, e) {
    var rect = canvas.getBoundingClientRect();
    var x = (e.clientX - rect.left) * canvas.width / rect.width;
    var y = (e.clientY - rect.top) * canvas.height / rect.height;
    if (Module._quorvelPointer) Module._quorvelPointer(phase, e.pointerId, x, y);
  }
  canvas.addEventListener("pointerdown", function (e) {
    e.preventDefault();
    canvas.focus();
    fingers[e.pointerId] = true;
    try { canvas.setPointerCapture(e.pointerId); } catch (err) {}
    pointer(0, e);
  });
  canvas.addEventListener("pointermove", function (e) {
    if (fingers[e.pointerId]) pointer(1, e);
  });
  ["pointerup", "pointercancel"].forEach(function (name, i) {
    canvas.addEventListener(name, function (e) {
      if (!fingers[e.pointerId]) return;
      delete fingers[e.pointerId];
      pointer(i === 0 ? 2 : 3, e);
    });
  });
  canvas.addEventListener("contextmenu", function (e) { e.preventDefault(); });

  function backKey() {
    if (Module._quorvelBackKey) Module._quorvelBackKey();
  }
  document.addEventListener("keydown", function (e) {
    if (e.key === "Escape" || e.key === "Backspace") {
      e.preventDefault();
      backKey();
    }
  });
  // The browser's back gesture steps back over a history entry of the page's own.
  history.pushState({ quorvel: true }, "");
  window.addEventListener("popstate", function () {
    backKey();
    history.pushState({ quorvel: true }, "");
  });

  document.addEventListener("visibilitychange", function () {
    if (Module._quorvelVisibility) Module._quorvelVisibility(document.visibilityState === "visible" ? 1 : 0);
  });
  window.addEventListener("pagehide", function () { storage.flush(); });

  $("advert-skip").addEventListener("click", function () {
    if (Module._quorvelSkipAdvert) Module._quorvelSkipAdvert();
  });
  // A fresh start, as a relaunch of the application would be.
  $("again").addEventListener("click", function () { location.reload(); });

  var program = document.createElement("script");
  program.src = "quorvel.js";
  program.onerror = function () { showMessage("The game could not be loaded."); };
  document.body.appendChild(program);
})();
