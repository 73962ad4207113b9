// LocalTime, IpAddress and SerialNumber against the real communication library and the printer
// simulator: what each method sends, what it resolves to and what it logs; the clock set and read
// back in two time zones; the network block read at the caller's offsets; the argument
// conversions that refuse a call before anything is sent.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import {
  loadModule, makeTemporaryDirectory, removeTemporaryDirectory, startPrinterSim, uniqueLoopbackAddress,
  writePrintersConf,
} from './support/harness.mjs';
import { collectRecords, commandsSince, journalLength } from './support/records.mjs';

// The library turns a time into the printer's wall clock with the process's zone: fixed before
// the first operation, and changed only where a test says so (Node re-reads TZ when it is set).
process.env.TZ = 'UTC';

const addon = loadModule();
const scratch = makeTemporaryDirectory();
const journalFile = path.join(scratch, 'P.jsonl');
let sim;

// The network block: 96 bytes, address, mask and gateway at 84, 88 and 92.
const kNetworkBlockSize = 96;
const kStoredAddresses = 'c0a8000a' + 'ffffff00' + 'c0a80001';
const kNetworkBlock = '00'.repeat(84) + kStoredAddresses;
const kPrinterEpoch = 946684800;

const kTimeSource = 'crates\\zubbidi-bindings\\src\\local_time';
const kIpSource = 'crates\\zubbidi-bindings\\src\\ip_address';
const kSerialSource = 'crates\\zubbidi-bindings\\src\\serial_number';

before(async () => {
  const address = uniqueLoopbackAddress();
  const state = path.join(scratch, 'P.json');
  fs.writeFileSync(state, JSON.stringify({ eeprom_blocks: { 32785: kNetworkBlock }, ip_address_configuration: 1 }));
  sim = await startPrinterSim(address, { journal: journalFile, state });
  writePrintersConf(path.join(scratch, 'config'), { P: `socket://${address}:48000` });
  addon.setZubbidiDllOutputDir(path.join(scratch, 'dll'));
});

after(async () => {
  addon.setLogCallback(() => {});
  await sim.stop();
  removeTemporaryDirectory(scratch);
});

const hex32 = (value) => (value >>> 0).toString(16).padStart(8, '0');
const hexText = (text) => Buffer.from(text).toString('hex');

// Runs `call` and returns its value with the commands it sent.
async function sent(call) {
  const from = journalLength(journalFile);
  const value = await call();
  return [value, commandsSince(journalFile, from)];
}

function describeClassShape(className, methods, args) {
  test(`${className}: constructor, then its methods in order, each writable, enumerable and configurable`, () => {
    const prototype = addon[className].prototype;
    assert.deepEqual(Object.getOwnPropertyNames(prototype), ['constructor', ...methods]);
    for (const name of methods) {
      const descriptor = Object.getOwnPropertyDescriptor(prototype, name);
      assert.deepEqual([descriptor.writable, descriptor.enumerable, descriptor.configurable], [true, true, true], name);
    }
  });
  test(`${className}: a plain object or another class as receiver gives the unwrap text`, () => {
    const from = journalLength(journalFile);
    for (const name of methods) {
      for (const receiver of [{}, new addon.HostName(false)]) {
        assert.throws(() => addon[className].prototype[name].call(receiver, 'P', ...args[name]), {
          code: 'InvalidArg', message: `Failed to unwrap exclusive reference of \`${className}\` type from napi value`,
        });
      }
    }
    assert.deepEqual(commandsSince(journalFile, from), []);
  });
}

