// The installer's two error boxes: one for a refused call of a step, one for a failed run.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace lumsetup {

// The text the installer shows for an error number of the spooler.
std::u16string SystemErrorText(uint32_t code);

// Caption "ERROR!   <step> = <code>", the code's text; information icon, OK.
void ShowApiError(std::string_view step, uint32_t code);

// Only for negative result codes: caption string 512; string 505 for -1, else 503, then
// "  (<code>)  " and two line ends, then 504 for codes other than -1; error icon, OK.
void ShowInstallError(int code, uint16_t language);

// The installer's text `id` in exactly `language`; empty when that language lacks it.
std::u16string LoadLocalizedString(uint32_t id, uint16_t language);

// The language of the command line: one decimal number; missing, empty, not a number or 0 gives
// 1033.
uint16_t LanguageFromArgument(const char* argument);

}  // namespace lumsetup
