// FirmwareVersion and HostName against the real communication library and the printer simulator:
// firmware file comparison, what an update sends and what it does to the stored file, the three
// version fetches, the host name, and the log records.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import {
  loadModule, makeTemporaryDirectory, removeTemporaryDirectory, startPrinterSim, uniqueLoopbackAddress,
  writePrintersConf,
} from './support/harness.mjs';
import { kSevenPartVersionWords, writeFirmwareFile } from './support/firmware-file.mjs';

const addon = loadModule();
const scratch = makeTemporaryDirectory();
const dllDir = path.join(scratch, 'dll');
const printers = {};
const sims = {};

async function startSim(name, options = {}) {
  const address = printers[name]?.address ?? uniqueLoopbackAddress();
  const journal = path.join(scratch, `${name}.jsonl`);
  const state = path.join(scratch, `${name}.state.json`);
  fs.writeFileSync(state, JSON.stringify(options.state ?? {}));
  sims[name] = await startPrinterSim(address, { journal, state, model: options.model, replyDelayMs: options.replyDelayMs });
  printers[name] = { address, journal };
  return `socket://${address}:48000`;
}

function journal(name) {
  const file = printers[name].journal;
  if (!fs.existsSync(file)) return [];
  return fs.readFileSync(file, 'utf8').trim().split('\n').filter(Boolean).map((line) => JSON.parse(line));
}

// The firmware commands and parts the printer received since `from` journal events.
function firmwareTraffic(name, from) {
  return journal(name).slice(from)
    .filter((e) => (e.event === 'command' && (e.code === 0x16 || e.code === 0x1a)) || e.event === 'firmware_part')
    .map((e) => (e.event === 'command' ? e.code : { part_id: e.part_id, version: e.version, length: e.length, ok: e.checksum_matches }));
}

const firmwareFile = path.join(scratch, 'firmware.qwf');
const seven = Array(7).fill('01.00.0000');

// A seven-part file whose part 1 is version 0x01020000 and 16 bytes long at byte 1000; the other
// parts are 0x01000000 unless `versions` says otherwise.
function writeSevenPartFile(versions = {}, part1 = { offset: 1000, length: 16 }) {
  const words = kSevenPartVersionWords.map((word, row) => [word, versions[row] ?? (row === 0 ? 0x01020000 : 0x01000000)]);
  words.push([151, part1.offset], [162, part1.length]);
  const data = Array.from({ length: 16 }, (_, i) => i + 1);
  return writeFirmwareFile(firmwareFile, 1024, words, [[1000, data]]);
}

// Part ids of the version reply in the order of each fetch's list; the simulators report version
// 0x0a0b0000 + position for each, which the library writes as "0a.0b.000N".
const kPartIds = {
  base: [0x0100, 0x0200, 0x0201, 0x0300, 0x0500, 0x0600, 0x0601, 0x0700, 0x0800],
  vok8: [0x0100, 0x0200, 0x0201, 0x0202, 0x0300, 0x0500, 0x0600, 0x0601, 0x0602, 0x0603, 0x0604, 0x0605, 0x0700],
  vok500: [0x0100, 0x0200, 0x0300, 0x0500, 0x0600, 0x0601, 0x0700, 0x0202, 0x0900, 0x0a00, 0x0201],
};
const seededVersions = (model) => ({ firmware_versions: kPartIds[model].map((partId, i) => ({ part_id: partId, version: 0x0a0b0000 + i + 1 })) });
const expectedVersions = (model) => kPartIds[model].map((_, i) => `0a.0b.${(i + 1).toString(16).padStart(4, '0')}`);

let records = [];
// Resolves once a record of `line` has arrived (records reach JavaScript after the promise may have).
async function recordsOf(...lines) {
  while (!lines.every((line) => records.some((r) => r[3] === line))) await new Promise((r) => setTimeout(r, 5));
  return records.filter((r) => lines.includes(r[3])).map((r) => [r[2], r[3], r[4]]);
}

before(async () => {
  const ports = {
    P: await startSim('P', { state: seededVersions('base') }),
    Refusing: await startSim('Refusing', { state: { result_code: 15 } }),
    Vok8: await startSim('Vok8', { model: 'vok8', state: seededVersions('vok8') }),
    Vok500: await startSim('Vok500', { model: 'vok500', state: seededVersions('vok500') }),
  };
  writePrintersConf(path.join(scratch, 'config'), ports);
  addon.setZubbidiDllOutputDir(dllDir);
  addon.setLogCallback((...record) => records.push(record));
});

after(async () => {
  addon.setLogCallback(() => {});
  await Promise.all(Object.values(sims).map((sim) => sim.stop()));
  removeTemporaryDirectory(scratch);
});

