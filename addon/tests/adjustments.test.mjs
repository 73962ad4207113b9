// The adjustment classes against the real communication library and the printer simulator: what
// each method sends, what it resolves to and what it logs; the argument conversions that refuse
// a call before anything is sent; the EEPROM reads of Alignment and VRating on seeded blocks.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import {
  loadModule, makeTemporaryDirectory, removeTemporaryDirectory, startPrinterSim, uniqueLoopbackAddress,
  writePrintersConf,
} from './support/harness.mjs';
import { collectRecords, commandsSince, journalLength } from './support/records.mjs';

const addon = loadModule();
const scratch = makeTemporaryDirectory();
const journalFile = path.join(scratch, 'P.jsonl');
const eepromJournalFile = path.join(scratch, 'E.jsonl');
let sim;
let eepromSim;
let badSumSim;

// Printer E holds the two blocks the reads use; printer B answers every block load with a reply
// whose sum is wrong.
const kAlignmentBlock = Array(52).fill('00');
kAlignmentBlock.splice(42, 2, 'ff', 'fe');
kAlignmentBlock.splice(50, 2, '00', '05');
const kVRatingBlock = '0102807f03ff7f00';
const kBadSumLoadReply = '00000000' + '00000000' + '00008016' + '00000001' + '00000008' + '0000000100000002' + '00000004';

before(async () => {
  const address = uniqueLoopbackAddress();
  const eepromAddress = uniqueLoopbackAddress();
  const badSumAddress = uniqueLoopbackAddress();
  const eepromState = path.join(scratch, 'E.json');
  fs.writeFileSync(eepromState, JSON.stringify({
    eeprom_blocks: { 32787: kAlignmentBlock.join(''), 32790: kVRatingBlock },
  }));
  const badSumState = path.join(scratch, 'B.json');
  fs.writeFileSync(badSumState, JSON.stringify({ preset_replies: { 28: kBadSumLoadReply } }));
  [sim, eepromSim, badSumSim] = await Promise.all([
    startPrinterSim(address, { journal: journalFile }),
    startPrinterSim(eepromAddress, { journal: eepromJournalFile, state: eepromState }),
    startPrinterSim(badSumAddress, { state: badSumState }),
  ]);
  writePrintersConf(path.join(scratch, 'config'), {
    P: `socket://${address}:48000`, E: `socket://${eepromAddress}:48000`, B: `socket://${badSumAddress}:48000`,
  });
  addon.setZubbidiDllOutputDir(path.join(scratch, 'dll'));
});

