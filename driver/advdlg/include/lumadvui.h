/* The advanced-settings dialog library (liblumadvui.so): one modal dialog that edits the
 * driver's advanced print settings, handed over as 21 signed 32-bit words. */
#ifndef LUMADVUI_H
#define LUMADVUI_H

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* Number of words of the block AdvancedDlg edits. */
#define LUMADVUI_BLOCK_WORDS 21

/* Shows the dialog modally in the user-interface language `languageId` (1033 English, ...).
 * `block` (LUMADVUI_BLOCK_WORDS words) is changed only when the user leaves with OK; called from
 * a thread that cannot show windows, or while the dialog is already open, it returns at once. */
void AdvancedDlg(int32_t* block, int32_t languageId);

#ifdef __cplusplus
}
#endif

#endif
