// The Log class against the real communication library and the printer simulator: the printer log
// whole, into a file and streamed to a function; the three parts logs; the split texts; the log
// lines; and the constructor and frame rules.
import assert from 'node:assert/strict';
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import {
  loadModule, makeTemporaryDirectory, modulePath, removeTemporaryDirectory, startPrinterSim, uniqueLoopbackAddress,
  writePrintersConf,
} from './support/harness.mjs';

const addon = loadModule();
const scratch = makeTemporaryDirectory();
const dllDir = path.join(scratch, 'dll');
const printers = {};
const sims = [];

// One log record as the printer writes it: "EdGe", base time (seconds since 2000, big-endian), a
// zero time addend and payload length, level and kind in one byte, and the code.
function record(time, level, kind, code) {
  const bytes = Buffer.alloc(16);
  bytes.write('EdGe', 0, 'latin1');
  bytes.writeUInt32BE(time, 4);
  bytes[11] = (kind << 3) | level;
  bytes.writeUInt32BE(code, 12);
  return bytes;
}

const levels = ['unknown0', 'fatal_error', 'middle_error', 'warning', 'event1', 'event2', 'unknown6', 'unknown7'];

// The LogEntry objects the records of `rows` ([time, level, kind, code]) stand for.
function entriesOf(rows) {
  let previous = 0;
  let index = 0;
  return rows.map(([time, level, kind, code]) => {
    index = time === previous ? index + 1 : 0;
    previous = time;
    return {
      timestamp: new Date((946684800 + time) * 1000).toISOString().replace('.000Z', 'Z'),
      index,
      kind,
      level: levels[level],
      code: `0x${code.toString(16).toUpperCase().padStart(8, '0')}`,
      properties: '',
    };
  });
}

// The printer log: 24 records in three packets.
const logSpecs = Array.from({ length: 24 }, (_, i) => [1 + Math.floor(i / 3), i % 8, i % 32, 300 + i]);
const logBytes = Buffer.concat(logSpecs.map((s) => record(...s)));
const packets = [0, 1, 2].map((sequence) => ({
  sequence, last: sequence === 2, payload: logBytes.subarray(sequence * 128, (sequence + 1) * 128).toString('hex'),
}));
// The parts log: 64 records (1024 bytes); the first three share the first second.
const partsSpecs = Array.from({ length: 64 }, (_, i) => [i < 3 ? 7 : 8 + i, 3, 1, i]);
const partsBytes = Buffer.concat(partsSpecs.map((s) => record(...s)));
const partsEntries = entriesOf(partsSpecs).slice(3);
const partsLogObject = { logSize: '1024', digits18Code: '000000000000000001', serialNumber: 'SIM0000001' };
const partsLogText = 'Some(PartsLog { log_size: "1024", digits_18_code: "000000000000000001", serial_number: "SIM0000001" })';

async function addPrinter(name, options = {}) {
  const address = uniqueLoopbackAddress();
  const journal = path.join(scratch, `${name}.jsonl`);
  const state = path.join(scratch, `${name}.state.json`);
  fs.writeFileSync(state, JSON.stringify(options.state ?? {}));
  sims.push(await startPrinterSim(address, { journal, state, model: options.model }));
  printers[name] = { journal };
  return `socket://${address}:48000`;
}

function journal(name) {
  const file = printers[name].journal;
  if (!fs.existsSync(file)) return [];
  return fs.readFileSync(file, 'utf8').trim().split('\n').filter(Boolean).map((line) => JSON.parse(line));
}

// Installs a log callback that collects [line, message] of this class's records.
function collectLines() {
  const lines = [];
  addon.setLogCallback((error, level, source, line, message) => {
    if (source === 'crates\\zubbidi-bindings\\src\\log') lines.push([line, message]);
  });
  return lines;
}

// Lets queued callbacks (log lines, data chunks) run: they were queued before the promise settled.
const drain = () => new Promise((resolve) => setImmediate(resolve));