after(async () => {
  addon.setLogCallback(() => {});
  await Promise.all([sim.stop(), eepromSim.stop(), badSumSim.stop()]);
  removeTemporaryDirectory(scratch);
});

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
      const log = collectRecords(addon);
      const from = journalLength(journalFile);
      assert.equal(await new addon.PlatenRoll(true)[method]('P', ...args), 0);
      assert.deepEqual(commandsSince(journalFile, from), [command]);
      await log.arrived(1);
      assert.deepEqual(log.records, [[null, 0, kPlatenSource, line, message]]);
    });
  }

  test('an unknown printer resolves every method with 1001, sends nothing and logs the code', async () => {
    const log = collectRecords(addon);
    const object = new addon.PlatenRoll(true);
    const from = journalLength(journalFile);
    const codes = await Promise.all([
      object.updateCarriageRoundtrip('Nowhere', 1, 2), object.resetCarriageRoundtrip('Nowhere'),
      object.updateBeltPitchPrintHeadLength('Nowhere', 1, 2, 3, 4),
      object.updateBeltPitchPrintHeadLengthVok500('Nowhere', 1, 2, 3, 4, 5, 6, 7, 8),
      object.resetBeltPitchPrintHeadLengthVok500('Nowhere'),
    ]);
    assert.deepEqual(codes, [1001, 1001, 1001, 1001, 1001]);
    assert.deepEqual(commandsSince(journalFile, from), []);
    await log.arrived(5);
    for (const record of log.records) assert.match(record[4], / error=1001$/);
  });

  test('fractions are cut and numbers wrap to 32 bits before the range check', async () => {
    const from = journalLength(journalFile);
    assert.equal(await new addon.PlatenRoll(false).updateCarriageRoundtrip('P', 2.7, 4294967295), 0);
    assert.deepEqual(commandsSince(journalFile, from), [[0x6d, '0002ff0000000000']]);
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
      const from = journalLength(journalFile);
      assert.throws(() => new addon.PlatenRoll(false)[method]('P', ...args), { code, message });
      // Only commands count: the simulator may still be noting an earlier connection's end.
      assert.deepEqual(commandsSince(journalFile, from), []);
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

const kAlignmentSource = 'crates\\zubbidi-bindings\\src\\alignment';
const kVRatingSource = 'crates\\zubbidi-bindings\\src\\v_rating';

// The common checks of a class: prototype order and attributes, the unwrap text of a wrong receiver.
function describeClassShape(className, methods) {
  test(`${className} prototype: constructor, then ${methods.length} methods, each writable, enumerable and configurable`, () => {
    const prototype = addon[className].prototype;
    assert.deepEqual(Object.getOwnPropertyNames(prototype), ['constructor', ...methods]);
    for (const name of methods) {
      const descriptor = Object.getOwnPropertyDescriptor(prototype, name);
      assert.deepEqual([descriptor.writable, descriptor.enumerable, descriptor.configurable], [true, true, true], name);
    }
    assert.equal(addon[className][methods[0]], undefined);
  });
  test(`${className}: another class or a plain object as receiver gives the unwrap text`, () => {
    const method = addon[className].prototype[methods[methods.length - 1]];
    for (const receiver of [{}, new addon.PlatenRoll(false)]) {
      assert.throws(() => method.call(receiver, 'P', 0, 0, 0), {
        code: 'InvalidArg', message: `Failed to unwrap exclusive reference of \`${className}\` type from napi value`,
      });
    }
  });
}

// Runs each row: method, arguments after the name, [command, payload] or null for nothing sent,
// resolved value, line, message after the name.
function runSendTable(className, table, source) {
  for (const [method, args, command, value, line, message] of table) {
    test(`${method}(P, ${args.join(', ')})`, async () => {
      const log = collectRecords(addon);
      const from = journalLength(journalFile);
      assert.deepEqual(await new addon[className](true)[method]('P', ...args), value);
      assert.deepEqual(commandsSince(journalFile, from), command === null ? [] : [command]);
      await log.arrived(1);
      assert.deepEqual(log.records, [[null, 0, source, line, message]]);
    });
  }
}

describe('Alignment', () => {
  describeClassShape('Alignment', ['fetchWhiteColorAlignment', 'resetColorHeadsAlignment', 'resetSpecialHeadsAlignment',
    'resetWhiteColorAlignment', 'resetWhiteHeadsAlignment', 'resetWhiteSpecialAlignment', 'updateColorHeadsAlignment',
    'updateSpecialHeadsAlignment', 'updateWhiteColorAlignment', 'updateWhiteHeadsAlignment',
    'updateWhiteSpecialAlignment']);

  runSendTable('Alignment', [
    ['updateWhiteColorAlignment', [1, 3, -2], [0x3f, '0100fe0300000000'], 0, 32,
      'update_white_color_alignment printer_name=P resolution=1 tate=3 yoko=-2 error=0'],
    ['updateWhiteColorAlignment', [2, 3, -2], null, 1000, 32,
      'update_white_color_alignment printer_name=P resolution=2 tate=3 yoko=-2 error=1000'],
    ['resetWhiteColorAlignment', [1], [0x3f, '0101000000000000'], 0, 51,
      'reset_white_color_alignment printer_name=P resolution=1 error=0'],
    ['resetWhiteColorAlignment', [2], null, 1000, 51, 'reset_white_color_alignment printer_name=P resolution=2 error=1000'],
    ['updateWhiteSpecialAlignment', [1, 5, -2], [0x3e, '0100fe0500000000'], 0, 76,
      'update_white_special_alignment printer_name=P tate=5 yoko=-2 error=0'],
    ['updateWhiteSpecialAlignment', [2, 5, -2], null, 1000, 76,
      'update_white_special_alignment printer_name=P tate=5 yoko=-2 error=1000'],
    ['resetWhiteSpecialAlignment', [0], [0x3e, '0001000000000000'], 0, 95,
      'reset_white_special_alignment printer_name=P resolution=0 error=0'],
    ['resetWhiteSpecialAlignment', [2], null, 1000, 95,
      'reset_white_special_alignment printer_name=P resolution=2 error=1000'],
    ['updateColorHeadsAlignment', [-128], [0x9d, '0100008000000000'], 0, 116,
      'update_color_heads_alignment printer_name=P value=-128 error=0'],
    ['updateWhiteHeadsAlignment', [5], [0x9d, '0101000500000000'], 0, 135,
      'update_white_heads_alignment printer_name=P value=5 error=0'],
    ['updateSpecialHeadsAlignment', [127], [0x9d, '0102007f00000000'], 0, 154,
      'update_special_heads_alignment printer_name=P value=127 error=0'],
    ['resetColorHeadsAlignment', [], [0x9d, '0100010000000000'], 0, 168,
      'reset_color_heads_alignment printer_name=P error=$0'],
    ['resetWhiteHeadsAlignment', [7], [0x9d, '0101010000000000'], 0, 182,
      'reset_white_heads_alignment printer_name=P error=$0'],
    ['resetSpecialHeadsAlignment', [], [0x9d, '0102010000000000'], 0, 196,
      'reset_special_heads_alignment printer_name=P error=$0'],
  ], kAlignmentSource);
});

describe('VRating', () => {
  describeClassShape('VRating', ['fetchVRating', 'resetVRatingAdjustment', 'updateVRating', 'updateVRatingAdjustment',
    'updateVRatingWithIndex', 'updateVRatingWithIndexVok500']);

  runSendTable('VRating', [
    ['updateVRating', [1, 17], [0x48, '0000000100000011'], 0, 27,
      'update_v_rating printer_name=P v_rating_type=1 v_rate=17 error=0'],
    ['updateVRating', [1, 18], null, 1000, 27, 'update_v_rating printer_name=P v_rating_type=1 v_rate=18 error=1000'],
    ['updateVRating', [0, -1], null, 1000, 27,
      'update_v_rating printer_name=P v_rating_type=0 v_rate=4294967295 error=1000'],
    ['updateVRatingAdjustment', [1, -1, 9], [0x74, '0100ff0900000000'], 0, 103,
      'update_v_rating_adjustment printer_name=P print_head=1 value=-1 reversal_value=9 error=0'],
    ['resetVRatingAdjustment', [2], [0x74, '0201000000000000'], 0, 121,
      'reset_v_rating_adjustment printer_name=P print_head_type=2 error=$0'],
    ['updateVRatingWithIndex', [1, 1, 17], [0x31, '00000001000000010000001100000000'], 0, 53,
      'update_v_rating_with_index printer_name=P v_rating_type=1 print_head_index=1 v_rate=17 error=0'],
    ['updateVRatingWithIndex', [1, 0, 18], null, 1000, 53,
      'update_v_rating_with_index printer_name=P v_rating_type=1 print_head_index=0 v_rate=18 error=1000'],
    ['updateVRatingWithIndexVok500', [1, 1, 50], [0x31, '00000001000000010000003200000000'], 0, 79,
      'update_v_rating_with_index_vok500 printer_name=P v_rating_type=1 print_head_index=1 v_rate=50 error=0'],
    ['updateVRatingWithIndexVok500', [1, 0, 18], [0x31, '00000001000000000000001200000000'], 0, 79,
      'update_v_rating_with_index_vok500 printer_name=P v_rating_type=1 print_head_index=0 v_rate=18 error=0'],
    ['updateVRatingWithIndexVok500', [1, 1, 51], null, 1000, 79,
      'update_v_rating_with_index_vok500 printer_name=P v_rating_type=1 print_head_index=1 v_rate=51 error=1000'],
  ], kVRatingSource);
});

describe('Alignment and VRating on an unknown printer', () => {
  test('every method resolves with 1001, sends nothing and logs the code', async () => {
    const log = collectRecords(addon);
    const alignment = new addon.Alignment(true);
    const vRating = new addon.VRating(true);
    const from = journalLength(journalFile);
    const n = 'Nowhere';
    const results = await Promise.all([
      alignment.fetchWhiteColorAlignment(n, 0, 2), alignment.resetColorHeadsAlignment(n),
      alignment.resetSpecialHeadsAlignment(n), alignment.resetWhiteColorAlignment(n, 1),
      alignment.resetWhiteHeadsAlignment(n), alignment.resetWhiteSpecialAlignment(n, 1),
      alignment.updateColorHeadsAlignment(n, 1), alignment.updateSpecialHeadsAlignment(n, 1),
      alignment.updateWhiteColorAlignment(n, 1, 1, 1), alignment.updateWhiteHeadsAlignment(n, 1),
      alignment.updateWhiteSpecialAlignment(n, 1, 1, 1),
      vRating.fetchVRating(n, [0]), vRating.resetVRatingAdjustment(n, 0), vRating.updateVRating(n, 0, 1),
      vRating.updateVRatingAdjustment(n, 0, 1, 2), vRating.updateVRatingWithIndex(n, 0, 0, 1),
      vRating.updateVRatingWithIndexVok500(n, 0, 0, 1),
    ]);
    assert.deepEqual(results, [[1001, 0, 0], ...Array(10).fill(1001), [1001, []], ...Array(5).fill(1001)]);
    assert.deepEqual(commandsSince(journalFile, from), []);
    await log.arrived(17);
    const tails = log.records.map((record) => record[4].replace(/^.* error=/, 'error='));
    const expected = [
      'error=1001 tate=0 yoko=0', 'error=1001 v_rates=$[]',
      ...Array(4).fill('error=$1001'), ...Array(11).fill('error=1001'),
    ];
    assert.deepEqual(tails.sort(), expected.sort());
  });
});

describe('conversions refuse a call before anything is sent', () => {
  const refusals = [
    ['Alignment', 'updateColorHeadsAlignment', [128], 'GenericFailure',
      'The number 128 does not fit into a signed 8-bit integer'],
    ['Alignment', 'updateWhiteColorAlignment', [1, -129, 0], 'GenericFailure',
      'The number -129 does not fit into a signed 8-bit integer'],
    ['Alignment', 'fetchWhiteColorAlignment', [70000, 0], 'GenericFailure',
      'The number 70000 does not fit into an unsigned 16-bit integer'],
    ['VRating', 'fetchVRating', [[70000]], 'GenericFailure',
      'The number 70000 does not fit into an unsigned 16-bit integer'],
    ['VRating', 'fetchVRating', [5], 'InvalidArg', 'Given napi value is not an array'],
    ['VRating', 'fetchVRating', [[1, 'x']], 'NumberExpected',
      'Expected a number convertible to an unsigned 16-bit integer, got String'],
    ['VRating', 'updateVRatingAdjustment', [0, 128, 0], 'GenericFailure',
      'The number 128 does not fit into a signed 8-bit integer'],
    ['PlatenRoll', 'updateBeltPitchPrintHeadLengthVok500', [1, 2, 3, 4, 'x', 6, 7, 8], 'NumberExpected',
      'Expected a number convertible to a signed 8-bit integer, got String'],
  ];
  for (const [className, method, args, code, message] of refusals) {
    test(`${method}(P, ${args.map((a) => JSON.stringify(a)).join(', ')}) throws ${code}`, () => {
      const from = journalLength(journalFile);
      assert.throws(() => new addon[className](false)[method]('P', ...args), { code, message });
      assert.deepEqual(commandsSince(journalFile, from), []);
    });
  }

  test('fractions are cut and numbers wrap to 32 bits before the int8 range check', async () => {
    const from = journalLength(journalFile);
    assert.equal(await new addon.Alignment(false).updateWhiteColorAlignment('P', 1, 2.7, 4294967295), 0);
    assert.deepEqual(commandsSince(journalFile, from), [[0x3f, '0100ff0200000000']]);
  });
});

describe('EEPROM reads', () => {
  // The block loads (command 0x1C) printer E received after its first `from` journal lines.
  function eepromLoadsSince(from) {
    if (!fs.existsSync(eepromJournalFile)) return [];
    return fs.readFileSync(eepromJournalFile, 'utf8').trim().split('\n').filter(Boolean).slice(from)
      .map((line) => JSON.parse(line)).filter((e) => e.event === 'command' && e.code === 0x1c).map((e) => e.payload);
  }
  function eepromJournalLength() {
    return fs.existsSync(eepromJournalFile) ? fs.readFileSync(eepromJournalFile, 'utf8').trim().split('\n').length : 0;
  }

  const reads = [
    ['Alignment', 'fetchWhiteColorAlignment', [50, 42], [0, 5, -2], '00008013',
      'fetch_white_color_alignment printer_name=E error=0 tate=5 yoko=-2'],
    ['Alignment', 'fetchWhiteColorAlignment', [42, 42], [0, -2, -2], '00008013',
      'fetch_white_color_alignment printer_name=E error=0 tate=-2 yoko=-2'],
    ['VRating', 'fetchVRating', [[5, 5, 2]], [0, [-1, -1, -128]], '00008016',
      'fetch_v_rating printer_name=E error=0 v_rates=$[-1, -1, -128]'],
    ['VRating', 'fetchVRating', [[3, 4, 7]], [0, [127, 3, 0]], '00008016',
      'fetch_v_rating printer_name=E error=0 v_rates=$[127, 3, 0]'],
    ['VRating', 'fetchVRating', [[]], [0, []], '00008016', 'fetch_v_rating printer_name=E error=0 v_rates=$[]'],
  ];
  for (const [className, method, args, value, block, message] of reads) {
    test(`${method}(E, ${JSON.stringify(args).slice(1, -1)})`, async () => {
      const log = collectRecords(addon);
      const from = eepromJournalLength();
      assert.deepEqual(await new addon[className](true)[method]('E', ...args), value);
      const loads = eepromLoadsSince(from);
      assert.equal(loads.length, 1);
      assert.ok(loads[0].startsWith(block), loads[0]);
      await log.arrived(2);
      const operation = method === 'fetchVRating' ? 'fetch_v_rating' : 'fetch_white_color_alignment';
      const source = className === 'VRating' ? kVRatingSource : kAlignmentSource;
      assert.equal(log.records.length, 2);
      const [address, result] = log.records;
      assert.deepEqual(address.slice(0, 4), [null, 0, source, method === 'fetchVRating' ? 136 : 215]);
      assert.match(address[4], new RegExp(`^${operation} data=0x[0-9a-f]+$`));
      assert.doesNotMatch(address[4], /data=0x0/);
      assert.deepEqual(result, [null, 0, source, method === 'fetchVRating' ? 143 : 223, message]);
    });
  }

  const outside = [
    ['Alignment', 'fetchWhiteColorAlignment', [51, 0]],
    ['Alignment', 'fetchWhiteColorAlignment', [0, 65535]],
    ['VRating', 'fetchVRating', [[0, 8]]],
  ];
  for (const [className, method, args] of outside) {
    test(`${method}(E, ${JSON.stringify(args).slice(1, -1)}) rejects, and the printer serves the next call`, async () => {
      const object = new addon[className](false);
      await assert.rejects(object[method]('E', ...args), {
        code: 'GenericFailure', message: 'EEPROM offset is outside the block',
      });
      // The locks were released and the printer closed: the next call on it runs.
      assert.deepEqual(await new addon.VRating(false).fetchVRating('E', [7]), [0, [0]]);
    });
  }

  test('a block reply with a wrong sum resolves with 1006 and logs only the result', async () => {
    const log = collectRecords(addon);
    assert.deepEqual(await new addon.Alignment(true).fetchWhiteColorAlignment('B', 0, 2), [1006, 0, 0]);
    assert.deepEqual(await new addon.VRating(true).fetchVRating('B', [0, 1]), [1006, []]);
    await log.arrived(2);
    assert.deepEqual(log.records.map((r) => [r[3], r[4]]), [
      [223, 'fetch_white_color_alignment printer_name=B error=1006 tate=0 yoko=0'],
      [143, 'fetch_v_rating printer_name=B error=1006 v_rates=$[]'],
    ]);
  });
});