describe('the classes', () => {
  test('prototypes in order, every method enumerable', () => {
    const expected = {
      FirmwareVersion: ['constructor', 'fetchFirmwareVersion', 'fetchFirmwareVersionForVok500',
        'fetchFirmwareVersionForVok8', 'readQwfData', 'updateFirmware', 'updateFirmwareVok500'],
      HostName: ['constructor', 'fetchHostName', 'updateHostName'],
    };
    for (const [name, properties] of Object.entries(expected)) {
      assert.deepEqual(Object.getOwnPropertyNames(addon[name].prototype), properties);
      for (const method of properties.slice(1)) {
        const descriptor = Object.getOwnPropertyDescriptor(addon[name].prototype, method);
        assert.deepEqual([descriptor.writable, descriptor.enumerable, descriptor.configurable], [true, true, true]);
      }
      assert.throws(() => addon[name].prototype[properties[1]].call({}, 'P'), (e) => e.message.includes(name));
    }
  });

  test('readQwfData argument kinds', () => {
    const firmware = new addon.FirmwareVersion(false);
    assert.throws(() => firmware.readQwfData(4, firmwareFile, '01.00.0000'),
      { code: 'InvalidArg', message: 'Given napi value is not an array' });
    assert.throws(() => firmware.readQwfData(4, firmwareFile, ['01.00.0000', 1]), { code: 'StringExpected' });
  });
});

describe('firmware files and updates', () => {
  const firmware = new addon.FirmwareVersion(true);
  const newerFirst = ['01.02.0000', ...Array(6).fill('01.00.0000')];

  test('readQwfData compares the file with the given versions', async () => {
    writeSevenPartFile();
    assert.deepEqual(await firmware.readQwfData(4, firmwareFile, seven), [0, newerFirst, newerFirst]);
    writeSevenPartFile({ 0: 0x01000000 });
    assert.deepEqual(await firmware.readQwfData(4, firmwareFile, seven), [-3, seven, seven]);
    writeSevenPartFile({ 0: 0x01000000, 3: 0x00ff0000 });
    const lower = [...seven];
    lower[3] = '00.FF.0000';
    assert.deepEqual(await firmware.readQwfData(4, firmwareFile, seven), [-2, lower, seven]);
    assert.deepEqual(await firmware.readQwfData(4, path.join(scratch, 'missing.qwf'), seven), [-1, [], []]);
    await assert.rejects(firmware.readQwfData(0, firmwareFile, seven), { message: 'Panic in async function' });
    await assert.rejects(firmware.readQwfData(4, firmwareFile, [...seven.slice(1), '1.0x']),
      { message: 'Panic in async function' });
    assert.equal((await firmware.readQwfData(8, firmwareFile, seven.slice(1)))[0], -2);
  });

  test('an update sends the newer part with its own version and empties the store', async () => {
    writeSevenPartFile();
    await firmware.readQwfData(4, firmwareFile, seven);
    const from = journal('P').length;
    records = [];
    assert.equal(await firmware.updateFirmware('P', 4), 0);
    // The maintenance check, then the update's own request: maintenance mode and the part.
    assert.deepEqual(firmwareTraffic('P', from),
      [0x16, 0x16, 0x1a, { part_id: 1, version: 0x01020000, length: 16, ok: true }]);
    assert.deepEqual(await recordsOf(508),
      [['crates\\zubbidi-bindings\\src\\firmware_version', 508, 'update_firmware printer_name=P error=0']]);
    await assert.rejects(firmware.updateFirmware('P', 4), { message: 'Panic in async function' });
  });

  test('a refused maintenance check sends nothing more and keeps the store', async () => {
    writeSevenPartFile();
    await firmware.readQwfData(4, firmwareFile, seven);
    const from = journal('Refusing').length;
    assert.equal(await firmware.updateFirmware('Refusing', 4), 15);
    assert.deepEqual(firmwareTraffic('Refusing', from), [0x16]);
    await sims.Refusing.stop();
    await startSim('Refusing');
    assert.equal(await firmware.updateFirmware('Refusing', 4), 0);
    assert.deepEqual(firmwareTraffic('Refusing', 0).slice(-2), [0x1a, { part_id: 1, version: 0x01020000, length: 16, ok: true }]);
  });

  test('no newer part sends the check alone and empties the store', async () => {
    writeSevenPartFile({ 0: 0x01000000 });
    await firmware.readQwfData(4, firmwareFile, seven);
    const from = journal('P').length;
    assert.equal(await firmware.updateFirmware('P', 4), 0);
    assert.deepEqual(firmwareTraffic('P', from), [0x16, 0x16]);
    await assert.rejects(firmware.updateFirmware('P', 4), { message: 'Panic in async function' });
  });

  test('part 9 of the eight-part layout: the Vok500 update sends it, the other refuses it', async () => {
    const versions = Array(8).fill('01.00.0000');
    const words = [[104, 0x01000000], [111, 0x01000000], [121, 0x01000000], [132, 0x01000000], [139, 0x01000000],
      [145, 0x01000000], [147, 0x01000000], [109, 0x01030000], [168, 1000], [173, 8]];
    writeFirmwareFile(firmwareFile, 1024, words, [[1000, [9, 8, 7, 6, 5, 4, 3, 2]]]);
    assert.equal((await firmware.readQwfData(0, firmwareFile, versions))[0], 0);
    let from = journal('P').length;
    assert.equal(await firmware.updateFirmware('P', 0), 1000);
    assert.deepEqual(firmwareTraffic('P', from), [0x16]);
    from = journal('P').length;
    assert.equal(await firmware.updateFirmwareVok500('P', 0), 0);
    assert.deepEqual(firmwareTraffic('P', from), [0x16, 0x16, 0x1a, { part_id: 9, version: 0x01030000, length: 8, ok: true }]);
  });

  test('a part past the end of the file rejects and keeps the store', async () => {
    writeSevenPartFile({}, { offset: 1020, length: 5 });
    await firmware.readQwfData(4, firmwareFile, seven);
    await assert.rejects(firmware.updateFirmware('P', 4), { message: 'Panic in async function' });
    // The store is kept, so the same update fails the same way.
    await assert.rejects(firmware.updateFirmware('P', 4), { message: 'Panic in async function' });
    assert.equal(await firmware.updateFirmware('Unknown', 4), 1001);
  });

  test('a readQwfData started during an update waits for the transfer', async () => {
    // The same printer again, now answering slowly.
    await sims.Refusing.stop();
    await startSim('Refusing', { replyDelayMs: 300 });
    writeSevenPartFile();
    await firmware.readQwfData(4, firmwareFile, seven);
    const from = journal('Refusing').length;
    const update = firmware.updateFirmware('Refusing', 4);
    // Once the part has arrived the transfer holds the store's lock until the library returns,
    // which is no sooner than the simulator's reply delay after the part arrived (both times are
    // read from the monotonic clock).
    let part;
    while (!(part = journal('Refusing').slice(from).find((e) => e.event === 'firmware_part'))) {
      await new Promise((r) => setTimeout(r, 2));
    }
    const read = await firmware.readQwfData(4, firmwareFile, seven);
    const settledMs = Number(process.hrtime.bigint() / 1000000n);
    assert.equal(read[0], 0);
    assert.ok(settledMs >= part.ms + 300, `read settled at ${settledMs}, part arrived at ${part.ms}`);
    assert.equal(await update, 0);
    // The finished update leaves the file read after its transfer in the store.
    assert.equal(await firmware.updateFirmware('Refusing', 4), 0);
  });
});

