#pragma once

#include "platform/render/mesh.h"

namespace orbly {

/// A plump white numeral, 0 to 9, centred on the origin and read from -z: 1 tall, about 0.7 wide and 0.2
/// deep.
Mesh DigitMesh(int digit);

}  // namespace orbly