describe('LocalTime', () => {
  describeClassShape('LocalTime', ['fetchLocalTime', 'updateLocalTime'], { fetchLocalTime: [], updateLocalTime: [0] });

  // zone, time set; the printer's clock counts seconds since 2000 of the local wall clock, and
  // the library reads it back as UTC.
  const zones = [['UTC', 1700000000, 0], ['JST-9', 1700000000, 32400], ['UTC', 2147483647, 0]];
  for (const [zone, time, shift] of zones) {
    test(`TZ=${zone}: updateLocalTime(P, ${time}) then fetchLocalTime(P) gives [0, ${time} + ${shift}, 0]`, async () => {
      process.env.TZ = zone;
      try {
        const log = collectRecords(addon);
        const object = new addon.LocalTime(true);
        assert.deepEqual(await sent(() => object.updateLocalTime('P', time)),
          [0, [[0x80, hex32(time + shift - kPrinterEpoch) + '00000000']]]);
        const [fetched, commands] = await sent(() => object.fetchLocalTime('P'));
        assert.deepEqual(fetched, [0, (time + shift) | 0, 0]);
        assert.deepEqual(commands.map(([code]) => code), [0x81]);
        await log.arrived(3);
        const clock = new Date((time + shift) * 1000).toUTCString();
        assert.equal(log.records.length, 3);
        assert.deepEqual(log.records[0], [null, 0, kTimeSource, 58, `update_local_time printer_name=P utc_time=${time} error=0`]);
        assert.deepEqual(log.records[1].slice(0, 4), [null, 0, kTimeSource, 29]);
        assert.match(log.records[1][4], /^fetch_local_time json=\{"utc_offset":0,"utc_time":"\w{3} \w{3} [ \d]\d \d\d:\d\d:\d\d \d{4}\\n"\}$/);
        assert.ok(log.records[1][4].includes(clock.slice(17, 25)), `${log.records[1][4]} has the time of ${clock}`);
        assert.deepEqual(log.records[2], [null, 0, kTimeSource, 40,
          `fetch_local_time printer_name=P error=0 utc_time=${(time + shift) | 0} utc_offset=0`]);
      } finally {
        process.env.TZ = 'UTC';
      }
    });
  }

  // the time given, the time the library receives (logged unsigned)
  const conversions = [[-1, 4294967295], [946684800.9, 946684800], [NaN, 0], [4294967296, 0]];
  for (const [given, received] of conversions) {
    test(`updateLocalTime(P, ${given}) sends ${received}`, async () => {
      const log = collectRecords(addon);
      assert.deepEqual(await sent(() => new addon.LocalTime(true).updateLocalTime('P', given)),
        [0, [[0x80, hex32(received - kPrinterEpoch) + '00000000']]]);
      await log.arrived(1);
      assert.deepEqual(log.records, [[null, 0, kTimeSource, 58, `update_local_time printer_name=P utc_time=${received} error=0`]]);
    });
  }

  const refusals = [
    [['P', '946684800'], 'NumberExpected', 'Expected a number convertible to an unsigned 32-bit integer, got String'],
    [['P'], 'NumberExpected', 'Expected a number convertible to an unsigned 32-bit integer, got Undefined'],
    [[42, 'not a time'], 'StringExpected', 'Expected a string, got Number'],
  ];
  for (const [args, code, message] of refusals) {
    test(`updateLocalTime(${args.map((a) => JSON.stringify(a)).join(', ')}) throws ${code}`, () => {
      const from = journalLength(journalFile);
      assert.throws(() => new addon.LocalTime(false).updateLocalTime(...args), { code, message });
      assert.deepEqual(commandsSince(journalFile, from), []);
    });
  }

  test('fetchLocalTime ignores a second argument; an unknown printer resolves its code and two zeros', async () => {
    const object = new addon.LocalTime(false);
    assert.equal((await object.fetchLocalTime('P', 'ignored'))[0], 0);
    assert.deepEqual(await object.fetchLocalTime('Nowhere'), [1001, 0, 0]);
  });
});

