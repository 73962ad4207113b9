// The addon's part of the demo: starts a simulated printer on a loopback address of its own,
// names it in a printers.conf of a temporary configuration folder, loads zubbidi_bindings and
// reads the printer's identifiers and live status through it, then stops the simulator.
//
// Environment: ZUBBIDI_BINDINGS_MODULE (the built zubbidi_bindings.node) and PRINTER_SIM_PROGRAM
// (the printer-sim program); scripts/demo.sh sets both.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import readline from 'node:readline';

const require = createRequire(import.meta.url);
const kPrinterName = 'Demo Printer';
const kSerialNumber = 'DEMO000042';

function requiredEnvironment(name) {
  const value = process.env[name];
  if (!value) throw new Error(`${name} must be set (scripts/demo.sh sets it)`);
  return value;
}

// An address in 127.0.0.0/8 of this process, never 127.0.0.1.
function loopbackAddress() {
  const value = (process.pid & 0x3fffff) << 2;
  return `127.${1 + ((value >>> 16) % 254)}.${(value >>> 8) & 0xff}.${(value & 0xff) | 1}`;
}

// Starts printer-sim and resolves once it serves; stop() ends it and waits for its exit.
async function startSimulator(program, address, stateFile) {
  const child = spawn(program, ['--address', address, '--model', 'vok8', '--state', stateFile],
    { stdio: ['ignore', 'pipe', 'pipe'] });
  let stderr = '';
  child.stderr.on('data', (chunk) => { stderr += chunk; });
  const exited = new Promise((resolve) => child.once('exit', (code) => resolve(code)));
  await new Promise((resolve, reject) => {
    readline.createInterface({ input: child.stdout }).on('line', (line) => {
      if (line.includes(' printer on ')) resolve();
    });
    exited.then((code) => reject(new Error(`printer-sim exited with ${code}: ${stderr}`)));
  });
  return {
    async stop() {
      if (child.exitCode === null && child.signalCode === null) child.kill('SIGTERM');
      await exited;
    },
  };
}

async function main() {
  const modulePath = path.resolve(requiredEnvironment('ZUBBIDI_BINDINGS_MODULE'));
  const simulatorProgram = requiredEnvironment('PRINTER_SIM_PROGRAM');
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'duvidu-addon-demo-'));
  let simulator = null;
  try {
    const address = loopbackAddress();
    const stateFile = path.join(scratch, 'state.json');
    fs.writeFileSync(stateFile, JSON.stringify({
      serial_number: kSerialNumber, digits_18_code: '123456789012345678', mac_address: '02:00:00:12:34:56',
    }));
    simulator = await startSimulator(simulatorProgram, address, stateFile);

    // The local spooler reads its printers from this folder.
    const configDir = path.join(scratch, 'config');
    fs.mkdirSync(configDir);
    fs.writeFileSync(path.join(configDir, 'printers.conf'),
      `[${kPrinterName}]\ndriver = Quorvel Vok pro\nport = socket://${address}:48000\n`);
    process.env.DUVIDU_CONFIG_DIR = configDir;
    process.env.DUVIDU_SPOOLER = 'local';

    const addon = require(modulePath);
    addon.setZubbidiDllOutputDir(path.join(scratch, 'dll'));

    const [idCode, digits18Code, serialNumber, macAddress] =
      await new addon.PrinterInformation(false).fetchIdentifiers(kPrinterName);
    console.log(`addon: printer "${kPrinterName}" on ${address}`);
    console.log(`addon: fetchIdentifiers code ${idCode}: 18-digit code ${digits18Code}, serial number ${serialNumber}, `
      + `MAC address ${macAddress}`);

    const [statusCode, document] = await new addon.LiveStatus(false).fetchLiveStatusVok8(kPrinterName);
    if (statusCode !== 0) throw new Error(`fetchLiveStatusVok8 failed with code ${statusCode}`);
    const status = JSON.parse(document);
    console.log(`addon: fetchLiveStatusVok8 code ${statusCode}: serial number ${status.serial_number}, `
      + `printer status ${JSON.stringify(status.printer_status)}, total prints ${status.total_prints}, `
      + `${document.length} bytes of JSON`);
    if (idCode !== 0) throw new Error(`fetchIdentifiers failed with code ${idCode}`);
  } finally {
    if (simulator) await simulator.stop();
    fs.rmSync(scratch, { recursive: true, force: true });
  }
}

main().catch((error) => {
  console.error(`addon demo: ${error.message}`);
  process.exitCode = 1;
});
