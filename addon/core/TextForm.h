// The structured text form in which the addon writes values into log lines and failure messages:
// records as "Type { field: value, … }", lists as "[a, b]", optionals as "None" or "Some(…)",
// maps as {"key": value, …} and texts in double quotes with the JSON writer's escapes.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zubbidi_bindings {

// Builds "Type { a: 1, b: 2 }" field by field, in the order the fields are added.
class RecordText {
 public:
  explicit RecordText(std::string_view typeName);
  RecordText& Number(std::string_view field, int64_t value);
  RecordText& Text(std::string_view field, std::string_view value);  // written quoted
  RecordText& Raw(std::string_view field, std::string_view formattedValue);
  std::string Finish();  // leaves the builder empty

 private:
  std::string text_;
  bool hasField_ = false;
};

// "[" + the items separated by ", " + "]".
std::string ListText(std::span<const std::string> items);

// Each item formatted by `format`, written as ListText does.
template <typename Item, typename Format>
std::string ListTextOf(std::span<const Item> items, Format format) {
  std::vector<std::string> formatted;
  formatted.reserve(items.size());
  for (const Item& item : items) formatted.push_back(format(item));
  return ListText(formatted);
}

// ["a", "b"]: each text quoted.
std::string QuotedListText(std::span<const std::string> texts);

// "None", or "Some(" + the formatted value + ")".
std::string OptionalText(const std::optional<std::string>& formattedValue);

// {"key": value, …} in the order given; keys quoted, values already in their text form.
std::string MapText(std::span<const std::pair<std::string, std::string>> entries);

}  // namespace zubbidi_bindings