const partsState = { parts_log: { body: partsBytes.toString('hex'), piece_size: 300 } };

before(async () => {
  const ports = {
    P: await addPrinter('P', { state: { printer_log: packets, ...partsState } }),
    P2: await addPrinter('P2', { state: { printer_log: packets } }),
    Empty: await addPrinter('Empty', { state: { printer_log: [{ sequence: 0, last: true, payload: '' }] } }),
    Vok8: await addPrinter('Vok8', { model: 'vok8', state: { parts_log: { ...partsState.parts_log, reply_code: 0x70 } } }),
  };
  writePrintersConf(path.join(scratch, 'config'), ports);
  addon.setZubbidiDllOutputDir(dllDir);
});

after(async () => {
  addon.setLogCallback(() => {});
  await Promise.all(sims.map((sim) => sim.stop()));
  removeTemporaryDirectory(scratch);
});

describe('class', () => {
  test('prototype holds the eight methods in order, each enumerable', () => {
    const names = Object.getOwnPropertyNames(addon.Log.prototype);
    assert.deepEqual(names, ['constructor', 'fetchLog', 'fetchLogWithSplitLogs', 'fetchPartsLog', 'fetchPartsLogCommon',
      'fetchPartsLogCommonWithSplitLogs', 'fetchPartsLogViaNetworkControlPort',
      'fetchPartsLogViaNetworkControlPortWithSplitLogs', 'fetchPartsLogWithSplitLogs']);
    for (const name of names.slice(1)) {
      assert.equal(Object.getOwnPropertyDescriptor(addon.Log.prototype, name).enumerable, true, name);
    }
  });

  test('the data callback is undefined, null or a function', () => {
    assert.ok(new addon.Log(true));
    assert.ok(new addon.Log(false, null));
    assert.ok(new addon.Log(true, () => {}));
    assert.throws(() => new addon.Log(true, 5), { code: 'FunctionExpected' });
    assert.throws(() => new addon.Log('yes'), { code: 'BooleanExpected' });
  });

  test('wrong receiver and argument kinds throw before anything is sent', async () => {
    const from = journal('P').length;
    const log = new addon.Log(false);
    assert.throws(() => log.fetchPartsLog('P', '5', 1), { code: 'NumberExpected' });
    assert.throws(() => addon.Log.prototype.fetchLog.call(new addon.PlatenRoll(false), 'P'),
      { message: 'Failed to unwrap exclusive reference of `Log` type from napi value' });
    assert.equal(journal('P').slice(from).filter((e) => e.event === 'command').length, 0);
  });
});

