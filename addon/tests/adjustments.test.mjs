// The adjustment classes against the real communication library and the printer simulator: what
// each method sends, what it resolves to and what it logs; the argument conversions that refuse
// a call before anything is sent. PlatenRoll so far.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import {
  loadModule, makeTemporaryDirectory, removeTemporaryDirectory, startPrinterSim, uniqueLoopbackAddress,
  writePrintersConf,
} from './support/harness.mjs';

const addon = loadModule();
const scratch = makeTemporaryDirectory();
const journalFile = path.join(scratch, 'P.jsonl');
let sim;

before(async () => {
  const address = uniqueLoopbackAddress();
  sim = await startPrinterSim(address, { journal: journalFile });
  writePrintersConf(path.join(scratch, 'config'), { P: `socket://${address}:48000` });
  addon.setZubbidiDllOutputDir(path.join(scratch, 'dll'));
});

after(async () => {
  addon.setLogCallback(() => {});
  await sim.stop();
  removeTemporaryDirectory(scratch);
});

function journalLength() {
  return fs.existsSync(journalFile) ? fs.readFileSync(journalFile, 'utf8').trim().split('\n').filter(Boolean).length : 0;
}

// The commands after the first `from` journal lines, without the status checks (code 0x16).
function commandsSince(from) {
  if (!fs.existsSync(journalFile)) return [];
  return fs.readFileSync(journalFile, 'utf8').trim().split('\n').filter(Boolean).slice(from)
    .map((line) => JSON.parse(line)).filter((e) => e.event === 'command' && e.code !== 0x16)
    .map((e) => [e.code, e.payload]);
}

// Installs a log callback that collects records; `arrived(n)` resolves once n records are in.
function collectRecords() {
  const records = [];
  const waiting = [];
  addon.setLogCallback((...record) => {
    records.push(record);
    for (const wait of waiting.filter((w) => records.length >= w.count)) wait.resolve();
  });
  return {
    records,
    arrived(count) {
      if (records.length >= count) return Promise.resolve();
      return new Promise((resolve) => waiting.push({ count, resolve }));
    },
  };
}

const kPlatenSource = 'crates\\zubbidi-bindings\\src\\platen_roll';

