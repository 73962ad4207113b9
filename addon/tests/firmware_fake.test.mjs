// FirmwareVersion and HostName with the recording fake library in place of libzubbidi.so: the
// version documents the printer cannot be made to send, failed opens, texts that are no UTF-8,
// the update entries as the library receives them, and the exact log records.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import { loadModule, makeTemporaryDirectory, removeTemporaryDirectory } from './support/harness.mjs';
import { installFakeLibrary } from './support/fake-library.mjs';
import { kSevenPartVersionWords, writeFirmwareFile } from './support/firmware-file.mjs';

const addon = loadModule();
const scratch = makeTemporaryDirectory();
const dllDir = path.join(scratch, 'dll');
const scriptFile = path.join(scratch, 'script.json');
const journalFile = path.join(scratch, 'journal.jsonl');
const kFirmwareSource = 'crates\\zubbidi-bindings\\src\\firmware_version';
const kHostSource = 'crates\\zubbidi-bindings\\src\\host_name';

function writeScript(script) {
  fs.writeFileSync(scriptFile, JSON.stringify(script));
}

function journal() {
  if (!fs.existsSync(journalFile)) return [];
  return fs.readFileSync(journalFile, 'utf8').trim().split('\n').filter(Boolean).map((line) => JSON.parse(line));
}

let records = [];
// Resolves with [source, line, message] of every record once one of `last` has arrived.
async function recordsUntil(last) {
  while (!records.some((r) => r[3] === last)) await new Promise((r) => setTimeout(r, 5));
  return records.map((r) => [r[2], r[3], r[4]]);
}

function fresh(script) {
  writeScript(script);
  fs.rmSync(journalFile, { force: true });
  records = [];
}

before(() => {
  installFakeLibrary(addon, { library: 'zubbidi_fake', dllDir, scriptFile, journalFile });
  addon.setLogCallback((...record) => records.push(record));
});

after(() => {
  addon.setLogCallback(() => {});
  removeTemporaryDirectory(scratch);
});

describe('an update before any readQwfData', () => {
  test('rejects after the maintenance check, without calling the update', async () => {
    fresh({});
    await assert.rejects(new addon.FirmwareVersion(false).updateFirmware('F', 4), { message: 'Panic in async function' });
    assert.deepEqual(journal().map((e) => e.function), ['zubbidi_open_printer', 'zubbidi_is_maintenance_mode_acceptable',
      'zubbidi_close_printer', 'zubbidi_open_printer', 'zubbidi_close_printer']);
  });
});

