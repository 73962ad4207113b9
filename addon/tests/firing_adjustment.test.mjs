// FiringAdjustment against the real communication library and the printer simulator: what each
// method sends, what it resolves to, what it logs, and that waiting printers never hold up the
// event loop.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { monitorEventLoopDelay } from 'node:perf_hooks';
import { after, before, describe, test } from 'node:test';

import {
  loadModule, makeTemporaryDirectory, modulePath, removeTemporaryDirectory, startPrinterSim, uniqueLoopbackAddress,
  writePrintersConf,
} from './support/harness.mjs';
import { collectRecords } from './support/records.mjs';

const addon = loadModule();
const scratch = makeTemporaryDirectory();
const dllDir = path.join(scratch, 'dll');
const printers = {};
const sims = [];

// One simulated printer per name; `options` as startPrinterSim takes them, with a journal.
async function addPrinter(name, options = {}) {
  const address = uniqueLoopbackAddress();
  const journal = path.join(scratch, `${name}.jsonl`);
  const state = path.join(scratch, `${name}.state.json`);
  fs.writeFileSync(state, JSON.stringify(options.state ?? {}));
  sims.push(await startPrinterSim(address, { journal, state, replyDelayMs: options.replyDelayMs }));
  printers[name] = { journal };
  return `socket://${address}:48000`;
}

function journal(name) {
  const file = printers[name].journal;
  if (!fs.existsSync(file)) return [];
  return fs.readFileSync(file, 'utf8').trim().split('\n').filter(Boolean).map((line) => JSON.parse(line));
}

// The firing-adjustment command of the journal since `from` events: [code, payload].
function adjustmentCommands(name, from) {
  return journal(name).slice(from).filter((e) => e.event === 'command' && (e.code === 0x2e || e.code === 0x30))
    .map((e) => [e.code, e.payload]);
}

before(async () => {
  const ports = {
    P: await addPrinter('P'),
    Refusing: await addPrinter('Refusing', { state: { result_code: 5 } }),
    Slow: await addPrinter('Slow', { replyDelayMs: 500 }),
  };
  writePrintersConf(path.join(scratch, 'config'), ports);
  addon.setZubbidiDllOutputDir(dllDir);
});

after(async () => {
  addon.setLogCallback(() => {});
  await Promise.all(sims.map((sim) => sim.stop()));
  removeTemporaryDirectory(scratch);
});

const kMethods = [
  'resetColorFiringAdjustment', 'resetColorFiringAdjustmentWithIndex', 'resetSpecialFiringAdjustmentWithIndex',
  'resetWhiteFiringAdjustment', 'resetWhiteFiringAdjustmentWithIndex', 'updateColorFiringAdjustment',
  'updateColorFiringAdjustmentWithIndex', 'updateSpecialFiringAdjustmentWithIndex', 'updateWhiteFiringAdjustment',
  'updateWhiteFiringAdjustmentWithIndex',
];

describe('the class', () => {
  test('prototype: constructor, then the ten methods, each writable, enumerable and configurable', () => {
    assert.deepEqual(Object.getOwnPropertyNames(addon.FiringAdjustment.prototype), ['constructor', ...kMethods]);
    for (const name of kMethods) {
      const descriptor = Object.getOwnPropertyDescriptor(addon.FiringAdjustment.prototype, name);
      assert.equal(typeof descriptor.value, 'function', name);
      assert.deepEqual([descriptor.writable, descriptor.enumerable, descriptor.configurable], [true, true, true], name);
    }
  });

  test('the constructor takes one boolean', () => {
    assert.ok(new addon.FiringAdjustment(false) instanceof addon.FiringAdjustment);
    assert.throws(() => new addon.FiringAdjustment(), { code: 'BooleanExpected', message: 'Expected a boolean, got Undefined' });
    assert.throws(() => new addon.FiringAdjustment(1), { code: 'BooleanExpected', message: 'Expected a boolean, got Number' });
  });
});