describe('PlatenRoll', () => {
  test('prototype: constructor, then the five methods, each writable, enumerable and configurable', () => {
    const methods = ['resetBeltPitchPrintHeadLengthVok500', 'resetCarriageRoundtrip', 'updateBeltPitchPrintHeadLength',
      'updateBeltPitchPrintHeadLengthVok500', 'updateCarriageRoundtrip'];
    assert.deepEqual(Object.getOwnPropertyNames(addon.PlatenRoll.prototype), ['constructor', ...methods]);
    for (const name of methods) {
      const descriptor = Object.getOwnPropertyDescriptor(addon.PlatenRoll.prototype, name);
      assert.deepEqual([descriptor.writable, descriptor.enumerable, descriptor.configurable], [true, true, true], name);
    }
  });

  // method, arguments after the name, [command, payload], line, message after the name
  const table = [
    ['updateCarriageRoundtrip', [-3, 4], [0x6d, '00fd040000000000'], 25,
      'update_carriage_roundtrip printer_name=P rvs=-3 fwd=4 error=0'],
    ['resetCarriageRoundtrip', [], [0x6d, '0100000000000000'], 39, 'reset_carriage_roundtrip printer_name=P error=0'],
    ['updateBeltPitchPrintHeadLength', [1, -2, 3, -4], [0x72, '01fe03fc00000000'], 62,
      'update_belt_pitch_print_head_length printer_name=P param_1=1 param_2=-2 param_3=3 param_4=-4 error=0'],
    ['updateBeltPitchPrintHeadLengthVok500', [1, 2, 3, 4, 5, 6, 7, 8], [0x76, '00010203040506070800000000000000'], 91,
      'update_belt_pitch_print_head_length_vok500 printer_name=P param_1=1 param_2=2 param_3=3 param_4=4'
        + ' param_5=5 param_6=6 param_7=7 param_8=8 error=0'],
    ['updateBeltPitchPrintHeadLengthVok500', [-128, 127, 0, 0, 0, 0, 0, -1], [0x76, '00807f0000000000ff00000000000000'], 91,
      'update_belt_pitch_print_head_length_vok500 printer_name=P param_1=-128 param_2=127 param_3=0 param_4=0'
        + ' param_5=0 param_6=0 param_7=0 param_8=-1 error=0'],
    ['resetBeltPitchPrintHeadLengthVok500', [], [0x76, '01000000000000000000000000000000'], 107,
      'reset_belt_pitch_print_head_length_vok500 printer_name=P error=0'],
  ];
  for (const [method, args, command, line, message] of table) {
    test(`${method}(P, ${args.join(', ')})`, async () => {
      const log = collectRecords();
      const from = journalLength();
      assert.equal(await new addon.PlatenRoll(true)[method]('P', ...args), 0);
      assert.deepEqual(commandsSince(from), [command]);
      await log.arrived(1);
      assert.deepEqual(log.records, [[null, 0, kPlatenSource, line, message]]);
    });
  }

  test('an unknown printer resolves every method with 1001, sends nothing and logs the code', async () => {
    const log = collectRecords();
    const object = new addon.PlatenRoll(true);
    const from = journalLength();
    const codes = await Promise.all([
      object.updateCarriageRoundtrip('Nowhere', 1, 2), object.resetCarriageRoundtrip('Nowhere'),
      object.updateBeltPitchPrintHeadLength('Nowhere', 1, 2, 3, 4),
      object.updateBeltPitchPrintHeadLengthVok500('Nowhere', 1, 2, 3, 4, 5, 6, 7, 8),
      object.resetBeltPitchPrintHeadLengthVok500('Nowhere'),
    ]);
    assert.deepEqual(codes, [1001, 1001, 1001, 1001, 1001]);
    assert.deepEqual(commandsSince(from), []);
    await log.arrived(5);
    for (const record of log.records) assert.match(record[4], / error=1001$/);
  });

  test('fractions are cut and numbers wrap to 32 bits before the range check', async () => {
    const from = journalLength();
    assert.equal(await new addon.PlatenRoll(false).updateCarriageRoundtrip('P', 2.7, 4294967295), 0);
    assert.deepEqual(commandsSince(from), [[0x6d, '0002ff0000000000']]);
  });

  const refusals = [
    ['updateCarriageRoundtrip', [128, 0], 'GenericFailure', 'The number 128 does not fit into a signed 8-bit integer'],
    ['updateCarriageRoundtrip', [-129, 0], 'GenericFailure', 'The number -129 does not fit into a signed 8-bit integer'],
    ['updateCarriageRoundtrip', [1], 'NumberExpected', 'Expected a number convertible to a signed 8-bit integer, got Undefined'],
    ['updateBeltPitchPrintHeadLengthVok500', [1, 2, 3, '4', 5, 6, 7, 8], 'NumberExpected',
      'Expected a number convertible to a signed 8-bit integer, got String'],
    ['updateBeltPitchPrintHeadLengthVok500', [1, 2, 3, 4, 5, 6, 7, 130], 'GenericFailure',
      'The number 130 does not fit into a signed 8-bit integer'],
  ];
  for (const [method, args, code, message] of refusals) {
    test(`${method}(P, ${args.map((a) => JSON.stringify(a)).join(', ')}) throws ${code}`, () => {
      const from = journalLength();
      assert.throws(() => new addon.PlatenRoll(false)[method]('P', ...args), { code, message });
      // Only commands count: the simulator may still be noting an earlier connection's end.
      assert.deepEqual(commandsSince(from), []);
    });
  }

  test('another class or a plain object as receiver gives the unwrap text', () => {
    const method = addon.PlatenRoll.prototype.resetCarriageRoundtrip;
    for (const receiver of [{}, new addon.FiringAdjustment(false)]) {
      assert.throws(() => method.call(receiver, 'P'), {
        code: 'InvalidArg', message: 'Failed to unwrap exclusive reference of `PlatenRoll` type from napi value',
      });
    }
  });
});
