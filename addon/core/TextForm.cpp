/*
 * Raw places the separators for every record field, and Number and Text only format their value
 * before handing it on; the list and map writers put ", " between items themselves, so an empty
 * list is "[]" and an empty map "{}".
 */
#include "TextForm.h"

#include "JsonWriting.h"

namespace zubbidi_bindings {

RecordText::RecordText(std::string_view typeName) : text_(typeName) { text_ += " {"; }

RecordText& RecordText::Raw(std::string_view field, std::string_view formattedValue) {
  // With the type name T, fields a and b come out as "T { a: 1, b: 2 }", and no fields at all as
  // "T { }".
  text_ += hasField_ ? ", " : " ";
  hasField_ = true;
  text_ += field;
  text_ += ": ";
  text_ += formattedValue;
  return *this;
}

RecordText& RecordText::Number(std::string_view field, int64_t value) {
  std::string digits;
  AppendDecimal(digits, value);
  return Raw(field, digits);
}

RecordText& RecordText::Text(std::string_view field, std::string_view value) {
  return Raw(field, QuoteJsonString(value));
}

std::string RecordText::Finish() {
  text_ += " }";
  return std::move(text_);
}

std::string ListText(std::span<const std::string> items) {
  std::string text = "[";
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += ", ";
    text += items[i];
  }
  text += "]";
  return text;
}

std::string QuotedListText(std::span<const std::string> texts) {
  return ListTextOf(texts, [](const std::string& text) { return QuoteJsonString(text); });
}

std::string OptionalText(const std::optional<std::string>& formattedValue) {
  // A value that is present but empty gives "Some()", which stays distinct from "None".
  return formattedValue ? "Some(" + *formattedValue + ")" : "None";
}

std::string MapText(std::span<const std::pair<std::string, std::string>> entries) {
  std::string text = "{";
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (i > 0) text += ", ";
    AppendJsonString(text, entries[i].first);
    text += ": ";
    text += entries[i].second;
  }
  text += "}";
  return text;
}

}  // namespace zubbidi_bindings
