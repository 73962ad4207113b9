// LocalTime, IpAddress and SerialNumber with the recording fake library in place of
// libzubbidi.so, for what the real library and the simulator cannot produce: local time documents
// of every shape, a text that is no UTF-8, failing opens, and a fetch that fails but returns a
// value.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, describe, test } from 'node:test';

import { loadModule, makeTemporaryDirectory, removeTemporaryDirectory } from './support/harness.mjs';
import { installFakeLibrary } from './support/fake-library.mjs';
import { collectRecords } from './support/records.mjs';

const addon = loadModule();
const scratch = makeTemporaryDirectory();
const dllDir = path.join(scratch, 'dll');
const scriptFile = path.join(scratch, 'script.json');
const journalFile = path.join(scratch, 'journal.jsonl');
const kTimeSource = 'crates\\zubbidi-bindings\\src\\local_time';
const kIpSource = 'crates\\zubbidi-bindings\\src\\ip_address';
const kSerialSource = 'crates\\zubbidi-bindings\\src\\serial_number';

before(() => {
  installFakeLibrary(addon, { library: 'zubbidi_fake', dllDir, scriptFile, journalFile });
});

after(() => {
  addon.setLogCallback(() => {});
  removeTemporaryDirectory(scratch);
});

// Starts a test with `script` and an empty journal.
function script(content) {
  fs.writeFileSync(scriptFile, JSON.stringify(content));
  fs.rmSync(journalFile, { force: true });
}

// The library calls made, without prefix, with their arguments.
function calls() {
  if (!fs.existsSync(journalFile)) return [];
  return fs.readFileSync(journalFile, 'utf8').trim().split('\n').filter(Boolean).map((line) => JSON.parse(line))
    .map((entry) => [entry.function.replace(/^zubbidi_/, ''), ...entry.args]);
}

// A record that arrives after every record of the calls before it: they share one queue.
async function recordsUpTo(log) {
  script({});
  await new addon.IpAddress(true).fetchIpAssign('Marker');
  await log.arrived(1);
  await new Promise((resolve) => {
    const check = () => (log.records.some((r) => r[4].includes('Marker')) ? resolve() : setImmediate(check));
    check();
  });
  return log.records.filter((r) => !r[4].includes('Marker')).map((r) => r.slice(2));
}

describe('fetchLocalTime documents', () => {
  // document, [utc_time, utc_offset], the document as logged (null: it does not parse, no record)
  const documents = [
    ['{"utc_offset":32400,"utc_time":946684800}', [946684800, 32400], '{"utc_offset":32400,"utc_time":946684800}'],
    ['{ "utc_time": 946684800, "utc_offset": -18000 }', [946684800, -18000], '{"utc_offset":-18000,"utc_time":946684800}'],
    ['{"utc_offset":5.5}', [0, 0], '{"utc_offset":5.5}'],
    ['{"utc_time":4294967296}', [0, 0], '{"utc_time":4294967296}'],
    ['{"utc_time":2147483648}', [-2147483648, 0], '{"utc_time":2147483648}'],
    ['{"utc_time":-1,"utc_offset":4294967295}', [-1, -1], '{"utc_offset":4294967295,"utc_time":-1}'],
    ['{"utc_time":18446744073709551615}', [0, 0], '{"utc_time":18446744073709551615}'],
    ['[946684800,32400]', [0, 0], '[946684800,32400]'],
    ['null', [0, 0], 'null'],
    ['{"utc_offset":0,"utc_time":"Sat Jan  1 00:00:00 2000\\n"}', [946684800, 0],
      '{"utc_offset":0,"utc_time":"Sat Jan  1 00:00:00 2000\\n"}'],
    ['{"utc_offset":3600,"utc_time":"Sun Feb  7 06:28:15 2106\\n"}', [-1, 3600],
      '{"utc_offset":3600,"utc_time":"Sun Feb  7 06:28:15 2106\\n"}'],
    ['{"utc_time":"2000-01-01T00:00:00Z"}', [0, 0], '{"utc_time":"2000-01-01T00:00:00Z"}'],
    ['{"utc_time":"Sat Jan  1 00:00:00 2000"}', [0, 0], '{"utc_time":"Sat Jan  1 00:00:00 2000"}'],
    ['{"utc_time":946684800', [0, 0], null],
    ['', [0, 0], null],
  ];
  for (const [text, [time, offset], logged] of documents) {
    test(`${JSON.stringify(text)} gives [0, ${time}, ${offset}]`, async () => {
      script({ functions: { zubbidi_fetch_local_time: { text } } });
      const log = collectRecords(addon);
      assert.deepEqual(await new addon.LocalTime(true).fetchLocalTime('F'), [0, time, offset]);
      assert.deepEqual(calls(), [['open_printer'], ['fetch_local_time'], ['free_string', 'text'], ['close_printer', 'handle']]);
      const final = [kTimeSource, 40, `fetch_local_time printer_name=F error=0 utc_time=${time} utc_offset=${offset}`];
      assert.deepEqual(await recordsUpTo(log),
        logged === null ? [final] : [[kTimeSource, 29, `fetch_local_time json=${logged}`], final]);
    });
  }

  test('a text that is no UTF-8 rejects after freeing it and closing the printer, with no log record', async () => {
    script({ functions: { zubbidi_fetch_local_time: { text_hex: '7b227574635f74696d65223a2280227d' } } });
    const log = collectRecords(addon);
    await assert.rejects(new addon.LocalTime(true).fetchLocalTime('F'), {
      code: 'GenericFailure', message: 'Panic in async function',
    });
    assert.deepEqual(calls(), [['open_printer'], ['fetch_local_time'], ['free_string', 'text'], ['close_printer', 'handle']]);
    assert.deepEqual(await recordsUpTo(log), []);
  });

  test('a failing fetch frees what it returned and resolves its code and two zeros', async () => {
    script({ functions: { zubbidi_fetch_local_time: { code: 1006, text: '{"utc_time":5}' } } });
    const log = collectRecords(addon);
    assert.deepEqual(await new addon.LocalTime(true).fetchLocalTime('F'), [1006, 0, 0]);
    assert.deepEqual(calls(), [['open_printer'], ['fetch_local_time'], ['free_string', 'text'], ['close_printer', 'handle']]);
    assert.deepEqual(await recordsUpTo(log), [[kTimeSource, 40, 'fetch_local_time printer_name=F error=1006 utc_time=0 utc_offset=0']]);
  });

  test('with the logging flag false nothing is logged', async () => {
    script({ functions: { zubbidi_fetch_local_time: { text: '{"utc_time":7}' } } });
    const log = collectRecords(addon);
    assert.deepEqual(await new addon.LocalTime(false).fetchLocalTime('F'), [0, 7, 0]);
    assert.deepEqual(await recordsUpTo(log), []);
  });
});

