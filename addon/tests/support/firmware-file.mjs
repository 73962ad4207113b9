// Synthetic firmware files for the node tests: big-endian 32-bit words at given word indexes
// (word n at byte 4n) and part bytes at given byte offsets. No real firmware is used.
import fs from 'node:fs';

// `words`: [[index, value], ...]; `parts`: [[offset, Buffer or byte array], ...].
export function firmwareBytes(size, words = [], parts = []) {
  const bytes = Buffer.alloc(size);
  for (const [index, value] of words) bytes.writeUInt32BE(value >>> 0, index * 4);
  for (const [offset, data] of parts) Buffer.from(data).copy(bytes, offset);
  return bytes;
}

export function writeFirmwareFile(file, size, words = [], parts = []) {
  const bytes = firmwareBytes(size, words, parts);
  fs.writeFileSync(file, bytes);
  return bytes;
}

// The version words of the seven-part layout, in row order.
export const kSevenPartVersionWords = [104, 109, 121, 132, 139, 145, 147];
