// The harness the addon's printer tests stand on: the simulator it starts answers on the test's
// own address with the state it was given, and journals what it received.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import net from 'node:net';
import path from 'node:path';
import { after, test } from 'node:test';

import {
  makeTemporaryDirectory, removeTemporaryDirectory, startPrinterSim, uniqueLoopbackAddress, writePrintersConf,
} from './support/harness.mjs';

const scratch = makeTemporaryDirectory();
after(() => removeTemporaryDirectory(scratch));

// Sends one control packet and collects the reply until the simulator ends the connection.
function controlExchange(address, code) {
  return new Promise((resolve, reject) => {
    const socket = net.connect({ host: address, port: 48001 });
    const chunks = [];
    socket.on('data', (chunk) => chunks.push(chunk));
    socket.on('error', reject);
    socket.on('end', () => {
      socket.end();
      resolve(Buffer.concat(chunks));
    });
    const packet = Buffer.alloc(12);
    packet.write('@@', 0, 'latin1');
    packet.writeUInt16BE(code, 2);
    packet.writeUInt32BE(4, 4);
    socket.write(packet);
  });
}

test('the simulator serves the seeded state on the test address and journals it', async () => {
  const address = uniqueLoopbackAddress();
  assert.notEqual(address, '127.0.0.1');
  assert.notEqual(uniqueLoopbackAddress(), address);
  const state = path.join(scratch, 'state.json');
  const journal = path.join(scratch, 'journal.jsonl');
  fs.writeFileSync(state, JSON.stringify({ serial_number: 'NODE000042' }));
  const sim = await startPrinterSim(address, { state, journal, replyDelayMs: 0 });
  try {
    const reply = await controlExchange(address, 12);
    assert.equal(reply.subarray(0, 2).toString('latin1'), '@@');
    assert.equal(reply.readUInt16BE(2), 12 + 0x100);
    assert.equal(reply.subarray(8 + 844, 8 + 854).toString('latin1'), 'NODE000042');
  } finally {
    await sim.stop();
  }
  const events = fs.readFileSync(journal, 'utf8').trim().split('\n').map((line) => JSON.parse(line));
  assert.deepEqual(events.map((e) => e.event), ['connection_opened', 'control', 'connection_closed']);
  assert.equal(events[1].code, 12);
});

test('printers.conf names the printers for the local spooler', () => {
  const config = path.join(scratch, 'config');
  writePrintersConf(config, { 'Press room': 'socket://127.9.8.7:48000' });
  assert.equal(process.env.DUVIDU_CONFIG_DIR, config);
  assert.equal(process.env.DUVIDU_SPOOLER, 'local');
  assert.match(fs.readFileSync(path.join(config, 'printers.conf'), 'utf8'), /^\[Press room\]\n.*\nport = socket:\/\/127\.9\.8\.7:48000\n/m);
});
