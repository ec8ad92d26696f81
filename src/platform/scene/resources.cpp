/*
 * Keeps scene builders, template builders and texts by name, and turns a template into a live
 * object. Instantiate hands a blank object to BuildOn, which finds the builder, has the World
 * adopt the blank under its parent, then fills it inside World::Build, so that its components wait
 * for the finished object.
 */
#include "platform/scene/resources.h"

#include "platform/base/assets.h"
#include "platform/scene/world.h"

namespace orbly {

SceneObject* Instantiate(const Template& source, const Placement& placement) {
  return Resources::Get().BuildOn(std::make_unique<SceneObject>(), source, placement);
}

void Resources::AddScene(std::string_view name, SceneBuilder build) {
  scenes_[std::string(name)] = std::move(build);
}

void Resources::AddTemplate(std::string_view path, TemplateBuilder build) {
  templates_[std::string(path)] = std::move(build);
}

void Resources::AddText(std::string_view name, std::string_view text) {
  texts_[std::string(name)] = text;
}

std::optional<std::string> Resources::LoadText(std::string_view name) const {
  if (const auto found = texts_.find(name); found != texts_.end()) return found->second;
  if (text_folder_.empty()) return std::nullopt;
  return ReadFile(text_folder_ + "/" + std::string(name) + ".txt");
}

// The pointer stays good while entries are added, since map nodes do not move; adding the same
// name again changes the builder behind it.
const Resources::SceneBuilder* Resources::FindScene(std::string_view name) const {
  const auto found = scenes_.find(name);
  return found == scenes_.end() ? nullptr : &found->second;
}

namespace {

template <typename Map>
std::vector<std::string> KeysOf(const Map& map) {
  std::vector<std::string> keys;
  keys.reserve(map.size());
  for (const auto& [key, value] : map) keys.push_back(key);
  return keys;
}

}  // namespace

std::vector<std::string> Resources::SceneNames() const {
  return KeysOf(scenes_);
}

std::vector<std::string> Resources::TemplatePaths() const {
  return KeysOf(templates_);
}

SceneObject* Resources::BuildOn(std::unique_ptr<SceneObject> blank, const Template& source,
                                const Placement& placement) const {
  const std::string& path = source.path();
  const auto found = templates_.find(path);
  if (found == templates_.end()) {
    // The blank is freed on return, as nothing has adopted it.
    ReportMissingAsset("template", path);
    return nullptr;
  }
  World& world = World::Get();
  SceneObject& object = world.Adopt(std::move(blank), placement.parent ? *placement.parent : world.root());
  // Without a slash, npos + 1 wraps to 0 and the whole path is used: "props/Coin" and "Coin" both
  // give "Coin(Clone)".
  object.name.assign(path, path.rfind('/') + 1).append("(Clone)");
  world.Build([&] {
    found->second(object);
    // Set after the builder has run, so the placement wins over the template's own values.
    if (placement.position) object.SetPosition(*placement.position);
    if (placement.rotation) object.SetRotation(*placement.rotation);
  });
  return &object;
}

}  // namespace orbly
