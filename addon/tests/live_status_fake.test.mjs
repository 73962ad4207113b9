// LiveStatus and PrinterInformation with the recording fake library in place of libzubbidi.so
// (the copy that lacks zubbidi_fetch_live_status_vok500): documents handed over byte for byte,
// the serial numbers learnt (seen through the printer locks they key), texts that are no UTF-8,
// failing opens, log records and the class pattern.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import { loadModule, makeTemporaryDirectory, removeTemporaryDirectory } from './support/harness.mjs';
import { installFakeLibrary } from './support/fake-library.mjs';

const addon = loadModule();
const scratch = makeTemporaryDirectory();
const dllDir = path.join(scratch, 'dll');
const scriptFile = path.join(scratch, 'script.json');
const journalFile = path.join(scratch, 'journal.jsonl');
const kLiveSource = 'crates\\zubbidi-bindings\\src\\live_status';
const kInfoSource = 'crates\\zubbidi-bindings\\src\\printer_information';

// Method, C function, operation name in the log, whether the log quotes the document.
const kLiveMethods = [
  ['fetchLiveStatus', 'zubbidi_fetch_live_status', 'fetch_live_status'],
  ['fetchLiveStatusVok500', 'zubbidi_fetch_live_status_vok500', 'fetch_live_status_vok500', true],
  ['fetchLiveStatusVok500ViaNetworkControlPort', 'zubbidictrl_fetch_live_status_vok500',
    'fetch_live_status_vok500_via_network_control_port'],
  ['fetchLiveStatusVok8', 'zubbidi_fetch_live_status_vok8', 'fetch_live_status_vok8'],
  ['fetchLiveStatusVok8Sp', 'zubbidi_fetch_live_status_vok8sp', 'fetch_live_status_vok8sp'],
  ['fetchLiveStatusVok8SpEnhance', 'zubbidi_fetch_live_status_vok8sp_enhance', 'fetch_live_status_vok8sp_enhance'],
  ['fetchLiveStatusVok8SpEnhanceViaNetworkControlPort', 'zubbidictrl_fetch_live_status_vok8sp_enhance',
    'fetch_live_status_vok8sp_enhance_via_network_control_port'],
  ['fetchLiveStatusVok8SpViaNetworkControlPort', 'zubbidictrl_fetch_live_status_vok8sp',
    'fetch_live_status_vok8sp_via_network_control_port'],
  ['fetchLiveStatusVok8ViaNetworkControlPort', 'zubbidictrl_fetch_live_status_vok8',
    'fetch_live_status_vok8_via_network_control_port'],
  ['fetchLiveStatusViaNetworkControlPort', 'zubbidictrl_fetch_live_status', 'fetch_live_status_via_network_control_port'],
];

function writeScript(script) {
  fs.writeFileSync(scriptFile, JSON.stringify(script));
}

function journal() {
  if (!fs.existsSync(journalFile)) return [];
  return fs.readFileSync(journalFile, 'utf8').trim().split('\n').filter(Boolean).map((line) => JSON.parse(line));
}

function resetJournal() {
  fs.rmSync(journalFile, { force: true });
}

// Collects the log records sent from now on.
function collectRecords() {
  const records = [];
  addon.setLogCallback((error, level, source, line, message) => records.push([source, line, message]));
  return records;
}

// Lets the event loop run until the queued log records have been delivered.
const settle = () => new Promise((resolve) => setImmediate(resolve));

before(() => {
  installFakeLibrary(addon, { library: 'zubbidi_fake_missing', dllDir, scriptFile, journalFile });
});

after(() => {
  addon.setLogCallback(() => {});
  removeTemporaryDirectory(scratch);
});

// Runs one slow firing-adjustment reset on each name at once and tells whether the library saw
// the two calls under way together: they do when the names lock different serial numbers.
async function overlap(nameA, nameB) {
  writeScript({ functions: { zubbidi_reset_color_firing_adjustment: { delay_ms: 300 } } });
  resetJournal();
  const object = new addon.FiringAdjustment(false);
  await Promise.all([object.resetColorFiringAdjustment(nameA), object.resetColorFiringAdjustment(nameB)]);
  writeScript({});
  const [a, b] = journal().filter((e) => e.function === 'zubbidi_reset_color_firing_adjustment');
  return a.enter_ns < b.exit_ns && b.enter_ns < a.exit_ns;
}

