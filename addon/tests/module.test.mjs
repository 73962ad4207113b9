import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { after, describe, test } from 'node:test';
import { fileURLToPath } from 'node:url';
import { Worker } from 'node:worker_threads';

import { loadModule, makeTemporaryDirectory, modulePath, removeTemporaryDirectory } from './support/harness.mjs';

const addon = loadModule();
const here = path.dirname(fileURLToPath(import.meta.url));
const scratch = makeTemporaryDirectory();
after(() => removeTemporaryDirectory(scratch));

describe('exports', () => {
  test('LogLevel has exactly the six levels', () => {
    assert.deepEqual(Object.entries(addon.LogLevel), [
      ['Debug', 0], ['Info', 1], ['Warn', 2], ['Error', 3], ['Fatal', 4], ['None', 5],
    ]);
  });

  test('the module functions come in their order', () => {
    assert.deepEqual(Object.keys(addon).slice(0, 4),
      ['setZubbidiDllOutputDir', 'setZubbidiOverwriteDll', 'LogLevel', 'setLogCallback']);
    for (const name of ['setZubbidiDllOutputDir', 'setZubbidiOverwriteDll', 'setLogCallback']) {
      assert.equal(typeof addon[name], 'function');
      assert.equal(addon[name].name, name);
    }
  });
});

describe('setters', () => {
  const wrongKinds = [
    ['setZubbidiDllOutputDir', [5], 'StringExpected'],
    ['setZubbidiDllOutputDir', [], 'StringExpected'],
    ['setZubbidiDllOutputDir', [null], 'StringExpected'],
    ['setZubbidiOverwriteDll', ['yes'], 'BooleanExpected'],
    ['setZubbidiOverwriteDll', [0], 'BooleanExpected'],
    ['setZubbidiOverwriteDll', [], 'BooleanExpected'],
  ];
  for (const [name, args, code] of wrongKinds) {
    test(`${name}(${args.map((a) => JSON.stringify(a) ?? 'undefined').join(', ')}) throws ${code}`, () => {
      assert.throws(() => addon[name](...args), (error) => {
        assert.ok(error instanceof Error);
        assert.equal(error.code, code);
        assert.ok(error.message.length > 0);
        return true;
      });
    });
  }

  test('right kinds return undefined', () => {
    assert.equal(addon.setZubbidiDllOutputDir(path.join(scratch, 'first')), undefined);
    assert.equal(addon.setZubbidiDllOutputDir(path.join(scratch, 'second')), undefined);
    assert.equal(addon.setZubbidiOverwriteDll(false), undefined);
    assert.equal(addon.setZubbidiOverwriteDll(true), undefined);
    // Nothing is written before an operation needs the library.
    assert.equal(fs.existsSync(path.join(scratch, 'second')), false);
  });
});

describe('process and threads', () => {
  test('loads in the main thread and in a Worker at once', async () => {
    const worker = new Worker(path.join(here, 'support', 'worker-load.mjs'), {
      workerData: { module: modulePath() },
    });
    const reply = await new Promise((resolve, reject) => {
      worker.once('message', resolve);
      worker.once('error', reject);
    });
    assert.deepEqual(reply.levels, Object.keys(addon.LogLevel));
    assert.equal(reply.outputDirCode, 'StringExpected');
    assert.equal(reply.functionsAreOwn, true);
    await worker.terminate();
    // The main thread's exports still work after the Worker's environment is gone.
    assert.throws(() => addon.setLogCallback(1), { code: 'FunctionExpected' });
  });
});

describe('the module file', () => {
  test('exports only the registration symbols', () => {
    const listing = execFileSync('nm', ['-D', '--defined-only', modulePath()], { encoding: 'utf8' });
    const defined = listing.trim().split('\n').map((line) => line.trim().split(/\s+/).pop()).sort();
    assert.deepEqual(defined, ['napi_register_module_v1', 'node_api_module_get_api_version_v1']);
  });

  test('carries its version note and no link to libzubbidi.so', () => {
    const notes = execFileSync('readelf', ['--notes', modulePath()], { encoding: 'utf8' });
    assert.match(notes, /\.note\.duvidu\.version/);
    const dynamic = execFileSync('readelf', ['--dynamic', modulePath()], { encoding: 'utf8' });
    assert.doesNotMatch(dynamic, /libzubbidi/);
  });
});
