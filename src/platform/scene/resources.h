#pragma once

#include "platform/scene/scene_object.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orbly {

/// Names an object template by its resource path.
class Template {
 public:
  Template() = default;
  explicit Template(std::string_view path) : path_(path) {}

  const std::string& path() const { return path_; }
  explicit operator bool() const { return !path_.empty(); }

 private:
  std::string path_;
};

/// Where a new instance goes. What is left out stays as the template has it, relative to the parent.
struct Placement {
  SceneObject* parent = nullptr;
  std::optional<Vec3> position;  ///< In the world.
  std::optional<Quat> rotation;  ///< In the world.
};

/// Builds an instance, named after the last step of the path with "(Clone)" added. Its components are created
/// once it is in place. Null when there is no such template.
SceneObject* Instantiate(const Template& source, const Placement& placement = {});

/// Replaces the running scene at the end of this frame. The last request of a frame wins.
void LoadScene(std::string_view name);
const std::string& ActiveSceneName();

/// Frees the pictures that nothing on screen uses any more; they are loaded again on demand.
void ReleaseUnusedResources();

/// The scenes, object templates and texts of the game, by name.
class Resources {
 public:
  using SceneBuilder = std::function<void()>;
  /// Fills in a blank object.
  using TemplateBuilder = std::function<void(SceneObject&)>;

  static Resources& Get();

  // A second entry of the same name replaces the first.
  void AddScene(std::string_view name, SceneBuilder build);
  void AddTemplate(std::string_view path, TemplateBuilder build);
  void AddText(std::string_view name, std::string_view text);

  /// Texts that were not added are read from "<folder>/<name>.txt"; with no folder they do not exist.
  void SetTextFolder(std::string folder) { text_folder_ = std::move(folder); }
  std::optional<std::string> LoadText(std::string_view name) const;

  const SceneBuilder* FindScene(std::string_view name) const;
  std::vector<std::string> SceneNames() const;
  bool HasTemplate(std::string_view path) const { return templates_.contains(path); }
  std::vector<std::string> TemplatePaths() const;

  /// Instantiate, building on the given blank object.
  SceneObject* BuildOn(std::unique_ptr<SceneObject> blank, const Template& source,
                       const Placement& placement) const;

 private:
  std::map<std::string, SceneBuilder, std::less<>> scenes_;
  std::map<std::string, TemplateBuilder, std::less<>> templates_;
  std::map<std::string, std::string, std::less<>> texts_;
  std::string text_folder_;
};

}  // namespace orbly
