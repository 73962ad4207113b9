// The method frame with the recording fake library in place of libzubbidi.so (the copy that lacks
// zubbidi_reset_special_firing_adjustment_with_index): argument checks, receivers, the printer
// locks seen from the library's side, containment of failures, the life of objects with calls
// under way, log records and Workers.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';
import { Worker } from 'node:worker_threads';

import { loadModule, makeTemporaryDirectory, modulePath, removeTemporaryDirectory } from './support/harness.mjs';

const addon = loadModule();
const scratch = makeTemporaryDirectory();
const dllDir = path.join(scratch, 'dll');
const scriptFile = path.join(scratch, 'script.json');
const journalFile = path.join(scratch, 'journal.jsonl');
const kSource = 'crates\\zubbidi-bindings\\src\\firing_adjustment';

function fakeLibrary(name) {
  return path.join(path.dirname(modulePath()), `lib${name}.so`);
}

function writeScript(script) {
  fs.writeFileSync(scriptFile, JSON.stringify(script));
}

function journal() {
  if (!fs.existsSync(journalFile)) return [];
  return fs.readFileSync(journalFile, 'utf8').trim().split('\n').filter(Boolean).map((line) => JSON.parse(line));
}

function resetJournal() {
  fs.rmSync(journalFile, { force: true });
}

// Runs `script` as an ES module in a new node process with `args`; resolves with its exit and
// output. The limit only turns a hang into a failure.
function runChild(script, args = [], env = {}) {
  const file = path.join(scratch, `child-${Math.random().toString(36).slice(2)}.mjs`);
  fs.writeFileSync(file, script);
  const child = spawn(process.execPath, [...args, file], {
    stdio: ['ignore', 'pipe', 'pipe'], env: { ...process.env, ...env },
  });
  let stdout = '';
  let stderr = '';
  child.stdout.on('data', (chunk) => { stdout += chunk; });
  child.stderr.on('data', (chunk) => { stderr += chunk; });
  const limit = setTimeout(() => child.kill('SIGKILL'), 60_000);
  return new Promise((resolve) => child.once('exit', (code, signal) => {
    clearTimeout(limit);
    resolve({ code, signal, stdout, stderr });
  }));
}

before(() => {
  fs.mkdirSync(dllDir);
  fs.copyFileSync(fakeLibrary('zubbidi_fake_missing'), path.join(dllDir, 'libzubbidi.so'));
  process.env.ZUBBIDI_FAKE_SCRIPT = scriptFile;
  process.env.ZUBBIDI_FAKE_JOURNAL = journalFile;
  writeScript({});
  addon.setZubbidiOverwriteDll(false);
  addon.setZubbidiDllOutputDir(dllDir);
});

after(() => {
  addon.setLogCallback(() => {});
  removeTemporaryDirectory(scratch);
});

