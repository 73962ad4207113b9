// Loads the module inside a Worker while the main thread holds it too, and reports what it saw.
import { createRequire } from 'node:module';
import { parentPort, workerData } from 'node:worker_threads';

const require = createRequire(import.meta.url);
const addon = require(workerData.module);
let outputDirCode = null;
try {
  addon.setZubbidiDllOutputDir(42);
} catch (error) {
  outputDirCode = error.code;
}
addon.setLogCallback(() => {});
parentPort.postMessage({
  levels: Object.keys(addon.LogLevel),
  outputDirCode,
  functionsAreOwn: typeof addon.setLogCallback === 'function',
});
