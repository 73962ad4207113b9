/* The public header on its own in strict C11. */
#include "lumadvui.h"

typedef void (*AdvancedDlgFunction)(int32_t*, int32_t);
static const AdvancedDlgFunction advancedDlgCheck = AdvancedDlg;
const AdvancedDlgFunction* lumadvuiHeaderCheck = &advancedDlgCheck;
