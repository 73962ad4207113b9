// What the addon tells a test: the log records it sends and the commands the simulator journals.
import fs from 'node:fs';

// Installs a log callback on `addon` that collects records; `arrived(n)` resolves once n records
// are in, so a test waits for the records it expects rather than for time to pass.
export function collectRecords(addon) {
  const records = [];
  const waiting = [];
  addon.setLogCallback((...record) => {
    records.push(record);
    for (const wait of waiting.filter((w) => records.length >= w.count)) wait.resolve();
  });
  return {
    records,
    arrived(count) {
      if (records.length >= count) return Promise.resolve();
      return new Promise((resolve) => waiting.push({ count, resolve }));
    },
  };
}

function journalLines(journalFile) {
  return fs.existsSync(journalFile) ? fs.readFileSync(journalFile, 'utf8').trim().split('\n').filter(Boolean) : [];
}

// How many lines the simulator's journal holds so far.
export function journalLength(journalFile) {
  return journalLines(journalFile).length;
}

// The commands after the first `from` journal lines, without the status checks (code 0x16).
export function commandsSince(journalFile, from) {
  return journalLines(journalFile).slice(from)
    .map((line) => JSON.parse(line)).filter((e) => e.event === 'command' && e.code !== 0x16)
    .map((e) => [e.code, e.payload]);
}