describe('a failing open', () => {
  // object, method, arguments after the name, resolved value, log line, message after the name
  const table = [
    ['LocalTime', 'fetchLocalTime', [], [1001, 0, 0], kTimeSource, 40,
      'fetch_local_time printer_name=F error=1001 utc_time=0 utc_offset=0'],
    ['LocalTime', 'updateLocalTime', [4294967295], 1001, kTimeSource, 58,
      'update_local_time printer_name=F utc_time=4294967295 error=1001'],
    ['IpAddress', 'fetchIpAddress', [84, 88, 92], [1001, [0, 0, 0, 0], [0, 0, 0, 0], [0, 0, 0, 0]], kIpSource, 91,
      'fetch_ip_address printer_name=F error=1001 ip_address=[0, 0, 0, 0] subnet_mask=[0, 0, 0, 0] default_gateway=[0, 0, 0, 0]'],
    ['IpAddress', 'fetchIpAssign', [], [1001, 0], kIpSource, 35, 'fetch_ip_assign printer_name=F error=1001 config=0'],
    ['IpAddress', 'updateIpAddress', [[1, 2, 3, 4], [], [1, 2, 3, 4]], 1001, kIpSource, 150,
      'update_ip_address printer_name=F ip_address=[1, 2, 3, 4] subnet_mask=[] default_gateway=[1, 2, 3, 4] error=1001'],
    ['IpAddress', 'updateIpAssign', [-5], 1001, kIpSource, 51, 'update_ip_assign printer_name=F ip_assign=-5 error=1001'],
    ['SerialNumber', 'updateSerialNumber', [200, 'A\0B'], 1001, kSerialSource, 47,
      'update_serial_number printer_name=F v_rating_type=200 number=A\0B error=1001'],
    ['SerialNumber', 'updateSerialNumberWithIndex', [1, 5, '\0'], 1001, kSerialSource, 82,
      'update_serial_number_with_index printer_name=F v_rating_type=1 number=\0 error=1001'],
  ];
  for (const [className, method, args, value, source, line, message] of table) {
    test(`${method} resolves with the open's code, calls only the close and logs only the result`, async () => {
      script({ open_codes: { F: 1001 } });
      const log = collectRecords(addon);
      assert.deepEqual(await new addon[className](true)[method]('F', ...args), value);
      assert.deepEqual(calls(), [['open_printer'], ['close_printer', 'null']]);
      assert.deepEqual(await recordsUpTo(log), [[source, line, message]]);
    });
  }
});

describe('fetchIpAssign and fetchIpAddress with a failing library', () => {
  test('a fetch that fails but returns 7 resolves [code, 0]', async () => {
    script({ functions: { zubbidi_fetch_ip_address_configuration: { code: 1006, value: 7 } } });
    assert.deepEqual(await new addon.IpAddress(false).fetchIpAssign('F'), [1006, 0]);
    script({ functions: { zubbidi_fetch_ip_address_configuration: { value: 7 } } });
    assert.deepEqual(await new addon.IpAddress(false).fetchIpAssign('F'), [0, 7]);
  });

  test('a failing load frees its null record, resolves zeros and logs only the result', async () => {
    script({ functions: { zubbidi_load_eeprom_block_data: { code: 1006 } } });
    const log = collectRecords(addon);
    assert.deepEqual(await new addon.IpAddress(true).fetchIpAddress('F', 0, 0, 0),
      [1006, [0, 0, 0, 0], [0, 0, 0, 0], [0, 0, 0, 0]]);
    assert.deepEqual(calls(), [['open_printer'], ['load_eeprom_block_data', 0x8011], ['free_eeprom_block_data', 'null'],
      ['close_printer', 'handle']]);
    assert.deepEqual(await recordsUpTo(log), [[kIpSource, 91,
      'fetch_ip_address printer_name=F error=1006 ip_address=[0, 0, 0, 0] subnet_mask=[0, 0, 0, 0] default_gateway=[0, 0, 0, 0]']]);
  });

  test('an offset past the block frees the record, closes the printer and rejects without the result record', async () => {
    script({ functions: { zubbidi_load_eeprom_block_data: { block_hex: '0102030405060708' } } });
    const log = collectRecords(addon);
    await assert.rejects(new addon.IpAddress(true).fetchIpAddress('F', 4, 0, 5), {
      code: 'GenericFailure', message: 'EEPROM offset is outside the block',
    });
    assert.deepEqual(calls(), [['open_printer'], ['load_eeprom_block_data', 0x8011], ['free_eeprom_block_data', 'record'],
      ['close_printer', 'handle']]);
    assert.deepEqual((await recordsUpTo(log)).map((r) => r[1]), [84]);
  });
});
