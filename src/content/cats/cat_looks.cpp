/*
 * Holds the table of all the cats and turns a cat's row into sprite names. A row is put together
 * from the named furs and cloth colours above it, and its position is the cat's index, so moving a
 * row changes which cat an index stands for. LookOfCat returns a reference into this constant
 * table, which stays valid for the whole run. CoatSprite and FaceSprite build their names from the
 * row's strings, so a pattern or a pair of eyes needs a sprite of the matching name.
 */
#include "content/cats/cat_looks.h"

#include <array>

namespace orbly {
namespace {

// Shared by many furs, so a change to kMilk alters the ground of some cats and the pale parts of
// others.
constexpr std::uint32_t kMilk = 0xfff8ee, kSoot = 0x554a63;

// Furs: ground, marking, second marking, pale.
constexpr CatFur kGinger{0xffab4d, 0xe0741f, 0xe0741f, kMilk};
// Where the second marking repeats the first, as here, the red and green areas of a pattern come
// out in one colour.
constexpr CatFur kSilver{0xc3c8d8, 0x767c99, 0x767c99, kMilk};
// The same pale is written out again as the ruff colour of the tiger-patterned cat in this fur;
// change both if they are to match.
constexpr CatFur kBrown{0xbf8f62, 0x7a5038, 0x7a5038, 0xfbe9cf};
constexpr CatFur kCream{0xffe2b0, 0xf0b56e, 0xf0b56e, kMilk};
// The second marking is a bright yellow among dark colours, so it stands out in any pattern that
// has green areas.
constexpr CatFur kBlack{kSoot, 0x3f354d, 0xffd95a, kMilk};
// Furs with kMilk as their ground use pure white as the pale colour, because kMilk would not show
// against itself.
constexpr CatFur kSnowy{kMilk, 0xffd2dc, 0xffd2dc, 0xffffff};
constexpr CatFur kBlue{0x93a6cc, 0x6f82ad, 0x6f82ad, 0xdde6f7};
// Two different markings on a light ground give a coat of three colours. The pastel fur below does
// the same in softer tones.
constexpr CatFur kCalico{kMilk, 0xffa040, 0x66566b, 0xffffff};
constexpr CatFur kPastelCalico{kMilk, 0xffcf9a, 0xb4b7cf, 0xffffff};
constexpr CatFur kTortoiseshell{0x6b5058, 0xf59a42, 0xf59a42, 0xffe6c2};
constexpr CatFur kSealPoint{0xfcebd0, 0x94684f, 0x6e4a3f, kMilk};
constexpr CatFur kLilacPoint{0xfbf3f5, 0xb3a2cc, 0x9583b5, 0xffffff};
constexpr CatFur kFlamePoint{kMilk, 0xffb877, 0xf79645, 0xffffff};
// Four cats with different patterns wear this fur (cow, panda, moustache and dots), so a new
// colour here shows on all of them.
constexpr CatFur kInkOnWhite{kMilk, 0x62566f, 0x62566f, 0xffffff};
constexpr CatFur kGingerOnWhite{kMilk, 0xff9d45, 0xe0741f, 0xffffff};
constexpr CatFur kCocoaOnWhite{kMilk, 0xa8734f, 0x7a5038, 0xffffff};
// The second marking lies between the ground and the dark marking in brightness. kSnowLeopard is
// graded the same way, and both furs are worn with the rosettes pattern.
constexpr CatFur kLeopard{0xffcf66, 0x7d4c33, 0xe89a38, 0xfff3d6};
constexpr CatFur kSnowLeopard{0xeceef6, 0x6f7390, 0xb9bfd6, 0xffffff};
constexpr CatFur kTiger{0xff9433, 0x66393a, 0x66393a, kMilk};
constexpr CatFur kWhiteTiger{0xf6f7ff, 0x5f6c9c, 0x5f6c9c, 0xffffff};
constexpr CatFur kChocolate{0x8f5f4a, 0x6b4236, 0x6b4236, 0xf7dcbc};
constexpr CatFur kFox{0xf5803a, 0x6b4040, 0x6b4040, kMilk};
constexpr CatFur kRaccoon{0xb5aeb5, 0x6e6377, 0x6e6377, kMilk};
constexpr CatFur kSmoke{0x9590a6, 0x6a647f, 0x6a647f, kMilk};
constexpr CatFur kCaramel{0xe6a45e, 0xb8703a, 0xb8703a, 0xfff0d6};
constexpr CatFur kHoney{0xffd84d, 0x6e4a3f, 0x6e4a3f, 0xfff5c9};
constexpr CatFur kRose{0xffb8cf, 0xf5739f, 0xf5739f, 0xfff2f5};
constexpr CatFur kMint{0xa8e8c8, 0x55b892, 0x55b892, 0xf4fff5};
constexpr CatFur kLavender{0xc9b0f2, 0x9672d6, 0xfff08a, 0xf8f0ff};
constexpr CatFur kSky{0xa6d8ff, 0x5fa3e8, 0xffffff, 0xf5fbff};
// Here the second marking is the light accent on a dark coat. The cat that wears it has the moon
// pattern.
constexpr CatFur kMidnight{0x4f55a0, 0x3b3f80, 0xffe066, 0xc9cfff};
constexpr CatFur kPeach{0xffc7a3, 0xff8f80, 0xff8f80, kMilk};
constexpr CatFur kCandy{0xfffafc, 0xffa8d0, 0x9fdcff, 0xffffff};
// The second marking equals the pale colour, so the green and blue areas of a pattern look alike
// in this fur.
constexpr CatFur kGold{0xffc93d, 0xe8921f, 0xfff6d0, 0xfff6d0};

// Cloth.
constexpr std::uint32_t kRed = 0xee3d5c, kPink = 0xff85b3, kOrange = 0xff9a2e, kYellow = 0xffd23f;
// Kept as plain 0xRRGGBB numbers, because that is what the colour fields of CatLook hold.
constexpr std::uint32_t kGreen = 0x58c24a, kTeal = 0x22c4b5, kAzure = 0x3d9bf5, kNavy = 0x3f55b5;
constexpr std::uint32_t kViolet = 0x9a5ce8, kSnow = 0xffffff, kCoal = 0x54476b;

// CatBuild gets aliases and no `using enum` like the enums below, because its kRound would clash
// with the kRound of CatEars. In the table, kPlump is the build and kRound the ears.
constexpr auto kSlim = CatBuild::kSlim, kPlump = CatBuild::kRound, kFluffy = CatBuild::kFluffy;
using enum CatEars;
using enum CatTail;
using enum Neckwear;
using enum Headwear;

// clang-format off
constexpr std::array<CatLook, kCatCount> kLooks = {{
  // pattern     fur             eyes          build    ears      tail    neckwear            headwear
  {"tabby",      kGinger,        "green",      kSlim,   kPointed, kSleek, kBell,     kRed},
  {"tuxedo",     kBlack,         "lantern",    kSlim,   kPointed, kSleek, kBowTie,   kRed},
  {"calico",     kCalico,        "amber",      kPlump,  kPointed, kBob,   kBell,     kGreen},
  {"plain",      kSnowy,         "lashes_blue", kFluffy, kPointed, kPlume, kHeartTag, kPink,  kBow,        kPink},
  {"tabby",      kSilver,        "amber",      kSlim,   kPointed, kSleek, kBandana,  kAzure},
  {"points",     kSealPoint,     "sapphire",   kSlim,   kTall,    kSleek, kStarTag,  kTeal},
  {"plain",      kCream,         "beads",      kPlump,  kFolded,  kSleek, kBell,     kAzure,  kSprout,     kGreen},
  {"cow",        kInkOnWhite,    "green",      kPlump,  kRound,   kSleek, kBell,     kOrange},
  {"tabby_white", kBrown,        "green",      kSlim,   kPointed, kSleek, kBandana,  kRed,    kStrawHat,   kRed},
  {"plain",      kBlue,          "sleepy",     kPlump,  kRound,   kSleek, kScarf,    kYellow},
  {"tiger",      kTiger,         "bold",       kSlim,   kRound,   kSleek, kBare,     0},
  {"heart",      kRose,          "lashes_plum", kSlim,  kPointed, kPlume, kPearls,   kSnow,   kFlower,     kSnow},
  {"cap",        kGingerOnWhite, "odd",        kFluffy, kPointed, kPlume, kBell,     kTeal},
  {"brows",      kChocolate,     "lantern",    kPlump,  kPointed, kSleek, kBandana,  kSnow,   kChefHat,    kSnow},
  {"rosettes",   kLeopard,       "green",      kSlim,   kRound,   kSleek, kStarTag,  kViolet},
  {"tuxedo",     kSmoke,         "blue",       kSlim,   kPointed, kSleek, kBandana,  kNavy,   kSailorCap,  kNavy},
  {"split",      kTortoiseshell, "lantern",    kSlim,   kTall,    kSleek, kHeartTag, kTeal},
  {"plain",      kCaramel,       "beads",      kPlump,  kRound,   kBob,   kScarf,    kGreen,  kTangerine,  kOrange},
  {"patch",      kCocoaOnWhite,  "blue",       kSlim,   kFolded,  kSleek, kBowTie,   kGreen,  kPartyHat,   kAzure},
  {"tabby",      kMint,          "amber",      kSlim,   kPointed, kSleek, kBell,     kPink,   kFlower,     kPink},
  {"panda",      kInkOnWhite,    "sapphire",   kPlump,  kRound,   kBob,   kBandana,  kGreen,  kSprout,     kGreen},
  {"fox",        kFox,           "bold",       kFluffy, kTall,    kPlume, kScarf,    kTeal},
  {"points",     kLilacPoint,    "lashes_blue", kFluffy, kPointed, kPlume, kPearls,  kPink,   kBeret,      kRed},
  {"tabby_white", kCream,        "beads",      kSlim,   kPointed, kSleek, kBowTie,   kNavy,   kGlasses,    0xb5533c},
  {"solid",      kBlack,         "lantern",    kSlim,   kTall,    kSleek, kStarTag,  kOrange, kWizardHat,  kViolet},
  {"bands",      kHoney,         "beads",      kPlump,  kRound,   kBob,   kRuff,     kSnow,   kAntennae,   kOrange},
  {"calico",     kPastelCalico,  "lashes_plum", kFluffy, kFolded, kPlume, kHeartTag, kViolet, kGarland,    kPink},
  {"mask",       kRaccoon,       "lantern",    kFluffy, kPointed, kPlume, kBandana,  kOrange},
  {"tabby",      kSky,           "blue",       kSlim,   kPointed, kSleek, kStarTag,  kYellow, kHeadphones, kRed},
  {"dots",       kPeach,         "green",      kPlump,  kPointed, kSleek, kRuff,     kGreen,  kStrawberry, kRed},
  {"rosettes",   kSnowLeopard,   "blue",       kFluffy, kRound,   kPlume, kScarf,    kRed,    kBobbleHat,  kRed},
  {"moustache",  kInkOnWhite,    "sleepy",     kSlim,   kPointed, kSleek, kBowTie,   kViolet, kTopHat,     kCoal},
  {"star",       kLavender,      "starry",     kSlim,   kPointed, kPlume, kStarTag,  kTeal,   kBow,        kYellow},
  {"tiger",      kBrown,         "amber",      kFluffy, kTall,    kPlume, kRuff,     0xfbe9cf},
  {"points",     kFlamePoint,    "blue",       kPlump,  kFolded,  kSleek, kBell,     kGreen,  kToadstool,  kRed},
  {"dots",       kInkOnWhite,    "amber",      kSlim,   kPointed, kSleek, kBandana,  kYellow, kCherries,   kRed},
  {"fox",        kBlue,          "bold",       kFluffy, kTall,    kPlume, kBandana,  kRed,    kStarPin,    kYellow},
  {"cow",        kGingerOnWhite, "lashes_plum", kPlump, kRound,   kBob,   kScarf,    kAzure,  kFlower,     kYellow},
  {"tiger",      kWhiteTiger,    "blue",       kSlim,   kRound,   kSleek, kBell,     kNavy},
  {"tuxedo",     kChocolate,     "sapphire",   kPlump,  kFolded,  kSleek, kScarf,    kPink,   kBobbleHat,  kTeal},
  {"moon",       kMidnight,      "lantern",    kSlim,   kTall,    kPlume, kStarTag,  kPink},
  {"split",      kSky,           "odd",        kSlim,   kPointed, kSleek, kRuff,     kYellow, kPartyHat,   kPink},
  {"heart",      kSnowy,         "starry",     kFluffy, kRound,   kPlume, kBell,     kAzure,  kHalo,       kYellow},
  {"brows",      kSmoke,         "green",      kFluffy, kPointed, kBob,   kBowTie,   kYellow, kBeret,      kTeal},
  {"calico",     kCandy,         "starry",     kSlim,   kPointed, kPlume, kPearls,   0xd9b8ff, kHorn,      kYellow},
  {"tabby_white", kGold,         "lashes_blue", kFluffy, kPointed, kPlume, kRuff,    kRed,    kCrown,      kYellow},
}};
// clang-format on

}  // namespace

// The name depends on the pattern alone. The first cat and the silver tabby both get
// "cats/coat_tabby", and their furs make the difference.
std::string CatLook::CoatSprite() const {
  return "cats/coat_" + std::string(pattern);
}

// The eyes name the sprite just in the normal mood; the other moods have one drawing for all cats,
// plus a pale variant. A cat with "lantern" eyes gets "cats/face_lantern" normally and
// "cats/face_happy_pale" when happy, while one with "green" eyes gets "cats/face_happy".
std::string CatLook::FaceSprite(CatMood mood) const {
  // These eyes are the ones that sit in dark fur, where closed lids have to be drawn pale to be seen.
  const std::string lids = eyes == "lantern" || eyes == "sapphire" ? "_pale" : "";
  switch (mood) {
    case CatMood::kBlinking:
      return "cats/face_blinking" + lids;
    case CatMood::kHappy:
      return "cats/face_happy" + lids;
    case CatMood::kSad:
      return "cats/face_sad" + lids;
    // Listed without a default, so that a compiler can warn when a new mood is not handled.
    case CatMood::kNormal:
      break;
  }
  return "cats/face_" + std::string(eyes);
}

const CatLook& LookOfCat(int index) {
  // `at` checks the range and throws std::out_of_range from 46 up. A negative index becomes a huge
  // unsigned number and throws as well.
  return kLooks.at(index);
}

}  // namespace orbly
