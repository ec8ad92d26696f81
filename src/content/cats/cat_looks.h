#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "content/cats/cat_rig.h"

namespace orbly {

inline constexpr int kCatCount = 46;

enum class CatBuild { kSlim, kRound, kFluffy };
enum class CatEars { kPointed, kTall, kRound, kFolded };
enum class CatTail { kSleek, kPlume, kBob };
enum class Neckwear { kBare, kBell, kHeartTag, kStarTag, kBowTie, kScarf, kBandana, kPearls, kRuff };
enum class Headwear {
  kNothing,
  kBow,
  kFlower,
  kGarland,
  kSprout,
  kTangerine,
  kCherries,
  kStrawberry,
  kToadstool,
  kStarPin,
  kGlasses,
  kHeadphones,
  kAntennae,
  kHalo,
  kHorn,
  kCrown,
  kPartyHat,
  kTopHat,
  kWizardHat,
  kStrawHat,
  kChefHat,
  kSailorCap,
  kBeret,
  kBobbleHat,
};

/// The colours, as 0xRRGGBB, that take the place of black, red, green and blue in a coat's pattern.
struct CatFur {
  std::uint32_t ground, marking, second_marking, pale;
};

/// What tells one cat from the others.
struct CatLook {
  std::string_view pattern;  ///< Of assets/art/cats/coats.svg.
  CatFur fur;
  std::string_view eyes;  ///< Of assets/art/cats/faces.svg.
  CatBuild build;
  CatEars ears;
  CatTail tail;
  Neckwear neckwear;
  std::uint32_t neckwear_color;
  Headwear headwear = Headwear::kNothing;
  std::uint32_t headwear_color = 0;

  std::string CoatSprite() const;
  std::string FaceSprite(CatMood mood) const;
};

/// The look of cat `index`, 0 to 45.
const CatLook& LookOfCat(int index);

}  // namespace orbly
