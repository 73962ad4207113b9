// The process-wide services of the module: the loader of the embedded library and the task pool
// that runs the operations. Both are made once, shared by every environment (main thread and
// Workers), and never torn down while the process runs.
#pragma once

#include "BidiLibraryLoader.h"
#include "PrinterOperation.h"
#include "TaskPool.h"

namespace zubbidi_bindings {

// The loader of this module's embedded libzubbidi.so.
BidiLibraryLoader& ProcessLibraryLoader();

// Made at the first module registration: 4 workers, growing to 64 while tasks wait.
void EnsureTaskPool();
TaskPool& ProcessTaskPool();

// What the printer operations run against: the loader's table and the process-wide lock tables.
const OperationServices& ProcessOperationServices();

}  // namespace zubbidi_bindings