describe('version fetches', () => {
  const firmware = new addon.FirmwareVersion(true);
  test('each fetch fills its list from the printer of its model', async () => {
    for (const [method, printer, model] of [['fetchFirmwareVersion', 'P', 'base'],
      ['fetchFirmwareVersionForVok8', 'Vok8', 'vok8'], ['fetchFirmwareVersionForVok500', 'Vok500', 'vok500']]) {
      assert.deepEqual(await firmware[method](printer), [0, expectedVersions(model)], method);
    }
    assert.deepEqual(await firmware.fetchFirmwareVersion('Unknown'), [1001, Array(9).fill('0')]);
    assert.deepEqual(await firmware.fetchFirmwareVersionForVok8('Unknown'), [1001, Array(13).fill('0')]);
  });
});

describe('host names', () => {
  const host = new addon.HostName(true);
  test('set and read back', async () => {
    records = [];
    assert.equal(await host.updateHostName('P', 'PRN2'), 0);
    assert.deepEqual(await host.fetchHostName('P'), [0, 'PRN2']);
    assert.deepEqual(await recordsOf(46, 31), [
      ['crates\\zubbidi-bindings\\src\\host_name', 46, 'update_host_name printer_name=P host_name=PRN2 error=0'],
      ['crates\\zubbidi-bindings\\src\\host_name', 31, 'fetch_host_name printer_name=P error=0 host_name=PRN2'],
    ]);
    const forty = 'abcdefghij'.repeat(4);
    assert.equal(await host.updateHostName('P', forty), 0);
    assert.deepEqual(await host.fetchHostName('P'), [0, forty.slice(0, 32)]);
    assert.equal(await host.updateHostName('P', ''), 0);
    assert.deepEqual(await host.fetchHostName('P'), [0, '']);
  });

  test('a name that would be cut inside a character, and a NUL', async () => {
    // The library sends whole characters only, so the printer keeps the 31 bytes before the "é".
    assert.equal(await host.updateHostName('P', `${'a'.repeat(31)}é`), 0);
    assert.deepEqual(await host.fetchHostName('P'), [0, 'a'.repeat(31)]);
    await assert.rejects(host.updateHostName('P', 'a\0b'), { message: 'Panic in async function' });
    await assert.rejects(host.updateHostName('Unknown', 'a\0b'), { message: 'Panic in async function' });
    assert.deepEqual(await host.fetchHostName('Unknown'), [1001, '']);
  });
});