describe('arguments', () => {
  const object = new addon.FiringAdjustment(false);
  const refusals = [
    ['resetColorFiringAdjustment', [5], 'StringExpected', 'Expected a string, got Number'],
    ['resetColorFiringAdjustment', [], 'StringExpected', 'Expected a string, got Undefined'],
    ['resetColorFiringAdjustmentWithIndex', ['P', 'x'], 'NumberExpected',
      'Expected a number convertible to a signed 32-bit integer, got String'],
    ['resetColorFiringAdjustmentWithIndex', ['P'], 'NumberExpected',
      'Expected a number convertible to a signed 32-bit integer, got Undefined'],
    ['updateColorFiringAdjustment', ['P', null], 'NumberExpected',
      'Expected a number convertible to a signed 8-bit integer, got Null'],
    ['updateColorFiringAdjustment', ['P', {}], 'NumberExpected',
      'Expected a number convertible to a signed 8-bit integer, got Object'],
    ['updateColorFiringAdjustment', ['P', 128], 'GenericFailure', 'The number 128 does not fit into a signed 8-bit integer'],
    ['updateColorFiringAdjustment', ['P', -129], 'GenericFailure', 'The number -129 does not fit into a signed 8-bit integer'],
    // The first failing argument is the one reported.
    ['updateWhiteFiringAdjustmentWithIndex', [1, 'x', 999], 'StringExpected', 'Expected a string, got Number'],
  ];
  for (const [method, args, code, message] of refusals) {
    test(`${method}(${args.map((a) => JSON.stringify(a)).join(', ')}) throws ${code}`, () => {
      resetJournal();
      assert.throws(() => object[method](...args), (error) => {
        assert.ok(error instanceof Error);
        assert.equal(error.code, code);
        assert.equal(error.message, message);
        return true;
      });
      assert.deepEqual(journal(), []);
    });
  }

  test('accepted kinds start the operation; extra arguments are ignored', async () => {
    resetJournal();
    assert.equal(await object.updateColorFiringAdjustmentWithIndex('P', -7, -128, 'extra', {}), 0);
    assert.equal(await object.updateWhiteFiringAdjustment('P', 127, 1, 2, 3), 0);
    const calls = journal().filter((e) => e.function.includes('firing'));
    assert.deepEqual(calls.map((e) => [e.function, e.args]), [
      ['zubbidi_update_color_firing_adjustment_with_index', [-7, 1, 0, 0, 0, 128]],
      ['zubbidi_update_white_firing_adjustment', [1, 127, 0, 0, 0]],
    ]);
  });
});

describe('receivers', () => {
  const method = addon.FiringAdjustment.prototype.resetColorFiringAdjustment;
  const unwrap = 'Failed to unwrap exclusive reference of `FiringAdjustment` type from napi value';
  for (const [label, receiver] of [['a plain object', {}], ['the prototype', addon.FiringAdjustment.prototype],
    ['a function', () => {}]]) {
    test(`${label} gives the unwrap text`, () => {
      assert.throws(() => method.call(receiver, 'P'), (error) => {
        assert.equal(error.message, unwrap);
        assert.equal(error.code, 'InvalidArg');
        return true;
      });
    });
  }
});

// Open-to-close spans of the journal per printer name, in enter order.
function spans(events) {
  const result = [];
  const open = new Map();
  for (const event of events.sort((a, b) => a.enter_ns - b.enter_ns)) {
    if (event.function === 'zubbidi_open_printer') open.set(event.thread, { printer: event.printer, start: event.enter_ns });
    if (event.function === 'zubbidi_close_printer') {
      const span = open.get(event.thread);
      result.push({ ...span, end: event.exit_ns });
      open.delete(event.thread);
    }
  }
  return result;
}

function assertNoOverlap(list) {
  const sorted = [...list].sort((a, b) => a.start - b.start);
  for (let i = 1; i < sorted.length; i += 1) {
    assert.ok(sorted[i].start >= sorted[i - 1].end, `${sorted[i - 1].printer} and ${sorted[i].printer} overlap`);
  }
}

describe('printer locks', () => {
  test('calls on one printer never overlap; unknown printers exclude each other', async () => {
    writeScript({ functions: { zubbidi_reset_color_firing_adjustment: { delay_ms: 100 } } });
    resetJournal();
    const object = new addon.FiringAdjustment(false);
    const onP1 = Array.from({ length: 8 }, () => object.resetColorFiringAdjustment('P1'));
    const onP2 = Array.from({ length: 2 }, () => object.resetColorFiringAdjustment('P2'));
    assert.deepEqual(await Promise.all([...onP1, ...onP2]), Array(10).fill(0));
    writeScript({});
    const all = spans(journal());
    assert.equal(all.length, 10);
    // No serial is known for either name: every call takes the empty key, so none overlap.
    assertNoOverlap(all);
  });
});

