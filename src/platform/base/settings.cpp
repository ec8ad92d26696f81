/*
 * Flattens a JSON object into a map from dotted names to typed values and reads them back with
 * fallbacks. Parse and Load throw on bad input, so a mistake in the file shows at once. The typed
 * getters share Read, which answers an absent or mistyped value with the fallback.
 */
#include "platform/base/settings.h"

#include "platform/base/assets.h"
#include "platform/base/log.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

namespace orbly {
namespace {

using Json = nlohmann::json;

Settings::Value ToValue(const std::string& name, const Json& json) {
  if (json.is_boolean()) return json.get<bool>();
  // Whole numbers become doubles too, the only numeric type in Value.
  if (json.is_number()) return json.get<double>();
  if (json.is_string()) return json.get<std::string>();
  // An empty array passes and gives an empty list; null and arrays holding anything but texts fall
  // through to the throw.
  if (json.is_array() && std::all_of(json.begin(), json.end(), std::mem_fn(&Json::is_string))) {
    return json.get<std::vector<std::string>>();
  }
  throw std::runtime_error(fmt::format("\"{}\" is not a switch, a number, a text or a list of texts", name));
}

void Flatten(const std::string& prefix, const Json& object, auto& values) {
  for (const auto& [key, json] : object.items()) {
    if (json.is_object()) {
      Flatten(prefix + key + ".", json, values);
    } else {
      // When two spellings give one name, the later key wins. Keys are visited in sorted order, so
      // {"a": {"b": 1}, "a.b": 2} leaves "a.b" as 2.
      values[prefix + key] = ToValue(prefix + key, json);
    }
  }
}

}  // namespace

Settings Settings::Parse(std::string_view json) {
  Json root;
  try {
    root = Json::parse(json);
  } catch (const Json::parse_error& error) {
    // The parser's own message quotes the text around the fault, which may be a secret.
    const std::string_view before = json.substr(0, std::min(error.byte, json.size()));
    throw std::runtime_error(
        fmt::format("not valid JSON (line {})", 1 + std::count(before.begin(), before.end(), '\n')));
  } catch (const Json::exception&) {
    // Reached by a number such as 1e999. The parse_error type derives from exception, so its
    // handler has to come first.
    throw std::runtime_error("not valid JSON (a number is out of range)");
  }
  if (!root.is_object()) throw std::runtime_error("not a JSON object");
  Settings settings;
  Flatten("", root, settings.values_);
  return settings;
}

Settings Settings::Load(const std::string& path) {
  if (path.empty()) return {};
  const std::optional<std::string> json = ReadFile(path);
  if (!json) throw std::runtime_error("cannot read the settings file " + path);
  try {
    return Parse(*json);
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(path + ": " + error.what());
  }
}

template <class T>
T Settings::Read(std::string_view name, T fallback) const {
  const auto found = values_.find(name);
  if (found == values_.end()) return fallback;
  // The type must match exactly: Number on a value of true warns and gives the fallback, not 1.
  if (const T* value = std::get_if<T>(&found->second)) return *value;
  Log::Warning("The setting \"{}\" has the wrong type and is ignored", name);
  return fallback;
}

std::string Settings::Text(std::string_view name, std::string_view fallback) const {
  // T is deduced from the fallback, and Value holds std::string, not std::string_view, hence the
  // conversion.
  return Read(name, std::string(fallback));
}

double Settings::Number(std::string_view name, double fallback) const {
  return Read(name, fallback);
}

bool Settings::Flag(std::string_view name, bool fallback) const {
  return Read(name, fallback);
}

std::vector<std::string> Settings::TextList(std::string_view name) const {
  return Read(name, std::vector<std::string>());
}

}  // namespace orbly
