import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import { after, describe, test } from 'node:test';

import { loadModule, makeTemporaryDirectory, modulePath, removeTemporaryDirectory } from './support/harness.mjs';

const addon = loadModule();
const scratch = makeTemporaryDirectory();
after(() => removeTemporaryDirectory(scratch));

// Runs `script` in a new node process; resolves with its exit code and signal. The limit only
// turns a hang into a failure and is far above what the script needs.
function runScript(script) {
  const child = spawn(process.execPath, ['-e', script], { stdio: ['ignore', 'inherit', 'pipe'] });
  let stderr = '';
  child.stderr.on('data', (chunk) => { stderr += chunk; });
  const limit = setTimeout(() => child.kill('SIGKILL'), 60_000);
  return new Promise((resolve) => child.once('exit', (code, signal) => {
    clearTimeout(limit);
    resolve({ code, signal, stderr });
  }));
}

describe('setLogCallback', () => {
  for (const [label, args] of [['no argument', []], ['undefined', [undefined]], ['5', [5]], ['an object', [{}]]]) {
    test(`with ${label} throws FunctionExpected`, () => {
      assert.throws(() => addon.setLogCallback(...args), (error) => {
        assert.ok(error instanceof Error);
        assert.equal(error.code, 'FunctionExpected');
        return true;
      });
    });
  }

  test('installs and replaces a function', () => {
    assert.equal(addon.setLogCallback(() => {}), undefined);
    assert.equal(addon.setLogCallback(function second() {}), undefined);
    // A failed replacement leaves the installed function alone and throws nothing else.
    assert.throws(() => addon.setLogCallback('not a function'), { code: 'FunctionExpected' });
  });

  test('an installed callback does not keep the process alive', async () => {
    const result = await runScript(`const addon = require(${JSON.stringify(modulePath())});
      addon.setLogCallback(() => {});
      addon.setLogCallback((...args) => console.log(args));
      addon.setZubbidiDllOutputDir(${JSON.stringify(scratch)});`);
    assert.equal(result.signal, null, `the script did not end by itself: ${result.stderr}`);
    assert.equal(result.code, 0, result.stderr);
  });
});