// Fetches with `method` while the library hands out `text` for it.
async function fetchWith(method, functionName, text, name) {
  writeScript({ functions: { [functionName]: { text } } });
  const result = await new addon.LiveStatus(false)[method](name);
  writeScript({});
  return result;
}

describe('documents', () => {
  test('odd spacing and escapes reach JavaScript byte for byte; the text is freed once', async () => {
    const text = ' {"b" : 1,\n "serial_number":"S\\u0041", "a":[ ] }\t';
    for (const [method, fn] of kLiveMethods.filter(([m]) => m !== 'fetchLiveStatusVok500')) {
      resetJournal();
      assert.deepEqual(await fetchWith(method, fn, text, 'Doc'), [0, text], method);
      assert.deepEqual(journal().map((e) => e.function),
        ['zubbidi_open_printer', fn, 'zubbidi_free_string', 'zubbidi_close_printer'], method);
    }
  });

  test('a failing fetch resolves [code, ""] and frees what it returned', async () => {
    writeScript({ functions: { zubbidi_fetch_live_status: { code: 1003, text: '{"serial_number":"X"}' } } });
    resetJournal();
    assert.deepEqual(await new addon.LiveStatus(false).fetchLiveStatus('Doc'), [1003, '']);
    writeScript({});
    assert.deepEqual(journal().map((e) => [e.function, e.args]), [
      ['zubbidi_open_printer', []], ['zubbidi_fetch_live_status', []], ['zubbidi_free_string', ['text']],
      ['zubbidi_close_printer', ['handle']]]);
  });

  test('a failing open gives [code, ""] and [code, "", "", ""] without a free', async () => {
    writeScript({ open_codes: { Closed: 1001 } });
    resetJournal();
    assert.deepEqual(await new addon.LiveStatus(false).fetchLiveStatusVok8('Closed'), [1001, '']);
    assert.deepEqual(await new addon.PrinterInformation(false).fetchIdentifiers('Closed'), [1001, '', '', '']);
    writeScript({});
    assert.deepEqual(journal().map((e) => e.function), [
      'zubbidi_open_printer', 'zubbidi_close_printer', 'zubbidi_open_printer', 'zubbidi_close_printer']);
  });

  test('fetchIdentifiers takes string members only', async () => {
    const cases = [
      ['{"mac_address":"M","serial_number":"S","digits_18_code":"D"}', [0, 'D', 'S', 'M']],
      ['{"digits_18_code":"D","serial_number":7}', [0, 'D', '', '']],
      ['{"serial_number":"S"} trailing', [0, '', '', '']],
      ['["D","S","M"]', [0, '', '', '']],
    ];
    for (const [text, expected] of cases) {
      writeScript({ functions: { zubbidi_fetch_identifiers: { text } } });
      assert.deepEqual(await new addon.PrinterInformation(false).fetchIdentifiers('Ids'), expected, text);
    }
    writeScript({});
  });
});

