// The EEPROM reads of Alignment and VRating with the recording fake library in place of
// libzubbidi.so, for what the simulator cannot show: which library calls a failing open or a
// failing load leaves out, and that the record is freed when an offset is refused.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import { loadModule, makeTemporaryDirectory, modulePath, removeTemporaryDirectory } from './support/harness.mjs';
import { collectRecords } from './support/records.mjs';

const addon = loadModule();
const scratch = makeTemporaryDirectory();
const dllDir = path.join(scratch, 'dll');
const scriptFile = path.join(scratch, 'script.json');
const journalFile = path.join(scratch, 'journal.jsonl');

function calls() {
  if (!fs.existsSync(journalFile)) return [];
  return fs.readFileSync(journalFile, 'utf8').trim().split('\n').filter(Boolean).map((line) => JSON.parse(line))
    .map((entry) => [entry.function.replace(/^zubbidi_/, ''), ...entry.args]);
}

before(() => {
  fs.mkdirSync(dllDir);
  fs.copyFileSync(path.join(path.dirname(modulePath()), 'libzubbidi_fake.so'), path.join(dllDir, 'libzubbidi.so'));
  process.env.ZUBBIDI_FAKE_SCRIPT = scriptFile;
  process.env.ZUBBIDI_FAKE_JOURNAL = journalFile;
  addon.setZubbidiOverwriteDll(false);
  addon.setZubbidiDllOutputDir(dllDir);
});

after(() => {
  addon.setLogCallback(() => {});
  removeTemporaryDirectory(scratch);
});

// [class, method, arguments after the name, block, result of a failure, its log message after the code]
const reads = [
  ['Alignment', 'fetchWhiteColorAlignment', [0, 2], 0x8013, (code) => [code, 0, 0],
    (code) => `fetch_white_color_alignment printer_name=F error=${code} tate=0 yoko=0`],
  ['VRating', 'fetchVRating', [[0, 1]], 0x8016, (code) => [code, []],
    (code) => `fetch_v_rating printer_name=F error=${code} v_rates=$[]`],
];

describe('EEPROM reads with the fake library', () => {
  for (const [className, method, args, block, failed, message] of reads) {
    test(`${method}: a failing open calls neither the load nor the free and logs only the result`, async () => {
      fs.writeFileSync(scriptFile, JSON.stringify({ open_codes: { F: 1001 } }));
      fs.rmSync(journalFile, { force: true });
      const log = collectRecords(addon);
      assert.deepEqual(await new addon[className](true)[method]('F', ...args), failed(1001));
      assert.deepEqual(calls(), [['open_printer'], ['close_printer', 'null']]);
      await log.arrived(1);
      assert.deepEqual(log.records.map((r) => r[4]), [message(1001)]);
    });

    test(`${method}: a failing load frees its null record and logs only the result`, async () => {
      fs.writeFileSync(scriptFile, JSON.stringify({ functions: { zubbidi_load_eeprom_block_data: { code: 1006 } } }));
      fs.rmSync(journalFile, { force: true });
      const log = collectRecords(addon);
      assert.deepEqual(await new addon[className](true)[method]('F', ...args), failed(1006));
      assert.deepEqual(calls(), [['open_printer'], ['load_eeprom_block_data', block], ['free_eeprom_block_data', 'null'],
        ['close_printer', 'handle']]);
      await log.arrived(1);
      assert.deepEqual(log.records.map((r) => r[4]), [message(1006)]);
    });

    test(`${method}: an offset outside the block frees the record, closes the printer and rejects`, async () => {
      fs.writeFileSync(scriptFile, JSON.stringify({ functions: { zubbidi_load_eeprom_block_data: { block_hex: '01' } } }));
      fs.rmSync(journalFile, { force: true });
      await assert.rejects(new addon[className](false)[method]('F', ...args), {
        code: 'GenericFailure', message: 'EEPROM offset is outside the block',
      });
      assert.deepEqual(calls(), [['open_printer'], ['load_eeprom_block_data', block], ['free_eeprom_block_data', 'record'],
        ['close_printer', 'handle']]);
    });
  }
});
