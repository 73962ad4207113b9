// The Log class with the recording fake library: parts-log headers the real library never sends,
// the header text freed exactly when one was handed over, and empty chunks kept from the data
// callback.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import { loadModule, makeTemporaryDirectory, removeTemporaryDirectory } from './support/harness.mjs';
import { installFakeLibrary } from './support/fake-library.mjs';

const addon = loadModule();
const scratch = makeTemporaryDirectory();
const dllDir = path.join(scratch, 'dll');
const scriptFile = path.join(scratch, 'script.json');
const journalFile = path.join(scratch, 'journal.jsonl');

// Two records of the printer log: the 12-byte warning with code 300 at second 1, then one at 2.
const recordA = `${Buffer.from('EdGe').toString('hex')}000000010000000b0000012c`;
const recordB = `${Buffer.from('EdGe').toString('hex')}000000020000000b0000012d`;
const entryB = { timestamp: '2000-01-01T00:00:02Z', index: 0, kind: 1, level: 'warning', code: '0x0000012D', properties: '' };
const goodHeader = '{"serial_number":"S1","log_size":1024,"digits_18_code":"D18"}';

function writeScript(script) {
  fs.writeFileSync(scriptFile, JSON.stringify(script));
}

function journal() {
  if (!fs.existsSync(journalFile)) return [];
  return fs.readFileSync(journalFile, 'utf8').trim().split('\n').filter(Boolean).map((line) => JSON.parse(line));
}

before(() => {
  installFakeLibrary(addon, { library: 'zubbidi_fake', dllDir, scriptFile, journalFile });
});

after(() => removeTemporaryDirectory(scratch));

describe('parts-log header', () => {
  // name, scripted header, parts log expected
  const cases = [
    ['good', { text: goodHeader }, { logSize: '1024', digits18Code: 'D18', serialNumber: 'S1' }],
    ['size -1', { text: '{"serial_number":"S1","log_size":-1,"digits_18_code":"D18"}' }, null],
    ['not JSON', { text: 'log_size=1024' }, null],
    ['not an object', { text: '[1024]' }, null],
    ['no size', { text: '{"serial_number":"S1","digits_18_code":"D18"}' }, null],
    ['not UTF-8', { text_hex: Buffer.from('{"log_size":1024,"serial_number":"\xff"}', 'latin1').toString('hex') }, null],
    ['null text', {}, null],
  ];
  for (const [name, header, expected] of cases) {
    test(name, async () => {
      const functions = {};
      for (const f of ['zubbidi_fetch_parts_log', 'zubbidi_fetch_parts_log_common', 'zubbidictrl_fetch_parts_log']) {
        functions[f] = { ...header, chunks_hex: [recordA, '', recordB] };
      }
      writeScript({ functions });
      const log = new addon.Log(false);
      for (const method of ['fetchPartsLog', 'fetchPartsLogCommon', 'fetchPartsLogViaNetworkControlPort']) {
        fs.rmSync(journalFile, { force: true });
        // The first second (the record at 1) is skipped.
        assert.deepEqual(await log[method]('P', 9, 16), [0, [entryB], expected], method);
        const frees = journal().filter((e) => e.function === 'zubbidi_free_string');
        assert.deepEqual(frees.map((e) => e.args[0]), ['text' in header || 'text_hex' in header ? 'text' : 'null']);
      }
    });
  }
});

describe('failures', () => {
  test('a failed open calls no fetch and frees nothing', async () => {
    writeScript({ open_codes: { Q: 1001 }, functions: { zubbidi_fetch_parts_log: { text: goodHeader } } });
    fs.rmSync(journalFile, { force: true });
    assert.deepEqual(await new addon.Log(false).fetchPartsLog('Q', 0, 16), [1001, null, null]);
    assert.deepEqual(journal().map((e) => e.function), ['zubbidi_open_printer', 'zubbidi_close_printer']);
  });

  test('a failed fetch frees its text and keeps the entries it delivered', async () => {
    writeScript({
      functions: { zubbidi_fetch_parts_log: { code: 1006, text: goodHeader, chunks_hex: [recordA, recordB] } },
    });
    fs.rmSync(journalFile, { force: true });
    assert.deepEqual(await new addon.Log(false).fetchPartsLog('P', 0, 16), [1006, [entryB], null]);
    assert.equal(journal().filter((e) => e.function === 'zubbidi_free_string').length, 1);
  });

  test('the request carries the time widened and the size', async () => {
    writeScript({});
    fs.rmSync(journalFile, { force: true });
    await new addon.Log(false).fetchPartsLogCommon('P', 0xFFFFFFFF, 7);
    const call = journal().find((e) => e.function === 'zubbidi_fetch_parts_log_common');
    assert.deepEqual(call.args, [4294967295, 7]);
  });
});

test('chunks of 0 bytes never reach the data callback', async () => {
  writeScript({ functions: { zubbidi_fetch_log: { chunks_hex: ['', recordA, '', '', recordB, ''] } } });
  const sizes = [];
  const log = new addon.Log(false, (error, name, chunk) => sizes.push([name, chunk.length]));
  assert.deepEqual(await log.fetchLog('P'), [0, null]);
  await new Promise((resolve) => setImmediate(resolve));
  assert.deepEqual(sizes, [['P', 16], ['P', 16]]);
});