describe('IpAddress', () => {
  describeClassShape('IpAddress', ['fetchIpAddress', 'fetchIpAssign', 'updateIpAddress', 'updateIpAssign'], {
    fetchIpAddress: [84, 88, 92], fetchIpAssign: [], updateIpAddress: [[1, 2, 3, 4], [1, 2, 3, 4], [1, 2, 3, 4]],
    updateIpAssign: [1],
  });

  test('fetchIpAddress(P, 84, 88, 92) gives the seeded addresses and logs the data address and the result', async () => {
    const log = collectRecords(addon);
    const [value, commands] = await sent(() => new addon.IpAddress(true).fetchIpAddress('P', 84, 88, 92));
    assert.deepEqual(value, [0, [192, 168, 0, 10], [255, 255, 255, 0], [192, 168, 0, 1]]);
    assert.deepEqual(commands, [[0x1c, '0000801100000000']]);
    await log.arrived(2);
    assert.deepEqual(log.records[0].slice(0, 4), [null, 0, kIpSource, 84]);
    assert.match(log.records[0][4], /^fetch_ip_address data=0x[1-9a-f][0-9a-f]*$/);
    assert.deepEqual(log.records[1], [null, 0, kIpSource, 91, 'fetch_ip_address printer_name=P error=0'
      + ' ip_address=[192, 168, 0, 10] subnet_mask=[255, 255, 255, 0] default_gateway=[192, 168, 0, 1]']);
  });

  test('fetchIpAddress: one offset three times gives its bytes three times; the last four bytes are readable', async () => {
    const object = new addon.IpAddress(false);
    assert.deepEqual(await object.fetchIpAddress('P', 88, 88, 88), [0, [255, 255, 255, 0], [255, 255, 255, 0], [255, 255, 255, 0]]);
    assert.deepEqual(await object.fetchIpAddress('P', 0, 92, kNetworkBlockSize - 4), [0, [0, 0, 0, 0], [192, 168, 0, 1], [192, 168, 0, 1]]);
  });

  // An offset is refused wherever it stands, and the printer serves the next call.
  const outside = [[-1, 88, 92], [84, kNetworkBlockSize - 3, 92], [84, 88, -32768], [32767, 88, 92]];
  for (const offsets of outside) {
    test(`fetchIpAddress(P, ${offsets.join(', ')}) rejects with the EEPROM text`, async () => {
      const object = new addon.IpAddress(false);
      await assert.rejects(object.fetchIpAddress('P', ...offsets), {
        code: 'GenericFailure', message: 'EEPROM offset is outside the block',
      });
      assert.deepEqual(await object.fetchIpAssign('P'), [0, 1]);
    });
  }

  test('updateIpAddress sends the first four elements of each list and logs every element; fetch reads them back', async () => {
    const log = collectRecords(addon);
    const object = new addon.IpAddress(true);
    assert.deepEqual(await sent(() => object.updateIpAddress('P', [10, 0, 0, 7, 1], [255, 0, 0, 0, 2], [10, 0, 0, 1, 3])),
      [0, [[0x41, '0a000007ff0000000a000001']]]);
    assert.deepEqual(await sent(() => object.updateIpAddress('P', [192, 168, 0, 10, 5], [255, 255, 255, 0, 5], [192, 168, 0, 1, 5])),
      [0, [[0x41, kStoredAddresses]]]);
    await log.arrived(2);
    assert.deepEqual(log.records.map((r) => r.slice(2)), [
      [kIpSource, 150, 'update_ip_address printer_name=P ip_address=[10, 0, 0, 7, 1] subnet_mask=[255, 0, 0, 0, 2]'
        + ' default_gateway=[10, 0, 0, 1, 3] error=0'],
      [kIpSource, 150, 'update_ip_address printer_name=P ip_address=[192, 168, 0, 10, 5] subnet_mask=[255, 255, 255, 0, 5]'
        + ' default_gateway=[192, 168, 0, 1, 5] error=0'],
    ]);
  });

  test('updateIpAddress writes the block the fetch reads', async () => {
    const object = new addon.IpAddress(false);
    assert.equal(await object.updateIpAddress('P', [172, 16, 5, 4], [255, 255, 0, 0], [172, 16, 0, 1]), 0);
    assert.deepEqual(await object.fetchIpAddress('P', 84, 88, 92), [0, [172, 16, 5, 4], [255, 255, 0, 0], [172, 16, 0, 1]]);
    assert.equal(await object.updateIpAddress('P', [192, 168, 0, 10], [255, 255, 255, 0], [192, 168, 0, 1]), 0);
  });

  // A list shorter than four rejects once the printer is open, whatever its place.
  const short = [[[], [255, 255, 255, 0], [1, 2, 3, 4]], [[1, 2, 3, 4], [], [1, 2, 3, 4]], [[1, 2, 3, 4], [1, 2, 3, 4], [1, 2, 3]]];
  for (const lists of short) {
    test(`updateIpAddress(P, ${lists.map((l) => `[${l}]`).join(', ')}) rejects, sends nothing and P serves the next call`, async () => {
      const from = journalLength(journalFile);
      const object = new addon.IpAddress(false);
      await assert.rejects(object.updateIpAddress('P', ...lists), { code: 'GenericFailure', message: 'Panic in async function' });
      assert.deepEqual(commandsSince(journalFile, from), []);
      assert.deepEqual(await object.fetchIpAssign('P'), [0, 1]);
    });
  }

  test('updateIpAddress with an empty mask list rejects on an unknown printer too (its open succeeds)', async () => {
    await assert.rejects(new addon.IpAddress(false).updateIpAddress('Nowhere', [1, 2, 3, 4], [], [1, 2, 3, 4]), {
      code: 'GenericFailure', message: 'Panic in async function',
    });
  });

  test('updateIpAssign and fetchIpAssign: the setting goes to the printer and comes back', async () => {
    const log = collectRecords(addon);
    const object = new addon.IpAddress(true);
    assert.deepEqual(await sent(() => object.fetchIpAssign('P')), [[0, 1], [[0x4d, '0000000000000000']]]);
    assert.deepEqual(await sent(() => object.updateIpAssign('P', 0)), [0, [[0x4c, '0000000000000000']]]);
    assert.deepEqual(await object.fetchIpAssign('P'), [0, 0]);
    assert.deepEqual(await sent(() => object.updateIpAssign('P', 1)), [0, [[0x4c, '0000000100000000']]]);
    assert.deepEqual(await sent(() => object.updateIpAssign('P', 2)), [1000, []]);
    assert.deepEqual(await object.fetchIpAssign('Nowhere'), [1001, 0]);
    await log.arrived(6);
    assert.deepEqual(log.records.map((r) => r.slice(2)), [
      [kIpSource, 35, 'fetch_ip_assign printer_name=P error=0 config=1'],
      [kIpSource, 51, 'update_ip_assign printer_name=P ip_assign=0 error=0'],
      [kIpSource, 35, 'fetch_ip_assign printer_name=P error=0 config=0'],
      [kIpSource, 51, 'update_ip_assign printer_name=P ip_assign=1 error=0'],
      [kIpSource, 51, 'update_ip_assign printer_name=P ip_assign=2 error=1000'],
      [kIpSource, 35, 'fetch_ip_assign printer_name=Nowhere error=1001 config=0'],
    ]);
  });

  const refusals = [
    ['fetchIpAddress', [40000, 88, 92], 'GenericFailure', 'The number 40000 does not fit into a signed 16-bit integer'],
    ['fetchIpAddress', [84, 88, -32769], 'GenericFailure', 'The number -32769 does not fit into a signed 16-bit integer'],
    ['fetchIpAddress', [], 'NumberExpected', 'Expected a number convertible to a signed 16-bit integer, got Undefined'],
    ['updateIpAddress', [[1, 2, 3, 4], '255.255.255.0', [1, 2, 3, 4]], 'InvalidArg', 'Given napi value is not an array'],
    ['updateIpAddress', [[1, 2, 3, 4], [255, 255, 256, 0], [1, 2, 3, 4]], 'GenericFailure',
      'The number 256 does not fit into an unsigned 8-bit integer'],
    ['updateIpAddress', [[1, 2, 3, 4], [1, 2, 3, 4], [1, '2', 3, 4]], 'NumberExpected',
      'Expected a number convertible to an unsigned 8-bit integer, got String'],
    ['updateIpAssign', [true], 'NumberExpected', 'Expected a number convertible to a signed 32-bit integer, got Boolean'],
  ];
  for (const [method, args, code, message] of refusals) {
    test(`${method}(P, ${args.map((a) => JSON.stringify(a)).join(', ')}) throws ${code}`, () => {
      const from = journalLength(journalFile);
      assert.throws(() => new addon.IpAddress(false)[method]('P', ...args), { code, message });
      assert.deepEqual(commandsSince(journalFile, from), []);
    });
  }
});

