#include "platform/render/sprite.h"
#include "platform/scene/resources.h"
#include "support/game_test.h"

namespace orbly {
namespace {

using AssetsTest = GameTest;

// A sprite or clip that a template names and the assets lack fails the test when it ends.
TEST_F(AssetsTest, EveryTemplateFindsItsArtAndSound) {
  const std::vector<std::string> paths = Resources::Get().TemplatePaths();
  ASSERT_FALSE(paths.empty());
  for (const std::string& path : paths) {
    SCOPED_TRACE(path);
    const Ref<SceneObject> built = Instantiate(Template(path));
    game().Step();
    if (built) built->Destroy();
    game().Step();
  }
}

}  // namespace
}  // namespace orbly
