/*
 * Looks up the localized text for a failed result, appends the code to it and passes the same
 * UTF-8 line to the report sink and then to the messenger.
 */
#include "MessageReport.h"

#include <string>

#include "MessengerNotify.h"
#include "PluginLanguage.h"
#include "ReportSink.h"
#include "ResultMessages.h"
#include "platform/Registry.h"
#include "platform/TextConversion.h"
#include "ui/StringTable.h"
#include "ui_modules/ZokunUniModule.h"

namespace zokununi {

std::u16string WithResultCode(std::u16string text, int32_t code) {
  // With code -496, a text of 193 units grows to 199, while one of 194 units comes back without
  // its code.
  if (text.size() >= kCodedTextLimit) return text;
  const std::string digits = std::to_string(code);
  text += u'(';
  text.append(digits.begin(), digits.end());
  text += u')';
  return text;
}

bool ShowMessage(uint32_t id, int32_t code) {
  const uint16_t language = PluginLanguage(platform::Registry());
  const auto text = ui::LoadString(ZokunUniModule(), id, language);
  if (!text) return false;
  const std::string shown = platform::Utf16ToUtf8Lossy(WithResultCode(*text, code));
  ReportToSink(shown);
  NotifyMessenger(shown);
  return true;
}

void ReportResult(int32_t result) {
  if (const auto id = MessageIdOfResult(result)) ShowMessage(*id, result);
}

}  // namespace zokununi
