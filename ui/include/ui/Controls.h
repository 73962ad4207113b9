// The controls of dialog templates, each a Window with the operations of its platform control.
// Dialog::ItemAs<T>(id) gives the typed control.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Window.h"

namespace ui {

// Static text (left, centred or right aligned), an etched line or a grey frame.
class Static : public Window {};

// Push, default push, check and radio buttons and group boxes.
class Button : public Window {
 public:
  int GetCheck() const;  // BST_UNCHECKED or BST_CHECKED
  void SetCheck(int state);
  void SetText(std::u16string_view text) override;
  std::u16string GetText() const override;

 private:
  std::u16string text_;  // as given, for multi-line check boxes that wrap it to their width
};

class Edit : public Window {
 public:
  // Keeps typed and pasted text to `characters` (0: the platform's default, no practical limit).
  void SetLimitText(int characters);
  int GetLimitText() const;
  // Selects characters [start, end) (end -1: to the end) and scrolls the caret into view.
  void SetSel(int start, int end);
  void ScrollCaret();
  // A filter of typed characters: a character for which it returns false is not entered.
  void SetCharFilter(std::function<bool(char16_t)> accept);
  const std::function<bool(char16_t)>& CharFilter() const { return charFilter_; }

 private:
  std::function<bool(char16_t)> charFilter_;
};

// A number edit with its up-down arrows.
class NumberEdit : public Window {
 public:
  void SetRange(int lower, int upper);
  void SetPos(int position);
  // The position; *error (when given) tells whether the text is not a number in the range, in
  // which case the last valid position is returned.
  int GetPos(bool* error = nullptr) const;
};

class ComboBox : public Window {
 public:
  int AddString(std::u16string_view text);  // index of the item (sorted boxes insert in order)
  int GetCount() const;
  int GetCurSel() const;
  int SetCurSel(int index);  // -1 clears; CB_ERR for an index out of range
  std::u16string GetLBText(int index) const;
  int SetItemData(int index, uintptr_t data);
  uintptr_t GetItemData(int index) const;
  void ResetContent();
  // Removes the item; the count left, or CB_ERR for an index out of range. A removed selected
  // item leaves nothing selected.
  int DeleteString(int index);
  // Selects the first item after `startAfter` (-1: from the top) whose text begins with
  // `prefix`, ignoring case; its index or CB_ERR.
  int SelectString(int startAfter, std::u16string_view prefix);
  int FindString(int startAfter, std::u16string_view prefix) const;
};

class ListBox : public Window {
 public:
  int AddString(std::u16string_view text);
  int GetCount() const;
  int GetCurSel() const;
  int SetCurSel(int index);
  // The window text stays reachable beside the item text.
  using Window::GetText;
  std::u16string GetText(int index) const;
  void ResetContent();
};

// A trackbar; moves report WM_HSCROLL (or WM_VSCROLL when vertical) with TB_ codes.
class Trackbar : public Window {
 public:
  void SetRange(int minimum, int maximum, bool redraw = false);
  int GetRangeMin() const;
  int GetRangeMax() const;
  void SetPos(int position);
  int GetPos() const;
  void SetTicFreq(int frequency);
  void SetPageSize(int size);
  int GetPageSize() const;
  void SetLineSize(int size);
  void SetThumbLength(int length);  // pixels, for TBS_FIXEDLENGTH
  int GetThumbLength() const;
};

// A scroll bar; it moves only where its owner sets the position, as on the platform.
class ScrollBar : public Window {
 public:
  void SetScrollRange(int minimum, int maximum, bool redraw = true);
  void SetPage(int page);
  // Kept in [minimum, maximum - max(page - 1, 0)]; returns the previous position.
  int SetScrollPos(int position, bool redraw = true);
  int GetScrollPos() const;
  int GetScrollLimit() const;

 private:
  void Apply();
  int minimum_ = 0, maximum_ = 100, page_ = 0;
};

class ProgressBar : public Window {
 public:
  void SetRange(int lower, int upper);
  int SetPos(int position);  // returns the previous position
  int GetPos() const;
  int SetStep(int step);      // default 10
  int StepIt();               // advances by the step, wrapping to the start past the end
  int OffsetPos(int delta);   // advances by `delta`, kept in range

 private:
  int step_ = 10;
};

}  // namespace ui