describe('serial numbers', () => {
  test('a string serial keys the lock; number, null or missing keep it; "" empties it', async () => {
    const [method, fn] = kLiveMethods[0];
    assert.equal(await overlap('A', 'B'), false);
    await fetchWith(method, fn, '{"serial_number":"SA"}', 'A');
    await fetchWith(method, fn, '{"serial_number":"SB"}', 'B');
    assert.equal(await overlap('A', 'B'), true);
    for (const text of ['{"serial_number":12}', '{"serial_number":null}', '{"x":1}', 'not json']) {
      await fetchWith(method, fn, text, 'A');
      assert.equal(await overlap('A', 'B'), true, text);
    }
    await fetchWith(method, fn, '{"serial_number":""}', 'A');
    assert.equal(await overlap('A', 'B'), false);
  });

  test('every live status method records the serial, the Vok500 ones too', async () => {
    for (const [method, fn] of kLiveMethods.filter(([m]) => m !== 'fetchLiveStatusVok500')) {
      await fetchWith(method, fn, '{"serial_number":""}', 'C');
      assert.equal(await overlap('C', 'D0'), false, method);
      await fetchWith('fetchLiveStatus', 'zubbidi_fetch_live_status', '{"serial_number":"SD"}', 'D0');
      await fetchWith(method, fn, `{"serial_number":"SC-${method}"}`, 'C');
      assert.equal(await overlap('C', 'D0'), true, method);
    }
  });

  test('names are case-sensitive keys', async () => {
    await fetchWith('fetchLiveStatus', 'zubbidi_fetch_live_status', '{"serial_number":"SE"}', 'Case');
    await fetchWith('fetchLiveStatus', 'zubbidi_fetch_live_status', '{"serial_number":"SF"}', 'Other');
    assert.equal(await overlap('Case', 'Other'), true);
    assert.equal(await overlap('case', 'Other'), false);
  });

  test('fetchIdentifiers stores the serial whatever the code', async () => {
    writeScript({ functions: { zubbidi_fetch_identifiers: { text: '{"serial_number":"SG"}' } } });
    await new addon.PrinterInformation(false).fetchIdentifiers('G');
    await fetchWith('fetchLiveStatus', 'zubbidi_fetch_live_status', '{"serial_number":"SH"}', 'H');
    assert.equal(await overlap('G', 'H'), true);
    writeScript({ open_codes: { G: 1001 } });
    assert.deepEqual(await new addon.PrinterInformation(false).fetchIdentifiers('G'), [1001, '', '', '']);
    assert.equal(await overlap('G', 'H'), false);
  });

  test('a text that is no UTF-8 rejects, changes nothing and releases the printer', async () => {
    await fetchWith('fetchLiveStatus', 'zubbidi_fetch_live_status', '{"serial_number":"SJ"}', 'J');
    await fetchWith('fetchLiveStatus', 'zubbidi_fetch_live_status', '{"serial_number":"SK"}', 'K');
    const records = collectRecords();
    // {"serial_number":"\xff"}
    const invalid = Buffer.from('{"serial_number":"\xff"}', 'latin1').toString('hex');
    for (const [object, method, fn] of [
      [new addon.LiveStatus(true), 'fetchLiveStatusVok8', 'zubbidi_fetch_live_status_vok8'],
      [new addon.PrinterInformation(true), 'fetchIdentifiers', 'zubbidi_fetch_identifiers']]) {
      writeScript({ functions: { [fn]: { text_hex: invalid } } });
      resetJournal();
      await assert.rejects(object[method]('J'), { code: 'GenericFailure', message: 'Panic in async function' });
      assert.deepEqual(journal().map((e) => e.function),
        ['zubbidi_open_printer', fn, 'zubbidi_free_string', 'zubbidi_close_printer'], method);
    }
    writeScript({});
    await settle();
    assert.deepEqual(records, []);
    assert.equal(await overlap('J', 'K'), true);
    addon.setLogCallback(() => {});
  });

  test('a library without the Vok500 symbol rejects that method only', async () => {
    const object = new addon.LiveStatus(false);
    await assert.rejects(object.fetchLiveStatusVok500('V'), (error) => {
      assert.equal(error.code, 'GenericFailure');
      assert.match(error.message, /^Expected function, got error\.: .*zubbidi_fetch_live_status_vok500/);
      return true;
    });
    const others = kLiveMethods.filter(([m]) => m !== 'fetchLiveStatusVok500').map(([m]) => object[m]('V'));
    for (const [code] of await Promise.all(others)) assert.equal(code, 0);
  });
});

