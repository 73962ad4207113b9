#include "JsonText.h"

#include <exception>

namespace zubbidi_bindings {
namespace {

using Json = nlohmann::json;
using DomBuilder = nlohmann::detail::json_sax_dom_parser<Json>;

// Builds the value as nlohmann's own DOM builder does, but counts open containers and stops the
// parse at the first one past the limit; syntax errors are kept as text instead of thrown.
class NestingLimitedBuilder {
 public:
  explicit NestingLimitedBuilder(Json& result) : builder_(result, false) {}

  bool null() { return builder_.null(); }
  bool boolean(bool value) { return builder_.boolean(value); }
  bool number_integer(Json::number_integer_t value) { return builder_.number_integer(value); }
  bool number_unsigned(Json::number_unsigned_t value) { return builder_.number_unsigned(value); }
  bool number_float(Json::number_float_t value, const Json::string_t& text) {
    return builder_.number_float(value, text);
  }
  bool string(Json::string_t& value) { return builder_.string(value); }
  bool binary(Json::binary_t& value) { return builder_.binary(value); }
  bool key(Json::string_t& value) { return builder_.key(value); }

  bool start_object(std::size_t size) { return Enter() && builder_.start_object(size); }
  bool start_array(std::size_t size) { return Enter() && builder_.start_array(size); }
  bool end_object() {
    --depth_;
    return builder_.end_object();
  }
  bool end_array() {
    --depth_;
    return builder_.end_array();
  }

  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
    failure_ = error.what();
    return false;
  }

  const std::string& failure() const { return failure_; }

 private:
  bool Enter() {
    if (++depth_ <= kMaxJsonNesting) return true;
    failure_ = "nesting deeper than " + std::to_string(kMaxJsonNesting) + " levels";
    return false;
  }

  DomBuilder builder_;
  std::size_t depth_ = 0;
  std::string failure_;
};

}  // namespace

JsonParseResult parse_json_text(std::string_view bytes) {
  // nlohmann's reader skips a leading byte-order mark without a word; here it is not JSON.
  if (bytes.starts_with("\xEF\xBB\xBF")) return {std::nullopt, "byte-order mark before the value"};
  // nlohmann's reader takes a NUL byte for the end of the text, so "{}\0x" would pass. JSON has no
  // place for a raw NUL (inside strings it must be escaped), so any NUL refuses the text.
  if (bytes.find('\0') != std::string_view::npos) return {std::nullopt, "NUL byte in the text"};
  Json value;
  NestingLimitedBuilder builder(value);
  bool parsed = false;
  try {
    parsed = Json::sax_parse(bytes.begin(), bytes.end(), &builder, nlohmann::detail::input_format_t::json,
                             /*strict=*/true);
  } catch (const std::exception& error) {
    return {std::nullopt, error.what()};
  }
  if (!parsed) {
    return {std::nullopt, builder.failure().empty() ? std::string("not a JSON text") : builder.failure()};
  }
  return {std::move(value), {}};
}

std::string WriteJsonText(const nlohmann::json& value) {
  return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace zubbidi_bindings