describe('version documents', () => {
  const firmware = new addon.FirmwareVersion(true);
  const zeros = Array(9).fill('0');
  const only = (first) => [first, ...zeros.slice(1)];
  // document (text or hex bytes), list, whether the line-224 record is sent
  const table = [
    ['one key', { text: '{"main_pcb_firmware":"01.02.0003"}' }, only('01.02.0003'), true],
    ['empty', { text: '{"main_pcb_firmware":""}' }, only(''), true],
    ['number', { text: '{"main_pcb_firmware":5}' }, zeros, true],
    ['array', { text: '["main_pcb_firmware"]' }, zeros, true],
    ['not JSON', { text: 'main_pcb_firmware' }, zeros, false],
    ['not UTF-8', { text_hex: '7b226d61696e5f7063625f6669726d77617265223a22ff227d' }, zeros, false],
  ];
  for (const [name, document, list, parsed] of table) {
    test(name, async () => {
      fresh({ functions: { zubbidi_fetch_firmware_version: document } });
      assert.deepEqual(await firmware.fetchFirmwareVersion('F'), [0, list]);
      const lines = (await recordsUntil(331)).map((r) => r[1]);
      assert.deepEqual(lines, parsed ? [224, 331] : [331]);
      assert.deepEqual(journal().map((e) => e.function), ['zubbidi_open_printer', 'zubbidi_fetch_firmware_version',
        'zubbidi_free_string', 'zubbidi_close_printer']);
    });
  }

  test('the records, with a quote in a version text', async () => {
    fresh({ functions: { zubbidi_fetch_firmware_version_for_vok500: { text: '{"main_pcb_firmware":"1\\"2","x":[1]}' } } });
    const [code, list] = await firmware.fetchFirmwareVersionForVok500('F');
    assert.deepEqual([code, list], [0, ['1"2', ...Array(10).fill('0')]]);
    assert.deepEqual(await recordsUntil(331), [
      [kFirmwareSource, 224, 'fetch_firmware_version_for_vok500 json={"main_pcb_firmware":"1\\"2","x":[1]}'],
      [kFirmwareSource, 331, `fetch_firmware_version_for_vok500 printer_name=F error=0 firmware_versions=["1\\"2"${
        ', "0"'.repeat(10)}]`],
    ]);
  });

  test('a failed open: only the result record, nothing to free', async () => {
    fresh({ open_codes: { Closed: 7 } });
    assert.deepEqual(await firmware.fetchFirmwareVersionForVok8('Closed'), [7, Array(13).fill('0')]);
    assert.deepEqual(await recordsUntil(331), [[kFirmwareSource, 331,
      `fetch_firmware_version_for_vok8 printer_name=Closed error=7 firmware_versions=["0"${', "0"'.repeat(12)}]`]]);
    assert.deepEqual(journal().map((e) => e.function), ['zubbidi_open_printer', 'zubbidi_close_printer']);
  });

  test('a failed call still frees its text', async () => {
    fresh({ functions: { zubbidi_fetch_firmware_version: { code: 3, text: '{"main_pcb_firmware":"9"}' } } });
    assert.deepEqual(await firmware.fetchFirmwareVersion('F'), [3, zeros]);
    assert.ok(journal().some((e) => e.function === 'zubbidi_free_string' && e.args[0] === 'text'));
  });
});

describe('update entries', () => {
  test('the library receives the newer part pointing at the file bytes', async () => {
    const firmware = new addon.FirmwareVersion(true);
    const file = path.join(scratch, 'f.qwf');
    const data = Array.from({ length: 12 }, (_, i) => 0xf0 + i);
    const words = kSevenPartVersionWords.map((w) => [w, 0x01000000]);
    words[2][1] = 0x01000005;  // part 3
    words.push([179, 800], [184, 12]);
    writeFirmwareFile(file, 900, words, [[800, data]]);
    fresh({});
    assert.equal((await firmware.readQwfData(4, file, Array(7).fill('01.00.0000')))[0], 0);
    assert.equal(await firmware.updateFirmware('F', 4), 0);
    const update = journal().find((e) => e.function === 'zubbidi_update_firmware');
    assert.deepEqual(update.args, [{ part_id: 3, reserved: 0, version: 0x01000005, length: 12,
      data: Buffer.from(data).toString('hex') }]);
    assert.deepEqual((await recordsUntil(508)).filter((r) => r[1] === 508),
      [[kFirmwareSource, 508, 'update_firmware printer_name=F error=0']]);
  });
});

describe('host names', () => {
  const host = new addon.HostName(true);
  test('a name that is no UTF-8 rejects', async () => {
    fresh({ functions: { zubbidi_fetch_hostname: { text_hex: '61c3' } } });
    await assert.rejects(host.fetchHostName('F'), { message: 'Panic in async function' });
    assert.ok(journal().some((e) => e.function === 'zubbidi_free_string'));
  });

  test('a NUL with a failing open resolves with the open code', async () => {
    fresh({ open_codes: { Closed: 7 } });
    assert.equal(await host.updateHostName('Closed', 'a\0b'), 7);
    assert.deepEqual(await recordsUntil(46), [[kHostSource, 46, 'update_host_name printer_name=Closed host_name=a\0b error=7']]);
  });

  test('a failed fetch gives the empty name', async () => {
    fresh({ functions: { zubbidi_fetch_hostname: { code: 4, text: 'x' } } });
    assert.deepEqual(await host.fetchHostName('F'), [4, '']);
    assert.deepEqual(await recordsUntil(31), [[kHostSource, 31, 'fetch_host_name printer_name=F error=4 host_name=']]);
  });
});