describe('SerialNumber', () => {
  describeClassShape('SerialNumber', ['updateSerialNumber', 'updateSerialNumberWithIndex'], {
    updateSerialNumber: [1, 'A1'], updateSerialNumberWithIndex: [1, 0, 'A1'],
  });

  // method, arguments after the name, [command, payload] or null, resolved value, line, message after the name
  const table = [
    ['updateSerialNumber', [1, 'A12345'], [0x88, '00000001' + hexText('A12345') + '0000'], 0, 47,
      'update_serial_number printer_name=P v_rating_type=1 number=A12345 error=0'],
    ['updateSerialNumber', [255, 'ABCDEFGH'], [0x88, '00000000' + hexText('ABCDEFGH')], 0, 47,
      'update_serial_number printer_name=P v_rating_type=255 number=ABCDEFGH error=0'],
    ['updateSerialNumber', [0, 'ABCDEFGHI'], null, 1000, 47,
      'update_serial_number printer_name=P v_rating_type=0 number=ABCDEFGHI error=1000'],
    ['updateSerialNumber', [1, 'Ä 1'], [0x88, '00000001' + hexText('Ä 1') + '00000000'], 0, 47,
      'update_serial_number printer_name=P v_rating_type=1 number=Ä 1 error=0'],
    ['updateSerialNumberWithIndex', [2, 1, 'AB12'], [0x32, '00000000' + '00000001' + hexText('AB12') + '00000000'], 0, 82,
      'update_serial_number_with_index printer_name=P v_rating_type=2 number=AB12 error=0'],
    ['updateSerialNumberWithIndex', [1, 0, 'AB12'], [0x32, '00000001' + '00000000' + hexText('AB12') + '00000000'], 0, 82,
      'update_serial_number_with_index printer_name=P v_rating_type=1 number=AB12 error=0'],
    ['updateSerialNumberWithIndex', [1, 256, 'AB12'], [0x32, '00000001' + '00000000' + hexText('AB12') + '00000000'], 0, 82,
      'update_serial_number_with_index printer_name=P v_rating_type=1 number=AB12 error=0'],
    ['updateSerialNumberWithIndex', [1, 2, 'AB12'], null, 1000, 82,
      'update_serial_number_with_index printer_name=P v_rating_type=1 number=AB12 error=1000'],
    ['updateSerialNumberWithIndex', [1, -1, 'AB12'], null, 1000, 82,
      'update_serial_number_with_index printer_name=P v_rating_type=1 number=AB12 error=1000'],
    ['updateSerialNumberWithIndex', [1, 1, 'ABCDEFGHI'], null, 1000, 82,
      'update_serial_number_with_index printer_name=P v_rating_type=1 number=ABCDEFGHI error=1000'],
  ];
  for (const [method, args, command, value, line, message] of table) {
    test(`${method}(P, ${args.map((a) => JSON.stringify(a)).join(', ')})`, async () => {
      const log = collectRecords(addon);
      assert.deepEqual(await sent(() => new addon.SerialNumber(true)[method]('P', ...args)),
        [value, command === null ? [] : [command]]);
      await log.arrived(1);
      assert.deepEqual(log.records, [[null, 0, kSerialSource, line, message]]);
    });
  }

  for (const [method, args] of [['updateSerialNumber', [1, 'A1\0B']], ['updateSerialNumberWithIndex', [1, 0, '\0']]]) {
    test(`${method}: a number holding a NUL rejects, sends nothing and P serves the next call`, async () => {
      const object = new addon.SerialNumber(false);
      const from = journalLength(journalFile);
      await assert.rejects(object[method]('P', ...args), { code: 'GenericFailure', message: 'Panic in async function' });
      assert.deepEqual(commandsSince(journalFile, from), []);
      assert.equal(await object.updateSerialNumber('P', 0, 'A1'), 0);
    });
  }

  const refusals = [
    ['updateSerialNumber', [256, 'A1'], 'GenericFailure', 'The number 256 does not fit into an unsigned 8-bit integer'],
    ['updateSerialNumber', [-1, 'A1'], 'GenericFailure', 'The number 4294967295 does not fit into an unsigned 8-bit integer'],
    ['updateSerialNumber', [1, 12345], 'StringExpected', 'Expected a string, got Number'],
    ['updateSerialNumber', ['1', 'A1'], 'NumberExpected', 'Expected a number convertible to an unsigned 8-bit integer, got String'],
    ['updateSerialNumberWithIndex', [1, 0], 'StringExpected', 'Expected a string, got Undefined'],
    ['updateSerialNumberWithIndex', [1, null, 'A1'], 'NumberExpected',
      'Expected a number convertible to a signed 32-bit integer, got Null'],
  ];
  for (const [method, args, code, message] of refusals) {
    test(`${method}(P, ${args.map((a) => JSON.stringify(a)).join(', ')}) throws ${code}`, () => {
      const from = journalLength(journalFile);
      assert.throws(() => new addon.SerialNumber(false)[method]('P', ...args), { code, message });
      assert.deepEqual(commandsSince(journalFile, from), []);
    });
  }
});
