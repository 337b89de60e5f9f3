/*
 * Reads JSON text into a Json tree. parse_json wraps the text in a JsonParser, whose parse calls
 * value. value looks at the next non-blank character and descends into object, array, string,
 * literal or number, and all of them advance one shared cursor i_. parse then rejects anything but
 * whitespace after the top value. Failures throw std::runtime_error with messages prefixed "JSON:
 * ".
 */
#pragma once

#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace brg::test {

// Just enough JSON to read back what the command-line tool prints.
struct Json {
  using Object = std::map<std::string, Json>;
  using Array = std::vector<Json>;
  std::variant<std::nullptr_t, bool, double, std::string, Array, Object> value;

  // Asking for the wrong kind throws std::bad_variant_access; a missing key or index throws
  // std::out_of_range from at.
  const Json& operator[](const std::string& key) const { return std::get<Object>(value).at(key); }
  const Json& operator[](size_t i) const { return std::get<Array>(value).at(i); }
  // Works on arrays and objects; any other kind throws.
  size_t size() const {
    if (auto* a = std::get_if<Array>(&value)) return a->size();
    return std::get<Object>(value).size();
  }
  bool has(const std::string& key) const { return std::get<Object>(value).count(key) != 0; }
  const std::string& str() const { return std::get<std::string>(value); }
  double num() const { return std::get<double>(value); }
  bool boolean() const { return std::get<bool>(value); }
  bool is_null() const { return std::holds_alternative<std::nullptr_t>(value); }
};

class JsonParser {
 public:
  explicit JsonParser(const std::string& text) : s_(text) {}

  Json parse() {
    Json j = value();
    skip();
    if (i_ != s_.size()) fail("trailing text");
    return j;
  }

 private:
  [[noreturn]] void fail(const char* what) { throw std::runtime_error(std::string("JSON: ") + what); }
  void skip() {
    while (i_ < s_.size() && (s_[i_] == ' ' || s_[i_] == '\n' || s_[i_] == '\r' || s_[i_] == '\t')) ++i_;
  }
  bool eat(char c) {
    skip();
    if (i_ < s_.size() && s_[i_] == c) {
      ++i_;
      return true;
    }
    return false;
  }
  void expect(char c) {
    if (!eat(c)) fail("unexpected character");
  }
  bool word(const char* w) {
    size_t n = std::char_traits<char>::length(w);
    if (s_.compare(i_, n, w) != 0) return false;
    i_ += n;
    return true;
  }

  Json value() {
    skip();
    if (i_ >= s_.size()) fail("unexpected end");
    char c = s_[i_];
    if (c == '{') return object();
    if (c == '[') return array();
    if (c == '"') return Json{string()};
    if (word("true")) return Json{true};
    if (word("false")) return Json{false};
    if (word("null")) return Json{nullptr};
    char* end = nullptr;
    // strtod reads from the cursor; an unchanged end pointer means no number was found, otherwise
    // the cursor jumps past it. Every number becomes a double.
    double d = std::strtod(s_.c_str() + i_, &end);
    if (end == s_.c_str() + i_) fail("bad value");
    i_ = size_t(end - s_.c_str());
    return Json{d};
  }
  Json object() {
    expect('{');
    Json::Object o;
    if (eat('}')) return Json{o};
    do {
      skip();
      std::string k = string();
      expect(':');
      // std::map::emplace keeps the first value, so a repeated key is read but its later value is
      // dropped.
      o.emplace(k, value());
    } while (eat(','));
    expect('}');
    return Json{o};
  }
  Json array() {
    expect('[');
    Json::Array a;
    if (eat(']')) return Json{a};
    do a.push_back(value());
    while (eat(','));
    expect(']');
    return Json{a};
  }
  std::string string() {
    // The caller must leave the cursor on the opening quote; at the end of the text s_[i_] is the
    // terminating null, so this fails rather than reading past the end.
    if (s_[i_] != '"') fail("expected string");
    ++i_;
    std::string out;
    while (i_ < s_.size() && s_[i_] != '"') {
      char c = s_[i_++];
      if (c != '\\') {
        out += c;
        continue;
      }
      if (i_ >= s_.size()) fail("bad escape");
      char e = s_[i_++];
      switch (e) {
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
          unsigned code = unsigned(std::stoul(s_.substr(i_, 4), nullptr, 16));
          i_ += 4;
          out += char(code);
          break;
        }
        // Any other escaped character is kept as is, which covers \" and \\.
        default: out += e;
      }
    }
    if (i_ >= s_.size()) fail("unterminated string");
    ++i_;
    return out;
  }

  // Held by reference, so the text must outlive the parser; parse_json ensures this by parsing
  // within the call.
  const std::string& s_;
  size_t i_ = 0;
};

inline Json parse_json(const std::string& text) { return JsonParser(text).parse(); }

}  // namespace brg::test