describe('log records', () => {
  test('line 130 carries the document whole', async () => {
    const records = collectRecords();
    const text = '{"serial_number":"L \\"q\\""}';
    for (const [method, fn, operation] of kLiveMethods.filter(([m]) => m !== 'fetchLiveStatusVok500')) {
      writeScript({ functions: { [fn]: { text } } });
      await new addon.LiveStatus(true)[method]('Log');
    }
    writeScript({ functions: { zubbidi_fetch_live_status: { code: 1003 } } });
    await new addon.LiveStatus(true).fetchLiveStatus('Log');
    writeScript({});
    await settle();
    const expected = kLiveMethods.filter(([m]) => m !== 'fetchLiveStatusVok500')
      .map(([, , operation]) => [kLiveSource, 130, `${operation} printer_name=Log error=0 live_status=${text}`]);
    expected.push([kLiveSource, 130, 'fetch_live_status printer_name=Log error=1003 live_status=']);
    assert.deepEqual(records, expected);
  });

  test('fetchIdentifiers sends lines 56 and 70, only 70 after a failed open', async () => {
    const records = collectRecords();
    writeScript({ functions: { zubbidi_fetch_identifiers: {
      text: '{ "serial_number": "S", "mac_address": "M", "digits_18_code": "D", "z": {"b": 1, "a": [2, 1]} }' } } });
    await new addon.PrinterInformation(true).fetchIdentifiers('Id');
    writeScript({ open_codes: { Id: -3 } });
    await new addon.PrinterInformation(true).fetchIdentifiers('Id');
    writeScript({});
    await settle();
    assert.deepEqual(records, [
      [kInfoSource, 56, 'fetch_identifiers json={"digits_18_code":"D","mac_address":"M","serial_number":"S","z":{"a":[2,1],"b":1}}'],
      [kInfoSource, 70, 'fetch_identifiers printer_name=Id error=0 digits_18_code=D serial_number=S mac_address=M'],
      [kInfoSource, 70, 'fetch_identifiers printer_name=Id error=-3 digits_18_code= serial_number= mac_address='],
    ]);
  });

  test('a false flag sends nothing but still records the serial', async () => {
    const records = collectRecords();
    await fetchWith('fetchLiveStatus', 'zubbidi_fetch_live_status', '{"serial_number":"SM"}', 'M');
    await fetchWith('fetchLiveStatus', 'zubbidi_fetch_live_status', '{"serial_number":"SN"}', 'N');
    // Makes the lock cell of SM: an operation under the empty key excludes the cells that exist.
    assert.equal(await overlap('M', 'N'), true);
    writeScript({ functions: { zubbidi_fetch_identifiers: { text: '{"serial_number":""}' } } });
    await new addon.PrinterInformation(false).fetchIdentifiers('N');
    writeScript({});
    await settle();
    assert.deepEqual(records, []);
    assert.equal(await overlap('M', 'N'), false);
  });
});

describe('class pattern', () => {
  test('constructors want a boolean', () => {
    for (const Class of [addon.LiveStatus, addon.PrinterInformation]) {
      assert.throws(() => new Class(), { code: 'BooleanExpected' });
      assert.throws(() => new Class(1), { code: 'BooleanExpected' });
    }
  });

  test('property lists in order, every method enumerable', () => {
    assert.deepEqual(Object.getOwnPropertyNames(addon.LiveStatus.prototype), ['constructor', ...kLiveMethods.map(([m]) => m)]);
    assert.deepEqual(Object.getOwnPropertyNames(addon.PrinterInformation.prototype), ['constructor', 'fetchIdentifiers']);
    for (const [Class, names] of [[addon.LiveStatus, kLiveMethods.map(([m]) => m)], [addon.PrinterInformation, ['fetchIdentifiers']]]) {
      for (const name of names) {
        assert.deepEqual(Object.getOwnPropertyDescriptor(Class.prototype, name),
          { value: Class.prototype[name], writable: true, enumerable: true, configurable: true });
      }
    }
  });

  test('a name that is no string throws StringExpected and starts nothing; a second argument is ignored', async () => {
    resetJournal();
    const live = new addon.LiveStatus(false);
    const info = new addon.PrinterInformation(false);
    for (const call of [() => live.fetchLiveStatus(), () => live.fetchLiveStatus(42), () => info.fetchIdentifiers(42)]) {
      assert.throws(call, { code: 'StringExpected' });
    }
    assert.deepEqual(journal(), []);
    assert.deepEqual(await live.fetchLiveStatus('X', 42), [0, '']);
    assert.equal(journal()[0].printer, 'X');
  });

  test('a plain receiver throws the unwrap text naming the class', () => {
    assert.throws(() => addon.LiveStatus.prototype.fetchLiveStatus.call({}, 'P'),
      { message: 'Failed to unwrap exclusive reference of `LiveStatus` type from napi value' });
    assert.throws(() => addon.PrinterInformation.prototype.fetchIdentifiers.call({}, 'P'),
      { message: 'Failed to unwrap exclusive reference of `PrinterInformation` type from napi value' });
  });

  test('ten methods at once on one object settle once each', async () => {
    writeScript({ functions: Object.fromEntries(kLiveMethods.map(([, fn]) => [fn, { text: '{}' }])) });
    const object = new addon.LiveStatus(false);
    const results = await Promise.allSettled(kLiveMethods.map(([m]) => object[m]('Ten')));
    writeScript({});
    assert.equal(results.length, 10);
    // The Vok500 one rejects: this library lacks its symbol.
    assert.deepEqual(results.map((r) => r.status),
      kLiveMethods.map(([m]) => (m === 'fetchLiveStatusVok500' ? 'rejected' : 'fulfilled')));
    for (const r of results.filter((x) => x.status === 'fulfilled')) assert.deepEqual(r.value, [0, '{}']);
  });
});
