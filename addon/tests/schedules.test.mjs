// CarriageSpeed, CirculationSchedule and Humidify against the real communication library and the
// printer simulator: what each method sends, what it resolves to and logs, and the argument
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

const kCarriageSource = 'crates\\zubbidi-bindings\\src\\carriage_speed';
const kCirculationSource = 'crates\\zubbidi-bindings\\src\\circulation_schedule';
const kHumidifySource = 'crates\\zubbidi-bindings\\src\\humidify';

describe('class pattern', () => {
  const classes = [
    ['CarriageSpeed', ['executeCarriageSpeedAdjustment']],
    ['CirculationSchedule', ['fetchCirculationSchedule', 'updateCirculationSchedule']],
    ['Humidify', ['fetchHumidifyExtension', 'fetchHumidifySchedule', 'updateHumidifyExtension', 'updateHumidifySchedule']],
  ];
  for (const [name, methods] of classes) {
    test(`${name}: prototype order, attributes and the unwrap text`, () => {
      const prototype = addon[name].prototype;
      assert.deepEqual(Object.getOwnPropertyNames(prototype), ['constructor', ...methods]);
      for (const method of methods) {
        const descriptor = Object.getOwnPropertyDescriptor(prototype, method);
        assert.deepEqual([descriptor.writable, descriptor.enumerable, descriptor.configurable], [true, true, true]);
        assert.throws(() => prototype[method].call({}, 'P'), {
          code: 'InvalidArg', message: `Failed to unwrap exclusive reference of \`${name}\` type from napi value`,
        });
      }
    });
  }
});

describe('CarriageSpeed', () => {
  for (const [reset, payload] of [[true, `01${'00'.repeat(15)}`], [false, '00'.repeat(16)]]) {
    test(`executeCarriageSpeedAdjustment(P, ${reset})`, async () => {
      const log = collectRecords(addon);
      const from = journalLength(journalFile);
      assert.equal(await new addon.CarriageSpeed(true).executeCarriageSpeedAdjustment('P', reset), 0);
      assert.deepEqual(commandsSince(journalFile, from), [[0x35, payload]]);
      await log.arrived(1);
      assert.deepEqual(log.records, [[null, 0, kCarriageSource, 25,
        `execute_carriage_speed_adjustment printer_name=P reset=${reset} error=0`]]);
    });
  }

  test('a number for reset throws BooleanExpected and sends nothing', () => {
    const from = journalLength(journalFile);
    assert.throws(() => new addon.CarriageSpeed(false).executeCarriageSpeedAdjustment('P', 1),
      { code: 'BooleanExpected', message: 'Expected a boolean, got Number' });
    assert.deepEqual(commandsSince(journalFile, from), []);
  });
});

describe('CirculationSchedule', () => {
  test('round trip: sorted keys, long as type 2, logged as maps', async () => {
    const log = collectRecords(addon);
    const object = new addon.CirculationSchedule(true);
    const from = journalLength(journalFile);
    assert.equal(await object.updateCirculationSchedule('P', { '20:30': false, '08:00': true }), 0);
    assert.deepEqual(commandsSince(journalFile, from), [[0x82, '02000000020008000100141e']]);
    assert.deepEqual(await object.fetchCirculationSchedule('P'), [0, { '08:00': true, '20:30': false }]);
    await log.arrived(3);
    assert.deepEqual(log.records, [
      [null, 0, kCirculationSource, 90,
        'update_circulation_schedule printer_name=P schedule_map={"08:00": true, "20:30": false} error=0'],
      [null, 0, kCirculationSource, 38, 'fetch_circulation_schedule json={"08:00":"long","20:30":"normal"}'],
      [null, 0, kCirculationSource, 46,
        'fetch_circulation_schedule printer_name=P error=0 schedule_map={"08:00": true, "20:30": false}'],
    ]);
  });

  test('an empty map sends the form for count 0', async () => {
    const from = journalLength(journalFile);
    assert.equal(await new addon.CirculationSchedule(false).updateCirculationSchedule('P', {}), 0);
    assert.deepEqual(commandsSince(journalFile, from), [[0x82, '010000000100ffff']]);
  });

  const eight = Object.fromEntries(Array.from({ length: 8 }, (_, i) => [`0${i}:00`, i % 2 === 0]));
  const nine = { ...eight, '09:00': false };
  // map, what it resolves to (a number) or 'rejects', the times sent (or none)
  const keys = [
    ['8:00', { '8:00': true }, 'rejects'],
    ['0800', { '0800': true }, 'rejects'],
    ['08h30', { '08h30': true }, 0, { '08:30': true }],
    ['08:30:15', { '08:30:15': false }, 0, { '08:30': false }],
    ['+7:+5', { '+7:+5': true }, 0, { '07:05': true }],
    ['25:00', { '25:00': true }, 1000],
    ['nine', nine, 'rejects'],
    ['eight', eight, 0, eight],
  ];
  for (const [label, map, outcome, stored] of keys) {
    test(`key table: ${label}`, async () => {
      const object = new addon.CirculationSchedule(false);
      const from = journalLength(journalFile);
      const update = object.updateCirculationSchedule('P', map);
      if (outcome === 'rejects') {
        await assert.rejects(update, { code: 'GenericFailure', message: 'Panic in async function' });
        assert.deepEqual(commandsSince(journalFile, from).filter(([code]) => code === 0x82), []);
        return;
      }
      assert.equal(await update, outcome);
      if (stored) assert.deepEqual(await object.fetchCirculationSchedule('P'), [0, stored]);
    });
  }

  test('argument reading: null throws, undefined is skipped, prototype keys count', async () => {
    const object = new addon.CirculationSchedule(false);
    assert.throws(() => object.updateCirculationSchedule('P', { '08:00': null }),
      { code: 'BooleanExpected', message: 'Expected a boolean, got Null' });
    const inherited = Object.create({ '06:00': true });
    inherited['07:00'] = undefined;
    inherited['18:00'] = false;
    assert.equal(await object.updateCirculationSchedule('P', inherited), 0);
    assert.deepEqual(await object.fetchCirculationSchedule('P'), [0, { '06:00': true, '18:00': false }]);
    // The engine's own TypeError is pending when the names cannot be read, and wins.
    assert.throws(() => object.updateCirculationSchedule('P', null), TypeError);
  });

  test('an unknown printer resolves 1001 and logs only the main lines', async () => {
    const log = collectRecords(addon);
    const object = new addon.CirculationSchedule(true);
    assert.equal(await object.updateCirculationSchedule('Nowhere', { '08:00': true }), 1001);
    assert.deepEqual(await object.fetchCirculationSchedule('Nowhere'), [1001, {}]);
    await log.arrived(2);
    assert.deepEqual(log.records.map((r) => r[4]), [
      'update_circulation_schedule printer_name=Nowhere schedule_map={"08:00": true} error=1001',
      'fetch_circulation_schedule printer_name=Nowhere error=1001 schedule_map={}',
    ]);
  });
});

