// LiveStatus and PrinterInformation against the real communication library and one simulated
// printer per status family: what each method resolves to on both channels, and the identifiers.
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
const sims = [];

const kBaseMembers = [
  'printer_status', 'errors_fatal', 'errors_fatal_2', 'errors_usual', 'errors_wait_ok', 'errors_wait_ok_2', 'warnings',
  'print_direction', 'backlight', 'screen_timeout', 'menu_timeout', 'speaker_volume', 'temperature_in',
  'low_temperature_mode_enabled', 'auto_cleaning_setting', 'auto_cleaning_start_timing', 'flushing_interval',
  'flushing_volume', 'auto_job_delete_enabled', 'receiving_print_enabled', 'print_button_enabled',
  'menu_operation_locked', 'dhcp_enabled', 'hostname', 'ip_address', 'subnet_mask', 'default_gateway', 'total_prints',
  'main_firmware_version', 'maintenance_firmware_version', 'lcd_firmware_version', 'head_firmware_version',
  'message_data_version', 'font_data_version', 'test_print_data_version', 'ink_level_black', 'ink_level_yellow',
  'ink_level_cyan', 'ink_level_magenta', 'ink_level_white_12', 'ink_level_white_34', 'auto_cleaning',
  'white_ink_circulation', 'white_ink_refill', 'cap_wiper', 'nozzle_guards', 'wiper_cleaner_for_color',
  'wiper_cleaner_for_white', 'flushing_foam_for_color', 'flushing_foam_for_white', 'carriage_speed_adjustment',
  'v_rating_setting', 'firing_adjustment', 'platen_rolling_adjustment', 'white_color_alignment', 'platen_status',
  'current_job', 'reserved_job', 'maintaining_status', 'ink_cartridge_status', 'digits_18_code', 'serial_number',
  'temperature', 'humidity',
];
const kVok8Members = [
  'printer_status', 'errors_fatal', 'errors_fatal_2', 'errors_usual', 'errors_wait_ok', 'errors_wait_ok_2', 'warnings',
  'print_direction', 'backlight', 'screen_timeout', 'menu_timeout', 'speaker_volume', 'temperature_in',
  'low_temperature_mode_enabled', 'auto_cleaning_setting', 'auto_cleaning_start_timing', 'flushing_interval',
  'flushing_volume', 'auto_job_delete_enabled', 'receiving_print_enabled', 'print_button_enabled',
  'menu_operation_locked', 'dhcp_enabled', 'hostname', 'ip_address', 'subnet_mask', 'default_gateway', 'total_prints',
  'main_firmware_version', 'actuator_firmware_version', 'lcd_firmware_version', 'head_firmware_version',
  'message_data_version', 'font_data_version', 'test_print_data_version', 'ink_level_black', 'ink_level_yellow',
  'ink_level_cyan', 'ink_level_magenta', 'ink_level_white', 'cleaning_solution_level', 'auto_cleaning',
  'white_ink_circulation', 'white_ink_refill', 'cap_wiper', 'nozzle_guards', 'maintenance_unit_parts',
  'mist_fan_filter', 'v_rating_setting', 'firing_adjustment', 'platen_rolling_adjustment', 'white_color_alignment',
  'platen_status', 'current_job', 'reserved_job', 'maintaining_status', 'digits_18_code', 'serial_number', 'outside',
  'right_side', 'left_side',
];
const kVok8SpMembers = [...kVok8Members, 'ink_level_special1', 'ink_level_special2'];

// Printer name, simulator model, its identifiers, the two methods and the family's members.
const kModels = [
  ['Base', 'base', ['100000000000000001', 'SIM-BASE-1', '02:00:00:00:00:01'],
    ['fetchLiveStatus', 'fetchLiveStatusViaNetworkControlPort'], kBaseMembers],
  ['Vok8', 'vok8', ['100000000000000002', 'SIM-VOK8-2', '02:00:00:00:00:02'],
    ['fetchLiveStatusVok8', 'fetchLiveStatusVok8ViaNetworkControlPort'], kVok8Members],
  ['Vok8Sp', 'vok8sp', ['100000000000000003', 'SIM-VOK8SP-3', '02:00:00:00:00:03'],
    ['fetchLiveStatusVok8Sp', 'fetchLiveStatusVok8SpViaNetworkControlPort'], kVok8SpMembers],
  ['Vok8SpEnhance', 'vok8sp-enhance', ['100000000000000004', 'SIM-ENH-4', '0a:bc:de:f0:12:34'],
    ['fetchLiveStatusVok8SpEnhance', 'fetchLiveStatusVok8SpEnhanceViaNetworkControlPort'],
    [...kVok8SpMembers, 'ink_level_finishing_fluid1', 'ink_level_finishing_fluid2']],
];

before(async () => {
  const ports = {};
  for (const [name, model, [digits, serial, mac]] of kModels) {
    const address = uniqueLoopbackAddress();
    const state = path.join(scratch, `${name}.state.json`);
    fs.writeFileSync(state, JSON.stringify({ serial_number: serial, digits_18_code: digits, mac_address: mac }));
    sims.push(await startPrinterSim(address, { model, state }));
    ports[name] = `socket://${address}:48000`;
  }
  writePrintersConf(path.join(scratch, 'config'), ports);
  addon.setZubbidiDllOutputDir(path.join(scratch, 'dll'));
});

after(async () => {
  await Promise.all(sims.map((sim) => sim.stop()));
  removeTemporaryDirectory(scratch);
});

describe('live status', () => {
  for (const [name, , [, serial], methods, members] of kModels) {
    for (const method of methods) {
      test(`${method} on ${name}`, async () => {
        const [code, text] = await new addon.LiveStatus(false)[method](name);
        assert.equal(code, 0);
        const document = JSON.parse(text);
        // One compact object: written back it is the same text.
        assert.equal(JSON.stringify(document), text);
        assert.deepEqual(Object.keys(document).sort(), [...members].sort());
        assert.equal(document.serial_number, serial);
      });
    }
  }

  test('the Vok500 methods are not available in this library', async () => {
    const object = new addon.LiveStatus(false);
    assert.deepEqual(await object.fetchLiveStatusVok500('Base'), [-1, '']);
    assert.deepEqual(await object.fetchLiveStatusVok500ViaNetworkControlPort('Base'), [-1, '']);
  });

  test('an unknown printer name gives [1001, ""]', async () => {
    const object = new addon.LiveStatus(false);
    assert.deepEqual(await object.fetchLiveStatus('NoSuchPrinter'), [1001, '']);
    assert.deepEqual(await object.fetchLiveStatusVok8ViaNetworkControlPort('NoSuchPrinter'), [1001, '']);
  });
});

describe('identifiers', () => {
  for (const [name, , [digits, serial, mac]] of kModels) {
    test(`fetchIdentifiers on ${name}`, async () => {
      assert.deepEqual(await new addon.PrinterInformation(false).fetchIdentifiers(name), [0, digits, serial, mac]);
    });
  }

  test('an unknown printer name gives [1001, "", "", ""]', async () => {
    assert.deepEqual(await new addon.PrinterInformation(false).fetchIdentifiers('NoSuchPrinter'), [1001, '', '', '']);
  });
});
