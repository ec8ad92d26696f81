#include "content/ui/map_screen.h"

namespace orbly {

void BuildMapScreen(const Chapter& /*chapter*/) {}

}  // namespace orbly
