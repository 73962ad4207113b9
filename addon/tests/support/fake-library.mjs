// Puts the scripted stand-in for libzubbidi.so (addon/tests/fake) where the addon writes its
// library, so that the addon loads it: `library` is 'zubbidi_fake' or 'zubbidi_fake_missing'. The
// stand-in reads its script from `scriptFile` and journals every call into `journalFile`.
import fs from 'node:fs';
import path from 'node:path';

import { modulePath } from './harness.mjs';

export function installFakeLibrary(addon, { library, dllDir, scriptFile, journalFile }) {
  fs.mkdirSync(dllDir);
  fs.copyFileSync(path.join(path.dirname(modulePath()), `lib${library}.so`), path.join(dllDir, 'libzubbidi.so'));
  process.env.ZUBBIDI_FAKE_SCRIPT = scriptFile;
  process.env.ZUBBIDI_FAKE_JOURNAL = journalFile;
  fs.writeFileSync(scriptFile, JSON.stringify({}));
  addon.setZubbidiOverwriteDll(false);
  addon.setZubbidiDllOutputDir(dllDir);
}
