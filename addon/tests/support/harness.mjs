// What the addon's node tests share: the module under test, a temporary folder per test file, a
// loopback address of this process's own, the local spooler's printers.conf and the printer
// simulator. scripts/test.sh names the module and the simulator program in the environment.
import { spawn } from 'node:child_process';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import os from 'node:os';
import path from 'node:path';
import readline from 'node:readline';

const require = createRequire(import.meta.url);

export function modulePath() {
  const file = process.env.ZUBBIDI_BINDINGS_MODULE;
  if (!file) throw new Error('ZUBBIDI_BINDINGS_MODULE must name the built zubbidi_bindings.node');
  return path.resolve(file);
}

export function loadModule() {
  return require(modulePath());
}

// A new folder under the system's temporary folder; removed by removeTemporaryDirectory.
export function makeTemporaryDirectory(prefix = 'zubbidi-node-') {
  return fs.mkdtempSync(path.join(os.tmpdir(), prefix));
}

export function removeTemporaryDirectory(dir) {
  fs.rmSync(dir, { recursive: true, force: true });
}

// An address in 127.0.0.0/8 made from the process id and a counter, as the C++ tests make
// theirs: never 127.0.0.1, and no other test process gets the same one.
let addressCounter = 0;
export function uniqueLoopbackAddress() {
  const value = (((process.pid & 0x3fffff) << 2) | (addressCounter++ & 3)) >>> 0;
  return `127.${1 + ((value >>> 16) % 254)}.${(value >>> 8) & 0xff}.${value & 0xff}`;
}

// Points the local spooler at `configDir` and writes its printers.conf: `printers` maps a
// printer name to its port (e.g. "socket://127.1.2.3:48000"). Call before the first operation.
export function writePrintersConf(configDir, printers) {
  fs.mkdirSync(configDir, { recursive: true });
  const text = Object.entries(printers)
    .map(([name, port]) => `[${name}]\ndriver = Quorvel Vok pro\nport = ${port}\n`)
    .join('\n');
  fs.writeFileSync(path.join(configDir, 'printers.conf'), text);
  process.env.DUVIDU_CONFIG_DIR = configDir;
  process.env.DUVIDU_SPOOLER = 'local';
}

// Starts printer-sim on `address` and resolves once it serves; `options` become its command-line
// options (model, state, journal, replyDelayMs, fault). stop() ends it and waits for its exit.
export async function startPrinterSim(address, options = {}) {
  const program = process.env.PRINTER_SIM_PROGRAM;
  if (!program) throw new Error('PRINTER_SIM_PROGRAM must name the printer-sim program');
  const args = ['--address', address];
  if (options.model) args.push('--model', options.model);
  if (options.fault) args.push('--fault', options.fault);
  if (options.state) args.push('--state', options.state);
  if (options.journal) args.push('--journal', options.journal);
  if (options.replyDelayMs !== undefined) args.push('--reply-delay-ms', String(options.replyDelayMs));
  const child = spawn(program, args, { stdio: ['ignore', 'pipe', 'pipe'] });
  let stderr = '';
  child.stderr.on('data', (chunk) => { stderr += chunk; });
  const exited = new Promise((resolve) => child.once('exit', (code, signal) => resolve({ code, signal })));
  await new Promise((resolve, reject) => {
    const lines = readline.createInterface({ input: child.stdout });
    lines.on('line', (line) => {
      if (line.includes(' printer on ')) resolve();
    });
    exited.then(({ code }) => reject(new Error(`printer-sim exited with ${code}: ${stderr}`)));
  });
  return {
    address,
    async stop() {
      if (child.exitCode === null && child.signalCode === null) child.kill('SIGTERM');
      return exited;
    },
  };
}
