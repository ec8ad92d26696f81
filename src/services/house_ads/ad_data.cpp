/*
 * Converts an ad's id and texts to and from JSON. Both directions walk kTextFields, so a new text
 * field needs a member and one row there.
 */
#include "services/house_ads/ad_data.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

namespace orbly {
namespace {

struct TextField {
  const char* key;
  std::string AdData::*member;
};

constexpr TextField kTextFields[] = {
    {"title", &AdData::title},         {"app_name", &AdData::app_name},
    {"ad_type", &AdData::ad_type},     {"icon_url", &AdData::icon_url},
    {"image_url", &AdData::image_url}, {"image_half_url", &AdData::image_half_url},
    {"link_url", &AdData::link_url},   {"description", &AdData::description},
};

}  // namespace

AdData AdData::FromJson(const std::string& text) {
  nlohmann::json record = nlohmann::json::parse(text);
  if (!record.is_object()) throw std::runtime_error("an ad must be an object");
  AdData ad;
  // The record is not const because operator[] adds a null for a missing key, which makes missing
  // and null values alike here and in the loop below.
  if (const nlohmann::json& id = record["id"]; !id.is_null()) {
    // The comparison catches ids that do not fit an int: 4294967301 would narrow to 5, differs
    // from it, and is refused.
    if (!id.is_number_integer() || id != id.get<int>())
      throw std::runtime_error("the id is no 32-bit integer");
    ad.id = id;
  }
  for (const auto& [key, member] : kTextFields) {
    // The conversion throws when the value is not a string.
    if (!record[key].is_null()) ad.*member = record[key];
  }
  return ad;
}

std::string AdData::ToJson() const {
  nlohmann::ordered_json record{{"id", id}};
  for (const auto& [key, member] : kTextFields) record[key] = this->*member;
  return record.dump();
}

}  // namespace orbly
