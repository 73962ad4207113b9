// The serial numbers that LiveStatus and PrinterInformation learn, seen as the printer locks they
// key: against the real communication library and slow simulated printers, whose journals give
// the times at which each printer received its commands.
import assert from 'node:assert/strict';
import fs from 'node:fs';
import path from 'node:path';
import { after, before, test } from 'node:test';

import {
  loadModule, makeTemporaryDirectory, removeTemporaryDirectory, startPrinterSim, uniqueLoopbackAddress,
  writePrintersConf,
} from './support/harness.mjs';

const addon = loadModule();
const scratch = makeTemporaryDirectory();
const sims = {};
const kReplyDelayMs = 300;

// Simulator name -> its address, journal and options.
const kSims = {
  S1: { serial: 'LKSER1' },
  S2: { serial: 'LKSER2' },
  S3: { serial: 'LKSER3' },
  Faulty: { serial: 'LKSERF', fault: 'wrong-control-reply-code' },
};
// Printer name -> simulator. P1 and P1b are two names of one printer.
const kPrinters = { P1: 'S1', P1b: 'S1', P2: 'S2', P3: 'S3', Faulty: 'Faulty' };

async function startSim(name) {
  const { serial, fault, address } = kSims[name];
  const state = path.join(scratch, `${name}.state.json`);
  fs.writeFileSync(state, JSON.stringify({ serial_number: serial }));
  sims[name] = await startPrinterSim(address, {
    state, fault, journal: path.join(scratch, `${name}.jsonl`), replyDelayMs: fault ? undefined : kReplyDelayMs,
  });
}

before(async () => {
  for (const name of Object.keys(kSims)) {
    kSims[name].address = uniqueLoopbackAddress();
    await startSim(name);
  }
  writePrintersConf(path.join(scratch, 'config'),
    Object.fromEntries(Object.entries(kPrinters).map(([printer, sim]) => [printer, `socket://${kSims[sim].address}:48000`])));
  addon.setZubbidiDllOutputDir(path.join(scratch, 'dll'));
});

after(async () => {
  await Promise.all(Object.values(sims).map((sim) => sim.stop()));
  removeTemporaryDirectory(scratch);
});

// The firing-adjustment commands that simulator `name` journalled since `from` lines, each as the
// span [received, received + reply delay]: the operation that sent it holds its printer lock at
// least that long, since it waits for the delayed reply. Operations that exclude each other give
// disjoint spans; operations under way together give spans that overlap by most of the delay.
function commandSpans(name, from = 0) {
  const file = path.join(scratch, `${name}.jsonl`);
  const events = fs.readFileSync(file, 'utf8').trim().split('\n').filter(Boolean).map((l) => JSON.parse(l)).slice(from);
  return events.filter((e) => e.event === 'command' && (e.code === 0x2e || e.code === 0x30))
    .map((e) => ({ sim: name, start: e.ms, end: e.ms + kReplyDelayMs }));
}

function journalLength(name) {
  const file = path.join(scratch, `${name}.jsonl`);
  return fs.existsSync(file) ? fs.readFileSync(file, 'utf8').trim().split('\n').filter(Boolean).length : 0;
}

// Runs one slow reset per printer name at once; returns the command spans of the operations.
async function runTogether(names) {
  const simsUsed = [...new Set(names.map((n) => kPrinters[n]))];
  const marks = Object.fromEntries(simsUsed.map((s) => [s, journalLength(s)]));
  const object = new addon.FiringAdjustment(false);
  const codes = await Promise.all(names.map((n) => object.resetColorFiringAdjustment(n)));
  assert.deepEqual(codes, names.map(() => 0));
  return simsUsed.flatMap((s) => commandSpans(s, marks[s]));
}

// True when any two spans overlap. A span ends when the reply leaves the simulator, and the next
// operation's command can only follow it, so touching ends (equal times) are no overlap.
function overlapping(spans) {
  const sorted = [...spans].sort((a, b) => a.start - b.start);
  return sorted.some((span, i) => i > 0 && span.start < sorted.slice(0, i).reduce((m, s) => Math.max(m, s.end), 0));
}

test('serial numbers key the printer locks', async (t) => {
  await t.test('before any serial is known, P1 and P2 never overlap', async () => {
    assert.equal(overlapping(await runTogether(['P1', 'P2', 'P1', 'P2'])), false);
  });

  await t.test('after the serials are known, P1 and P2 overlap', async () => {
    assert.equal((await new addon.PrinterInformation(false).fetchIdentifiers('P1'))[2], 'LKSER1');
    assert.equal((await new addon.LiveStatus(false).fetchLiveStatus('P2'))[0], 0);
    assert.equal(overlapping(await runTogether(['P1', 'P2'])), true);
  });

  await t.test('a name without a serial overlaps none of them', async () => {
    const spans = await runTogether(['P1', 'P2', 'P3']);
    const p3 = spans.filter((s) => s.sim === 'S3');
    const others = spans.filter((s) => s.sim !== 'S3');
    assert.equal(p3.length, 1);
    for (const other of others) assert.equal(overlapping([p3[0], other]), false);
  });

  await t.test('two names of one printer never overlap', async () => {
    assert.equal(JSON.parse((await new addon.LiveStatus(false).fetchLiveStatusViaNetworkControlPort('P1b'))[1])
      .serial_number, 'LKSER1');
    assert.equal(overlapping(await runTogether(['P1', 'P1b', 'P1', 'P1b'])), false);
  });

  await t.test('a failed fetchIdentifiers stores the empty serial', async () => {
    await sims.S1.stop();
    const [code, , serial] = await new addon.PrinterInformation(false).fetchIdentifiers('P1');
    await startSim('S1');
    assert.notEqual(code, 0);
    assert.equal(serial, '');
    assert.equal(overlapping(await runTogether(['P1', 'P2', 'P1', 'P2'])), false);
  });
});

test('a control reply of the wrong kind gives [1006, ""] on the control channel', async () => {
  const object = new addon.LiveStatus(false);
  assert.deepEqual(await object.fetchLiveStatusViaNetworkControlPort('Faulty'), [1006, '']);
  assert.equal((await object.fetchLiveStatus('Faulty'))[0], 0);
});
