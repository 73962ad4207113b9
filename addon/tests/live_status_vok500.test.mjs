// fetchLiveStatusVok500 with the complete recording fake library: its log line writes the
// document quoted, it records the serial number like the other live status methods.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';

import { loadModule, makeTemporaryDirectory, removeTemporaryDirectory } from './support/harness.mjs';
import { installFakeLibrary } from './support/fake-library.mjs';

const addon = loadModule();
const scratch = makeTemporaryDirectory();
const dllDir = path.join(scratch, 'dll');
const scriptFile = path.join(scratch, 'script.json');
const journalFile = path.join(scratch, 'journal.jsonl');
const kSource = 'crates\\zubbidi-bindings\\src\\live_status';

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

after(() => {
  addon.setLogCallback(() => {});
  removeTemporaryDirectory(scratch);
});

// Tells whether slow resets on the two names run together (they lock different serial numbers).
async function overlap(nameA, nameB) {
  writeScript({ functions: { zubbidi_reset_color_firing_adjustment: { delay_ms: 300 } } });
  fs.rmSync(journalFile, { force: true });
  const object = new addon.FiringAdjustment(false);
  await Promise.all([object.resetColorFiringAdjustment(nameA), object.resetColorFiringAdjustment(nameB)]);
  writeScript({});
  const [a, b] = journal().filter((e) => e.function === 'zubbidi_reset_color_firing_adjustment');
  return a.enter_ns < b.exit_ns && b.enter_ns < a.exit_ns;
}

test('the log line quotes the document, also when it is empty after a failure', async () => {
  const records = [];
  addon.setLogCallback((error, level, source, line, message) => records.push([source, line, message]));
  const text = '{"serial_number":"Q\\"1","t":"a\\\\b"}';
  writeScript({ functions: { zubbidi_fetch_live_status_vok500: { text } } });
  assert.deepEqual(await new addon.LiveStatus(true).fetchLiveStatusVok500('V'), [0, text]);
  writeScript({ functions: { zubbidi_fetch_live_status_vok500: { code: 1003 } } });
  assert.deepEqual(await new addon.LiveStatus(true).fetchLiveStatusVok500('V'), [1003, '']);
  writeScript({});
  await new Promise((resolve) => setImmediate(resolve));
  assert.deepEqual(records, [
    [kSource, 130, `fetch_live_status_vok500 printer_name=V error=0 live_status=${JSON.stringify(text)}`],
    [kSource, 130, 'fetch_live_status_vok500 printer_name=V error=1003 live_status=""'],
  ]);
});

test('it records the serial number; a failure keeps it', async () => {
  const fetch = async (text, name) => {
    writeScript({ functions: { zubbidi_fetch_live_status_vok500: { text } } });
    await new addon.LiveStatus(false).fetchLiveStatusVok500(name);
    writeScript({});
  };
  assert.equal(await overlap('A', 'B'), false);
  await fetch('{"serial_number":"SA"}', 'A');
  await fetch('{"serial_number":"SB"}', 'B');
  assert.equal(await overlap('A', 'B'), true);
  writeScript({ functions: { zubbidi_fetch_live_status_vok500: { code: 1003 } } });
  assert.deepEqual(await new addon.LiveStatus(false).fetchLiveStatusVok500('A'), [1003, '']);
  assert.equal(await overlap('A', 'B'), true);
  await fetch('{"serial_number":""}', 'A');
  assert.equal(await overlap('A', 'B'), false);
});
