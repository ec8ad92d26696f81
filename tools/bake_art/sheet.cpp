/*
 * Cuts one SVG sheet into its sprites. Cut reads the frames and descriptions from the XML and
 * checks them, has rsvg-convert draw the whole sheet into a scratch PNG, and crops each sprite out
 * of that picture. Frames are in design units, and the scale turns them into pixels. Faults are
 * thrown as std::runtime_error, to which CutSheet adds the sheet's path.
 */
#include "sheet.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

namespace orbly {
namespace {

/// Where a sprite stands on its sheet, in design units.
struct Frame {
  int x = 0, y = 0, width = 0, height = 0;

  // Frames that only touch do not overlap: one from 0 to 10 and one from 10 to 20 may stand side
  // by side.
  bool Overlaps(const Frame& other) const {
    return x < other.x + other.width && other.x < x + width && y < other.y + other.height &&
           other.y < y + height;
  }
  bool FitsIn(const Frame& sheet) const {
    return x >= 0 && y >= 0 && x + width <= sheet.width && y + height <= sheet.height;
  }
};

[[noreturn]] void Reject(pugi::xml_node node, const std::string& reason) {
  // The root element is the sheet itself, so it is named by its role and not by an id.
  const bool is_root = node.parent() == node.root();
  const std::string id = node.attribute("id").value();
  throw std::runtime_error((is_root ? "the root element " : "sprite '" + id + "' ") + reason);
}

/// The attribute's `N` numbers, or `absent` when the element lacks it.
template <std::size_t N>
std::array<float, N> Numbers(pugi::xml_node node, const char* name, std::array<float, N> absent = {}) {
  if (!node.attribute(name)) return absent;
  std::string text = node.attribute(name).value();
  std::replace(text.begin(), text.end(), ',', ' ');
  std::istringstream words(text);
  std::array<float, N> numbers{};
  for (float& number : numbers) words >> number;
  std::string rest;
  // Too few numbers make the stream fail, and anything after the last one lands in `rest`. For two
  // numbers, "1,2" passes, while "1" and "1 2 3" are rejected.
  if (!words || words >> rest) Reject(node, "needs " + std::to_string(N) + " plain number(s) in " + name);
  return numbers;
}

int WholeNumber(pugi::xml_node node, const char* name) {
  // A missing attribute counts as 0, so x and y may be left out, while ReadFrame rejects a missing
  // width or height.
  const float number = Numbers<1>(node, name)[0];
  if (number != std::floor(number)) Reject(node, std::string("needs a whole number in ") + name);
  return static_cast<int>(number);
}

Frame ReadFrame(pugi::xml_node node) {
  const Frame frame{WholeNumber(node, "x"), WholeNumber(node, "y"), WholeNumber(node, "width"),
                    WholeNumber(node, "height")};
  if (frame.width <= 0 || frame.height <= 0) Reject(node, "needs a width and a height");
  return frame;
}

// The id is a field of the space-separated index and can be part of a page's file name, so a space
// or a slash would break one or the other.
bool IsPlainName(const std::string& id) {
  return !id.empty() && std::all_of(id.begin(), id.end(), [](unsigned char letter) {
    return std::isalnum(letter) || letter == '_' || letter == '-' || letter == '.';
  });
}

CutSprite Describe(pugi::xml_node node, const Frame& frame) {
  const auto width = static_cast<float>(frame.width), height = static_cast<float>(frame.height);
  CutSprite sprite;
  sprite.id = node.attribute("id").value();
  if (!IsPlainName(sprite.id)) Reject(node, "needs an id of letters, digits, '_', '-' and '.'");
  const auto [left, top, box_width, box_height] = Numbers<4>(node, "viewBox", {0, 0, width, height});
  if (box_width <= 0 || box_height <= 0) Reject(node, "has an empty viewBox");
  // The pivot is where the viewBox's origin falls, measured from the frame's top left in design
  // units. With a width of 100 and a viewBox from -25 that is 50 wide, x is 25 * 100 / 50 = 50.
  // Without a viewBox the pivot is the top left corner.
  sprite.pivot = {(0 - left) * width / box_width, (0 - top) * height / box_height};
  sprite.slice = Numbers<4>(node, "data-slice");
  // The slices are left, top, right and bottom, so each sum is of two opposite sides.
  if (sprite.slice[0] + sprite.slice[2] > width || sprite.slice[1] + sprite.slice[3] > height) {
    Reject(node, "has slices that are larger than itself");
  }
  sprite.alone = node.attribute("data-alone").as_bool();
  return sprite;
}

Image Rasterise(const std::filesystem::path& sheet, const std::filesystem::path& png, int scale) {
  // The words go to the program without a shell, so spaces in paths need no quoting. An absolute
  // path cannot be mistaken for an option.
  std::vector<std::string> words = {"rsvg-convert", "--zoom",     std::to_string(scale),
                                    "--output",     png.string(), std::filesystem::absolute(sheet).string()};
  std::vector<char*> arguments;
  arguments.reserve(words.size() + 1);
  for (std::string& word : words) arguments.push_back(word.data());
  arguments.push_back(nullptr);
  pid_t child = 0;
  if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) {
    throw std::runtime_error("cannot start rsvg-convert (package librsvg2-bin)");
  }
  int status = 0;
  // The raw status is 0 only for a normal exit with code 0, so a death by signal fails here too.
  if (waitpid(child, &status, 0) != child || status != 0) throw std::runtime_error("rsvg-convert failed");
  Image image = ReadPng(png);
  std::filesystem::remove(png);
  return image;
}

pugi::xml_document Parse(const std::filesystem::path& sheet) {
  pugi::xml_document document;
  if (const pugi::xml_parse_result parsed = document.load_file(sheet.c_str()); !parsed) {
    throw std::runtime_error(std::string(parsed.description()) + " at byte " + std::to_string(parsed.offset));
  }
  return document;
}

std::vector<CutSprite> Cut(const std::filesystem::path& sheet, const std::filesystem::path& scratch_png,
                           int scale) {
  const pugi::xml_document document = Parse(sheet);
  const Frame whole = ReadFrame(document.document_element());
  std::vector<CutSprite> sprites;
  std::vector<Frame> frames;
  // Only direct <svg> children become sprites. All of them are checked before the drawing, so a
  // faulty sheet fails without starting rsvg-convert.
  for (pugi::xml_node node : document.document_element().children("svg")) {
    const Frame frame = ReadFrame(node);
    if (!frame.FitsIn(whole)) Reject(node, "reaches outside the sheet");
    for (std::size_t i = 0; i < frames.size(); ++i) {
      // Both vectors grow together, so the index of a frame also finds its sprite's id.
      if (frame.Overlaps(frames[i])) Reject(node, "overlaps '" + sprites[i].id + "'");
    }
    frames.push_back(frame);
    sprites.push_back(Describe(node, frame));
  }

  const Image picture = Rasterise(sheet, scratch_png, scale);
  // A larger picture is accepted; a smaller one would let the crops below reach past its edge.
  if (picture.width < whole.width * scale || picture.height < whole.height * scale) {
    throw std::runtime_error("rsvg-convert drew it at the wrong size");
  }
  for (std::size_t i = 0; i < sprites.size(); ++i) {
    const auto [x, y, width, height] = frames[i];
    sprites[i].sheet = sheet.string();
    // At scale 3, a frame at x 10 with width 20 is cut from pixel 30, 60 pixels wide.
    sprites[i].image = picture.Crop(x * scale, y * scale, width * scale, height * scale);
  }
  return sprites;
}

}  // namespace

std::vector<CutSprite> CutSheet(const std::filesystem::path& sheet, const std::filesystem::path& scratch_png,
                                int scale) {
  try {
    return Cut(sheet, scratch_png, scale);
  } catch (const std::runtime_error& error) {
    throw std::runtime_error(sheet.string() + ": " + error.what());
  }
}

}  // namespace orbly