describe('containment', () => {
  test('a NUL in the name rejects with the panic text and calls nothing', async () => {
    resetJournal();
    await assert.rejects(new addon.FiringAdjustment(false).resetColorFiringAdjustment('P\0Q'),
      { code: 'GenericFailure', message: 'Panic in async function' });
    assert.deepEqual(journal(), []);
  });

  test('a missing symbol rejects its method only', async () => {
    resetJournal();
    const object = new addon.FiringAdjustment(false);
    await assert.rejects(object.resetSpecialFiringAdjustmentWithIndex('P', 1), (error) => {
      assert.equal(error.code, 'GenericFailure');
      assert.match(error.message, /^Expected function, got error\.: .*zubbidi_reset_special_firing_adjustment_with_index/);
      return true;
    });
    // The printer was opened before the slot was found empty, and it was closed.
    assert.deepEqual(journal().map((e) => e.function), ['zubbidi_open_printer', 'zubbidi_close_printer']);
    const others = [
      object.resetColorFiringAdjustment('P'), object.resetColorFiringAdjustmentWithIndex('P', 1),
      object.resetWhiteFiringAdjustment('P'), object.resetWhiteFiringAdjustmentWithIndex('P', 1),
      object.updateColorFiringAdjustment('P', 1), object.updateColorFiringAdjustmentWithIndex('P', 1, 1),
      object.updateSpecialFiringAdjustmentWithIndex('P', 1, 1), object.updateWhiteFiringAdjustment('P', 1),
      object.updateWhiteFiringAdjustmentWithIndex('P', 1, 1),
    ];
    assert.deepEqual(await Promise.all(others), Array(9).fill(0));
  });

  test('a failing open skips the call and closes with null', async () => {
    writeScript({ open_codes: { P9: 1005 } });
    resetJournal();
    assert.equal(await new addon.FiringAdjustment(false).updateWhiteFiringAdjustment('P9', 3), 1005);
    writeScript({});
    assert.deepEqual(journal().map((e) => [e.function, e.args]),
      [['zubbidi_open_printer', []], ['zubbidi_close_printer', ['null']]]);
  });

  // These leave the process's loader failed, so each runs in a process of its own.
  const loaderFailures = [
    ['no output directory', '', /./],
    ['a file that is no ELF', `
      const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'zubbidi-nonelf-'));
      fs.writeFileSync(path.join(dir, 'libzubbidi.so'), 'not a library');
      addon.setZubbidiOverwriteDll(false);
      addon.setZubbidiDllOutputDir(dir);`, /libzubbidi\.so/],
  ];
  for (const [label, setup, pattern] of loaderFailures) {
    test(`${label}: every call rejects with the loader's text, the process goes on`, async () => {
      const result = await runChild(`
        import fs from 'node:fs'; import os from 'node:os'; import path from 'node:path';
        import { createRequire } from 'node:module';
        const addon = createRequire(import.meta.url)(${JSON.stringify(modulePath())});
        ${setup}
        const object = new addon.FiringAdjustment(false);
        const outcomes = [];
        for (const call of [() => object.resetColorFiringAdjustment('P'), () => object.updateWhiteFiringAdjustment('P', 1)]) {
          try { outcomes.push(['resolved', await call()]); } catch (error) { outcomes.push([error.code, error.message]); }
        }
        console.log(JSON.stringify(outcomes));`);
      assert.equal(result.code, 0, result.stderr);
      const outcomes = JSON.parse(result.stdout);
      assert.equal(outcomes.length, 2);
      for (const [code, message] of outcomes) {
        assert.equal(code, 'GenericFailure');
        assert.match(message, pattern);
      }
      assert.equal(outcomes[0][1], outcomes[1][1]);
    });
  }
});

