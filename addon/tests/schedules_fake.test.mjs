// CirculationSchedule and Humidify with the recording fake library in place of libzubbidi.so: the
// records the library receives byte for byte, library documents the real library never produces,
// and a failing open.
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

function writeScript(script) {
  fs.writeFileSync(scriptFile, JSON.stringify(script));
}

// The journal's calls since the last reset, as [function, args].
function takeJournal() {
  if (!fs.existsSync(journalFile)) return [];
  const calls = fs.readFileSync(journalFile, 'utf8').trim().split('\n').filter(Boolean).map((line) => JSON.parse(line))
    .map((e) => [e.function, e.args]);
  fs.rmSync(journalFile, { force: true });
  return calls;
}

function collectRecords() {
  const records = [];
  addon.setLogCallback((...record) => { records.push(record); });
  return records;
}

// Resolves once every record sent so far has arrived: records come in the order they were sent,
// so the main line of one more logged fetch marks the end.
async function drainRecords(records) {
  writeScript({ open_codes: { Drain: 1001 } });
  await new addon.Humidify(true).fetchHumidifyExtension('Drain');
  writeScript({});
  while (!records.some((r) => r[4].startsWith('fetch_humidify_extension printer_name=Drain'))) {
    await new Promise((resolve) => setImmediate(resolve));
  }
}

before(() => {
  installFakeLibrary(addon, { library: 'zubbidi_fake', dllDir, scriptFile, journalFile });
});

after(() => {
  addon.setLogCallback(() => {});
  removeTemporaryDirectory(scratch);
});

const le32 = (n) => Buffer.from(Int32Array.of(n).buffer).toString('hex');
const hex = (...bytes) => Buffer.from(bytes).toString('hex');

describe('records received by the library', () => {
  test('circulation: entries in key order with type_ at 8 + 8i, then fillers of 00:00 type 1', async () => {
    const object = new addon.CirculationSchedule(false);
    takeJournal();
    assert.equal(await object.updateCirculationSchedule('P', { '20:30': false, '08:00': true }), 0);
    assert.equal(await object.updateCirculationSchedule('P', {}), 0);
    const filler = hex(0, 0, 0, 0) + le32(1);
    const sent = takeJournal().filter(([name]) => name === 'zubbidi_update_circulation_schedule').map(([, a]) => a[0]);
    assert.deepEqual(sent, [
      hex(2, 0, 0, 0) + hex(8, 0, 0, 0) + le32(2) + hex(20, 30, 0, 0) + le32(1) + filler.repeat(6),
      hex(0, 0, 0, 0) + filler.repeat(8),
    ]);
  });

  test('humidify: count, seven entries at 4 + 8i, weekday little-endian, zero eighth entry and reserved bytes', async () => {
    const schedules = Array.from({ length: 7 }, (_, i) => ({
      weekday: i === 6 ? -2 : i, startHours: 8 + i, startMinutes: i, stopHours: 255, stopMinutes: 59,
    }));
    takeJournal();
    assert.equal(await new addon.Humidify(false).updateHumidifySchedule('P', { count: 5, schedules }), 0);
    const expected = hex(5, 0, 0, 0)
      + schedules.map((e) => le32(e.weekday) + hex(e.startHours, e.startMinutes, 255, 59)).join('')
      + '00'.repeat(8);
    const sent = takeJournal().filter(([name]) => name === 'zubbidi_update_humidify_schedule').map(([, a]) => a[0]);
    assert.deepEqual(sent, [expected]);
  });
});

describe('library documents', () => {
  const fixed = 'Unexpected value in circulation schedule';
  const panic = 'Panic in async function';
  // label, scripted text, the result or the rejection text, whether line 38 is written
  const circulation = [
    ['LONG is not long', { text: '{"06:00":"LONG","07:00":"long","08:00":""}' },
      [0, { '06:00': false, '07:00': true, '08:00': false }], true],
    ['not JSON', { text: '{"06:00":"long"} x' }, [0, {}], false],
    ['an array', { text: '["long"]' }, fixed, true],
    ['a number member', { text: '{"06:00":1}' }, fixed, true],
    ['not UTF-8', { text_hex: '7b2230363a3030223a22ff227d' }, panic, false],
  ];
  for (const [label, script, outcome, jsonLine] of circulation) {
    test(`circulation: ${label}`, async () => {
      writeScript({ functions: { zubbidi_fetch_circulation_schedule: script } });
      const records = collectRecords();
      takeJournal();
      const fetch = new addon.CirculationSchedule(true).fetchCirculationSchedule('P');
      if (typeof outcome === 'string') {
        await assert.rejects(fetch, { code: 'GenericFailure', message: outcome });
      } else {
        assert.deepEqual(await fetch, outcome);
      }
      const calls = takeJournal().map(([name]) => name);
      assert.deepEqual(calls.slice(-2), ['zubbidi_free_string', 'zubbidi_close_printer']);
      await drainRecords(records);
      assert.equal(records.some((r) => r[3] === 38), jsonLine);
    });
  }

  const humidify = [
    ['an array', { text: '["08:00,17:00"]' }, [0, {}]],
    ['not JSON', { text: 'nope' }, [0, {}]],
    ['texts kept as given', { text: ' {"1":",","0":"08:00,17:00"} ' }, [0, { 0: '08:00,17:00', 1: ',' }]],
    ['a number member', { text: '{"0":"08:00,17:00","1":5}' }, panic],
  ];
  for (const [label, script, outcome] of humidify) {
    test(`humidify: ${label}`, async () => {
      writeScript({ functions: { zubbidi_fetch_humidify_schedule: script } });
      const fetch = new addon.Humidify(false).fetchHumidifySchedule('P');
      if (typeof outcome === 'string') {
        await assert.rejects(fetch, { code: 'GenericFailure', message: outcome });
      } else {
        assert.deepEqual(await fetch, outcome);
      }
      writeScript({});
    });
  }
});

test('a failing open: the arguments are not examined and both resolve with its code', async () => {
  writeScript({ open_codes: { Closed: 1003 } });
  takeJournal();
  const six = Array.from({ length: 6 }, () => ({ weekday: 0, startHours: 0, startMinutes: 0, stopHours: 0, stopMinutes: 0 }));
  assert.equal(await new addon.CirculationSchedule(false).updateCirculationSchedule('Closed', { '8:00': true }), 1003);
  assert.equal(await new addon.Humidify(false).updateHumidifySchedule('Closed', { count: 6, schedules: six }), 1003);
  assert.deepEqual(takeJournal().map(([name]) => name), [
    'zubbidi_open_printer', 'zubbidi_close_printer', 'zubbidi_open_printer', 'zubbidi_close_printer',
  ]);
  writeScript({});
});