describe('fetchLog', () => {
  test('resolves the entries of the records', async () => {
    const [code, entries] = await new addon.Log(false).fetchLog('P');
    assert.equal(code, 0);
    assert.deepEqual(entries, entriesOf(logSpecs));
    assert.deepEqual(Object.keys(entries[0]), ['timestamp', 'index', 'kind', 'level', 'code', 'properties']);
    assert.deepEqual(entries[0],
      { timestamp: '2000-01-01T00:00:01Z', index: 0, kind: 0, level: 'unknown0', code: '0x0000012C', properties: '' });
  });

  test('writes the bytes into a file, creating its directories and replacing what was there', async () => {
    const file = path.join(scratch, 'a', 'b', 'log.bin');
    const log = new addon.Log(false);
    assert.deepEqual(await log.fetchLog('P', file), [0, entriesOf(logSpecs)]);
    assert.deepEqual(fs.readFileSync(file), logBytes);
    fs.writeFileSync(file, Buffer.alloc(5000, 1));
    await log.fetchLog('P', file);
    assert.deepEqual(fs.readFileSync(file), logBytes);
  });

  test('a path that cannot be created still fetches', async () => {
    const blocker = path.join(scratch, 'plain-file');
    fs.writeFileSync(blocker, 'x');
    assert.deepEqual(await new addon.Log(false).fetchLog('P', path.join(blocker, 'log.bin')), [0, entriesOf(logSpecs)]);
    assert.equal(fs.readFileSync(blocker, 'utf8'), 'x');
  });

  test('an empty log gives null entries', async () => {
    assert.deepEqual(await new addon.Log(false).fetchLog('Empty'), [0, null]);
  });

  test('two printers with one path both finish and the file holds log bytes', async () => {
    const file = path.join(scratch, 'shared', 'log.bin');
    const log = new addon.Log(false);
    const results = await Promise.all([log.fetchLog('P', file), log.fetchLog('P2', file)]);
    for (const result of results) assert.equal(result[0], 0);
    const written = fs.readFileSync(file);
    assert.ok(written.length > 0);
    assert.ok(logBytes.includes(written.subarray(0, 16)));
  });

  test('a printer name with NUL rejects and leaves the file closed', async () => {
    const file = path.join(scratch, 'nul', 'log.bin');
    await assert.rejects(new addon.Log(false).fetchLog('P\0x', file), { message: 'Panic in async function' });
    const open = fs.readdirSync('/proc/self/fd').map((fd) => {
      try { return fs.readlinkSync(`/proc/self/fd/${fd}`); } catch { return ''; }
    });
    assert.ok(!open.includes(file), 'the file is still open');
    // The printer lock was released: the printer answers the next call.
    assert.equal((await new addon.Log(false).fetchLog('P'))[0], 0);
  });

  test('streams the chunks to the data callback, and still into the file', async () => {
    const chunks = [];
    const log = new addon.Log(true, (error, name, chunk) => {
      assert.equal(error, null);
      assert.equal(name, 'P');
      assert.ok(Buffer.isBuffer(chunk) && chunk.length > 0);
      chunks.push(Buffer.from(chunk));
    });
    const file = path.join(scratch, 'streamed.bin');
    assert.deepEqual(await log.fetchLog('P', file), [0, null]);
    await drain();
    assert.equal(chunks.length, 3);
    assert.deepEqual(Buffer.concat(chunks), logBytes);
    assert.deepEqual(fs.readFileSync(file), logBytes);
    assert.deepEqual(await log.fetchLogWithSplitLogs('P', 'c', 1000), [0, []]);
  });

  test('a data callback that throws is an uncaught exception, the fetch still resolves', async () => {
    const script = `
      const addon = require(${JSON.stringify(modulePath())});
      addon.setZubbidiDllOutputDir(${JSON.stringify(path.join(scratch, 'dll-child'))});
      process.on('uncaughtException', (e) => { process.stdout.write('uncaught:' + e.message + '\\n'); });
      new addon.Log(false, () => { throw new Error('boom'); }).fetchLog('P')
        .then((r) => process.stdout.write('resolved:' + JSON.stringify(r) + '\\n'));`;
    const child = spawn(process.execPath, ['-e', script], { stdio: ['ignore', 'pipe', 'inherit'], env: process.env });
    let out = '';
    child.stdout.on('data', (d) => { out += d; });
    const code = await new Promise((resolve) => child.once('exit', resolve));
    assert.equal(code, 0);
    assert.match(out, /uncaught:boom/);
    assert.match(out, /resolved:\[0,null\]/);
  });
});