describe('objects with calls under way', () => {
  for (const outcome of ['resolve', 'reject']) {
    test(`a dropped object settles its call and is collected after it (${outcome})`, async () => {
      // The call's open waits for the gate file, so the call is surely under way while the
      // object is dropped and collected garbage is looked for.
      const gate = path.join(scratch, `gate-${outcome}`);
      const gatedScript = path.join(scratch, `gated-${outcome}.json`);
      fs.writeFileSync(gatedScript, JSON.stringify({ open_wait_file: gate }));
      const result = await runChild(`
        import fs from 'node:fs';
        import { createRequire } from 'node:module';
        const addon = createRequire(import.meta.url)(${JSON.stringify(modulePath())});
        addon.setZubbidiOverwriteDll(false);
        addon.setZubbidiDllOutputDir(${JSON.stringify(dllDir)});
        let collected = false;
        const registry = new FinalizationRegistry(() => { collected = true; });
        const collect = async () => {
          for (let i = 0; i < 20 && !collected; i += 1) { globalThis.gc(); await new Promise((r) => setImmediate(r)); }
        };
        let promise;
        (() => {
          const object = new addon.FiringAdjustment(false);
          registry.register(object, 'object');
          promise = ${outcome === 'resolve'
    ? "object.resetColorFiringAdjustment('P')"
    : "object.resetSpecialFiringAdjustmentWithIndex('P', 1)"};
          promise.catch(() => {});
        })();
        await collect();
        const before = collected;
        fs.writeFileSync(${JSON.stringify(gate)}, '');
        let settled;
        try { settled = ['resolved', await promise]; } catch (error) { settled = ['rejected', error.code]; }
        await collect();
        console.log(JSON.stringify({ before, settled, after: collected }));`,
      ['--expose-gc'], { ZUBBIDI_FAKE_SCRIPT: gatedScript });
      assert.equal(result.code, 0, result.stderr);
      const report = JSON.parse(result.stdout);
      assert.equal(report.before, false, 'collected while its call was under way');
      assert.deepEqual(report.settled, outcome === 'resolve' ? ['resolved', 0] : ['rejected', 'GenericFailure']);
      assert.equal(report.after, true, 'never collected after the call settled');
    });
  }

  test('terminating a Worker with calls under way leaves the process running', async () => {
    writeScript({ functions: { zubbidi_reset_color_firing_adjustment: { delay_ms: 200 } } });
    const worker = new Worker(`
      const { parentPort, workerData } = require('node:worker_threads');
      const addon = require(workerData.module);
      const object = new addon.FiringAdjustment(false);
      for (let i = 0; i < 4; i += 1) object.resetColorFiringAdjustment('W');
      parentPort.postMessage('started');`, { eval: true, workerData: { module: modulePath() } });
    await new Promise((resolve, reject) => { worker.once('message', resolve); worker.once('error', reject); });
    await worker.terminate();
    assert.equal(await new addon.FiringAdjustment(false).resetWhiteFiringAdjustment('P'), 0);
    writeScript({});
  });
});

describe('log records', () => {
  test('each record is (null, 0, path, line, message); none with the flag false', async () => {
    const records = [];
    let arrived;
    const first = new Promise((resolve) => { arrived = resolve; });
    addon.setLogCallback((...record) => { records.push(record); arrived(); });
    assert.equal(await new addon.FiringAdjustment(false).resetColorFiringAdjustment('Quiet'), 0);
    assert.equal(await new addon.FiringAdjustment(true).resetWhiteFiringAdjustment('Loud'), 0);
    await first;
    assert.deepEqual(records, [[null, 0, kSource, 198, 'reset_white_firing_adjustment printer_name=Loud error=$0']]);
  });

  test('a throwing callback gives an uncaught exception while the promise still resolves', async () => {
    const result = await runChild(`
      import { createRequire } from 'node:module';
      const addon = createRequire(import.meta.url)(${JSON.stringify(modulePath())});
      addon.setZubbidiOverwriteDll(false);
      addon.setZubbidiDllOutputDir(${JSON.stringify(dllDir)});
      let uncaught;
      const seen = new Promise((resolve) => process.on('uncaughtException', (error) => { uncaught = error.message; resolve(); }));
      addon.setLogCallback(() => { throw new Error('from the callback'); });
      const code = await new addon.FiringAdjustment(true).resetColorFiringAdjustment('P');
      await seen;
      console.log(JSON.stringify({ code, uncaught }));`);
    assert.equal(result.code, 0, result.stderr);
    assert.deepEqual(JSON.parse(result.stdout), { code: 0, uncaught: 'from the callback' });
  });
});
