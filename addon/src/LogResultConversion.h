// The JavaScript forms of the log results: LogEntry and PartsLog objects and split texts as
// [text, time] pairs. Found by the result conversion of ResultConversion.h wherever such a value
// sits inside a result.
#pragma once

#include <node_api.h>

#include "LogEntry.h"
#include "PartsLog.h"
#include "ResultConversion.h"
#include "SplitLogRecords.h"

namespace zubbidi_bindings {

// {timestamp, index, kind, level, code, properties}, set in that order.
Converted ToJavaScript(napi_env env, const LogEntry& entry);
// {logSize, digits18Code, serialNumber}.
Converted ToJavaScript(napi_env env, const PartsLog& partsLog);
// [text, time].
Converted ToJavaScript(napi_env env, const SplitLogText& piece);

}  // namespace zubbidi_bindings