describe('parts logs', () => {
  const plain = [['fetchPartsLog', 'P'], ['fetchPartsLogCommon', 'Vok8'], ['fetchPartsLogViaNetworkControlPort', 'P']];
  for (const [method, printer] of plain) {
    test(method, async () => {
      const [code, entries, partsLog] = await new addon.Log(false)[method](printer, 946684800 + 86400, 1024);
      assert.equal(code, 0);
      assert.deepEqual(entries, partsEntries);
      assert.deepEqual(partsLog, partsLogObject);
      assert.deepEqual(Object.keys(partsLog), ['logSize', 'digits18Code', 'serialNumber']);
    });
  }

  // method, printer, journal event and code of the request; the payload is the start in seconds
  // since 2000 and the size, each big-endian.
  const requests = [
    ['fetchPartsLog', 'P', 'command', 0x97],
    ['fetchPartsLogCommon', 'Vok8', 'command', 0x97],
    ['fetchPartsLogViaNetworkControlPort', 'P', 'control', 11],
  ];
  for (const [method, printer, event, code] of requests) {
    test(`${method} request carries the start and size`, async () => {
      const from = journal(printer).length;
      await new addon.Log(false)[method](printer, 946684800 + 86400, 1024);
      const sent = journal(printer).slice(from).filter((e) => e.event === event && e.code === code);
      assert.deepEqual(sent.map((e) => e.payload), ['0001518000000400']);
    });
  }

  const split = [
    ['fetchPartsLogWithSplitLogs', 'P'], ['fetchPartsLogCommonWithSplitLogs', 'Vok8'],
    ['fetchPartsLogViaNetworkControlPortWithSplitLogs', 'P'],
  ];
  for (const [method, printer] of split) {
    test(method, async () => {
      const limit = 600;
      const [code, pieces, partsLog] = await new addon.Log(false)[method](printer, 946684800, 1024, 'client-7', limit);
      assert.equal(code, 0);
      assert.deepEqual(partsLog, partsLogObject);
      const gathered = [];
      for (const [text, time] of pieces) {
        const parsed = JSON.parse(text);
        assert.deepEqual(Object.keys(parsed), ['client_id', 'logs']);
        assert.equal(parsed.client_id, 'client-7');
        assert.ok(Buffer.byteLength(text) <= limit || parsed.logs.length === 1);
        assert.equal(time, Date.parse(parsed.logs.at(-1).timestamp) / 1000);
        gathered.push(...parsed.logs);
      }
      assert.ok(pieces.length > 1);
      assert.deepEqual(gathered.map((e) => e.code), partsEntries.map((e) => e.code));
    });
  }

  test('fetchLogWithSplitLogs', async () => {
    const [code, pieces] = await new addon.Log(false).fetchLogWithSplitLogs('P', 'c', 500);
    assert.equal(code, 0);
    assert.deepEqual(pieces.flatMap(([text]) => JSON.parse(text).logs.map((e) => e.code)),
      entriesOf(logSpecs).map((e) => e.code));
  });

  test('no entries give empty pieces and no parts log', async () => {
    const log = new addon.Log(false);
    assert.deepEqual(await log.fetchLogWithSplitLogs('Empty', 'c', 500), [0, []]);
    assert.deepEqual(await log.fetchPartsLogWithSplitLogs('P9', 0, 16, 'c', 500), [1001, [], null]);
  });
});

describe('log lines', () => {
  test('lines 177, 396 and 407', async () => {
    const lines = collectLines();
    const log = new addon.Log(true);
    await log.fetchLog('P');
    await log.fetchLog('P9');
    await log.fetchPartsLog('P', 946684800, 1024);
    await log.fetchPartsLogCommon('P9', 5, 6);
    await new addon.Log(false).fetchLog('P');
    await drain();
    assert.deepEqual(lines, [
      [177, 'fetch_log printer_name=P error=0'],
      [177, 'fetch_log printer_name=P9 error=1001'],
      [396, 'fetch_parts_log json={"digits_18_code":"000000000000000001","log_size":1024,"serial_number":"SIM0000001"}'],
      [407, `fetch_parts_log printer_name=P specified_time=946684800 size=1024 error=0 parts_log=${partsLogText}`],
      [407, 'fetch_parts_log_common printer_name=P9 specified_time=5 size=6 error=1001 parts_log=None'],
    ]);
  });

  test('an unknown printer', async () => {
    const log = new addon.Log(false);
    assert.deepEqual(await log.fetchLog('P9'), [1001, null]);
    for (const method of ['fetchPartsLog', 'fetchPartsLogCommon', 'fetchPartsLogViaNetworkControlPort']) {
      assert.deepEqual(await log[method]('P9', 0, 16), [1001, null, null], method);
    }
  });
});
