// Where the plug-in's messages go besides the messenger: a sink the host may set (the CUPS filter
// writes each line to its error stream). It also hears of messages the messenger never got.
#pragma once

#include <functional>
#include <string_view>

namespace zokununi {

using ReportSink = std::function<void(std::string_view line)>;

// Replaces the sink; an empty one drops the lines. Safe to call from any thread.
void SetReportSink(ReportSink sink);
// Hands a line to the sink, when there is one.
void ReportToSink(std::string_view line);

}  // namespace zokununi