describe('operations', () => {
  // method, arguments after the name, [command, payload], line, message after the name
  const table = [
    ['updateColorFiringAdjustment', [-1], [0x2e, '010000ff00000000'], 37, 'update_color_firing_adjustment', ' value=-1 error=0'],
    ['updateWhiteFiringAdjustment', [-1], [0x2e, '010100ff00000000'], 89, 'update_white_firing_adjustment', ' value=-1 error=0'],
    ['resetColorFiringAdjustment', [], [0x2e, '0100010000000000'], 163, 'reset_color_firing_adjustment', ' error=0'],
    ['resetWhiteFiringAdjustment', [], [0x2e, '0101010000000000'], 198, 'reset_white_firing_adjustment', ' error=$0'],
    ['updateColorFiringAdjustmentWithIndex', [2, -3], [0x30, '01000200fd000000'], 67,
      'update_color_firing_adjustment_with_index', ' print_head_index=2 value=-3 error=0'],
    ['updateWhiteFiringAdjustmentWithIndex', [2, -3], [0x30, '01010200fd000000'], 119,
      'update_white_firing_adjustment_with_index', ' print_head_index=2 value=-3 error=0'],
    ['updateSpecialFiringAdjustmentWithIndex', [2, -3], [0x30, '01020200fd000000'], 149,
      'update_special_firing_adjustment_with_index', ' print_head_index=2 value=-3 error=0'],
    ['resetColorFiringAdjustmentWithIndex', [2], [0x30, '0100020100000000'], 184,
      'reset_color_firing_adjustment_with_index', ' print_head_index=2 error=0'],
    ['resetWhiteFiringAdjustmentWithIndex', [1], [0x30, '0101010100000000'], 219,
      'reset_white_firing_adjustment_with_index', ' print_head_index=1 error=$0'],
    ['resetSpecialFiringAdjustmentWithIndex', [2], [0x30, '0102020100000000'], 240,
      'reset_special_firing_adjustment_with_index', ' print_head_index=2 error=$0'],
  ];
  for (const [method, args, command, line, first, rest] of table) {
    test(method, async () => {
      const log = collectRecords(addon);
      const from = journal('P').length;
      const code = await new addon.FiringAdjustment(true)[method]('P', ...args);
      assert.equal(code, 0);
      assert.deepEqual(adjustmentCommands('P', from), [command]);
      await log.arrived(1);
      assert.deepEqual(log.records, [[null, 0, 'crates\\zubbidi-bindings\\src\\firing_adjustment', line,
        `${first} printer_name=P${rest}`]]);
    });
  }

  test('the written libzubbidi.so equals the build\'s byte for byte', () => {
    const built = path.join(path.dirname(modulePath()), '..', 'bidi', 'libzubbidi.so');
    assert.ok(fs.readFileSync(path.join(dllDir, 'libzubbidi.so')).equals(fs.readFileSync(built)));
  });

  test('printer failures resolve with their code and are logged', async () => {
    const log = collectRecords(addon);
    const object = new addon.FiringAdjustment(true);
    assert.equal(await object.resetColorFiringAdjustment('No such printer'), 1001);
    assert.equal(await object.updateWhiteFiringAdjustment('Refusing', 4), 5);
    await log.arrived(2);
    assert.deepEqual(log.records.map((r) => r[4]), [
      'reset_color_firing_adjustment printer_name=No such printer error=1001',
      'update_white_firing_adjustment printer_name=Refusing value=4 error=5',
    ]);
  });

  test('an index of 1.9 is sent as 1; values -128 and 127 pass, 128 throws', async () => {
    const object = new addon.FiringAdjustment(false);
    let from = journal('P').length;
    assert.equal(await object.resetWhiteFiringAdjustmentWithIndex('P', 1.9), 0);
    assert.deepEqual(adjustmentCommands('P', from), [[0x30, '0101010100000000']]);
    from = journal('P').length;
    assert.equal(await object.updateColorFiringAdjustment('P', -128), 0);
    assert.equal(await object.updateColorFiringAdjustment('P', 127), 0);
    assert.deepEqual(adjustmentCommands('P', from), [[0x2e, '0100008000000000'], [0x2e, '0100007f00000000']]);
    assert.throws(() => object.updateColorFiringAdjustment('P', 128),
      { code: 'GenericFailure', message: 'The number 128 does not fit into a signed 8-bit integer' });
  });
});

describe('waiting printers', () => {
  test('eight slow calls on one printer never interleave, and the event loop keeps running', async () => {
    const object = new addon.FiringAdjustment(false);
    await object.resetColorFiringAdjustment('Slow');  // the library is loaded before the timing
    const from = journal('Slow').length;
    const delay = monitorEventLoopDelay({ resolution: 10 });
    delay.enable();
    let ticks = 0;
    const interval = setInterval(() => { ticks += 1; }, 10);
    const promises = [];
    let readDone = false;
    for (let i = 0; i < 8; i += 1) {
      const before = process.hrtime.bigint();
      promises.push(object.updateColorFiringAdjustment('Slow', i));
      // The method returns at once: well below one printer reply of 500 ms.
      assert.ok(process.hrtime.bigint() - before < 250_000_000n);
    }
    const read = fs.promises.readFile(modulePath()).then(() => { readDone = true; });
    const codes = await Promise.all(promises);
    clearInterval(interval);
    delay.disable();
    await read;
    assert.deepEqual(codes, [0, 0, 0, 0, 0, 0, 0, 0]);
    assert.ok(readDone);
    assert.ok(ticks > 0);
    // Half a printer reply: a loop that waited for the printer would be late by 500 ms or more.
    assert.ok(delay.max < 250_000_000, `event loop delay ${delay.max} ns`);
    // The calls follow one another at the printer: each call's status check and command (one
    // transaction) come together, never interleaved with another call's. (The simulator notes a
    // connection's end on its own thread, so its connection events may trail the next opening.)
    const commands = journal('Slow').slice(from).filter((e) => e.event === 'command');
    assert.equal(commands.length, 16);
    for (let i = 0; i < commands.length; i += 2) {
      assert.deepEqual([commands[i].code, commands[i + 1].code], [0x16, 0x2e]);
      assert.equal(commands[i].transaction, commands[i + 1].transaction, 'calls interleaved at the printer');
    }
    assert.equal(adjustmentCommands('Slow', from).length, 8);
  });
});