function week(overrides = {}) {
  return Array.from({ length: 7 }, (_, day) => ({
    weekday: day, startHours: 8, startMinutes: 0, stopHours: 17, stopMinutes: 30, ...(overrides[day] ?? {}),
  }));
}

describe('Humidify', () => {
  test('update then fetch: the schedule as texts per weekday, both lines logged', async () => {
    const log = collectRecords(addon);
    const object = new addon.Humidify(true);
    const schedules = week({ 1: { startHours: 9, stopHours: 18 } });
    assert.equal(await object.updateHumidifySchedule('P', { count: 7, schedules }), 0);
    const [code, table] = await object.fetchHumidifySchedule('P');
    assert.equal(code, 0);
    assert.equal(table['0'], '08:00,17:30');
    assert.equal(table['1'], '09:00,18:30');
    assert.equal(table['6'], '08:00,17:30');
    await log.arrived(3);
    const entries = schedules.map((e) => `HumidifySchedule { weekday: ${e.weekday}, start_hours: ${e.startHours}, `
      + `start_minutes: ${e.startMinutes}, stop_hours: ${e.stopHours}, stop_minutes: ${e.stopMinutes} }`);
    assert.deepEqual(log.records[0], [null, 0, kHumidifySource, 119, 'update_humidify_schedule printer_name=P '
      + `schedule_map=HumidifySchedules { count: 7, schedules: [${entries.join(', ')}] } error=0`]);
    assert.equal(log.records[1][3], 66);
    assert.equal(log.records[1][4], `fetch_humidify_schedule json=${JSON.stringify(Object.fromEntries(
      Object.entries(table).sort(([a], [b]) => (a < b ? -1 : 1))))}`);
    const tableText = Object.keys(table).sort().map((k) => `"${k}": "${table[k]}"`).join(', ');
    assert.deepEqual(log.records[2], [null, 0, kHumidifySource, 77,
      `fetch_humidify_schedule printer_name=P error=0 humidify_schedules={${tableText}}`]);
  });

  // count, entries, the code; count 2 as the library's wire form of two entries
  const updates = [
    ['count 2', 2, week({ 4: { startHours: 24 } }), 0, '020000000000000001000800111e000001010800111e0000'],
    ['hour 24 beyond count', 4, week({ 4: { startHours: 24 } }), 0],
    ['hour 24 within count', 5, week({ 4: { startHours: 24 } }), 1006],
    ['count 8', 8, week(), 1000],
    ['count 9', 9, week(), 1000],
  ];
  for (const [label, count, schedules, expected, payload] of updates) {
    test(`updateHumidifySchedule: ${label}`, async () => {
      const from = journalLength(journalFile);
      assert.equal(await new addon.Humidify(false).updateHumidifySchedule('P', { count, schedules }), expected);
      const sent = commandsSince(journalFile, from).filter(([code]) => code === 0x99);
      if (count === 8) assert.deepEqual(sent, []);
      if (payload) assert.deepEqual(sent, [[0x99, payload]]);
    });
  }

  test('six entries reject after the open; the next call runs', async () => {
    const object = new addon.Humidify(false);
    await assert.rejects(object.updateHumidifySchedule('P', { count: 6, schedules: week().slice(0, 6) }),
      { code: 'GenericFailure', message: 'Panic in async function' });
    assert.equal(await object.updateHumidifySchedule('P', { count: 7, schedules: week() }), 0);
  });

  test('humidify extension: update, fetch, refusals and logs', async () => {
    const log = collectRecords(addon);
    const object = new addon.Humidify(true);
    assert.equal(await object.updateHumidifyExtension('P', 2), 0);
    assert.deepEqual(await object.fetchHumidifyExtension('P'), [0, 2]);
    for (const value of [0, 4, 7]) assert.equal(await object.updateHumidifyExtension('P', value), 1000);
    assert.throws(() => object.updateHumidifyExtension('P', '2'), { code: 'NumberExpected' });
    await log.arrived(5);
    assert.deepEqual(log.records.slice(0, 3), [
      [null, 0, kHumidifySource, 157, 'update_humidify_extension printer_name=P param=2 error=0'],
      [null, 0, kHumidifySource, 141, 'fetch_humidify_extension printer_name=P error=0 config=2'],
      [null, 0, kHumidifySource, 157, 'update_humidify_extension printer_name=P param=0 error=1000'],
    ]);
  });

  test('an unknown printer gives [1001, {}] and [1001, 0]', async () => {
    const object = new addon.Humidify(false);
    assert.deepEqual(await object.fetchHumidifySchedule('Nowhere'), [1001, {}]);
    assert.deepEqual(await object.fetchHumidifyExtension('Nowhere'), [1001, 0]);
  });

  test('with the logging flag false nothing is logged', async () => {
    const log = collectRecords(addon);
    await new addon.Humidify(false).fetchHumidifyExtension('P');
    await new addon.CirculationSchedule(false).fetchCirculationSchedule('P');
    await new addon.CarriageSpeed(false).executeCarriageSpeedAdjustment('P', false);
    assert.deepEqual(log.records, []);
  });
});

