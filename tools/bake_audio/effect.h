#pragma once

#include "recipe.h"
#include "sampler.h"

namespace orbly {

/// Mixes a recipe's layers into a mono clip at the loudness it asks for, or as near to that as its peak
/// allows. Throws, naming the line, when the recipe is faulty.
Samples RenderEffect(Recipe& recipe, Sampler& sampler);

}  // namespace orbly