describe('HumidifySchedules conversion', () => {
  const suffix = ' on HumidifySchedules.schedules';
  const fit = (n) => `The number ${n} does not fit into an unsigned 8-bit integer`;
  // label, schedule value, code, message
  const rows = [
    ['third without stopMinutes', { count: 7, schedules: week({ 2: { stopMinutes: undefined } }) }, 'InvalidArg',
      `Missing field \`stopMinutes\`${suffix}`],
    ['256', { count: 7, schedules: week({ 0: { startMinutes: 256 } }) }, 'GenericFailure',
      `${fit(256)} on HumidifySchedule.startMinutes${suffix}`],
    ['-1', { count: 7, schedules: week({ 0: { startHours: -1 } }) }, 'GenericFailure',
      `${fit(4294967295)} on HumidifySchedule.startHours${suffix}`],
    ['weekday string', { count: 7, schedules: week({ 0: { weekday: '1' } }) }, 'NumberExpected',
      `Expected a number convertible to a signed 32-bit integer, got String on HumidifySchedule.weekday${suffix}`],
    ['stopHours null', { count: 7, schedules: week({ 0: { stopHours: null } }) }, 'NumberExpected',
      `Expected a number convertible to an unsigned 8-bit integer, got Null on HumidifySchedule.stopHours${suffix}`],
    ['schedules object', { count: 7, schedules: {} }, 'InvalidArg', `Given napi value is not an array${suffix}`],
    ['empty object', {}, 'InvalidArg', 'Missing field `count`'],
    ['count alone', { count: 1 }, 'InvalidArg', 'Missing field `schedules`'],
    ['count 300', { count: 300, schedules: [] }, 'GenericFailure', `${fit(300)} on HumidifySchedules.count`],
  ];
  for (const [label, value, code, message] of rows) {
    test(label, () => {
      const from = journalLength(journalFile);
      assert.throws(() => new addon.Humidify(false).updateHumidifySchedule('P', value), { code, message });
      assert.deepEqual(commandsSince(journalFile, from), []);
    });
  }

  test('7.9 reads as 7 and extra properties are ignored', async () => {
    const log = collectRecords(addon);
    const schedules = week({ 0: { startHours: 7.9, extra: 'x' } });
    assert.equal(await new addon.Humidify(true).updateHumidifySchedule('P', { count: 1, schedules, more: 1 }), 0);
    await log.arrived(1);
    assert.match(log.records[0][4], /schedules: \[HumidifySchedule \{ weekday: 0, start_hours: 7, start_minutes: 0,/);
  });
});
