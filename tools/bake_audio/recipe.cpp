/*
 * Splits a recipe file into headings and their layers, keeping each setting as text until a caller
 * asks for it by name and type. Asking is also what marks a setting as read, so the check for
 * unread ones makes sense only after a line has been fully used. Bad numbers therefore surface
 * while a clip is rendered, not while the file is read.
 */
#include "recipe.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace orbly {
namespace {

double ParseNumber(const std::string& text) {
  double number = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // The whole text has to be consumed, so `3dB` is refused instead of being read as 3.
  if (error != std::errc() || end != text.data() + text.size()) {
    throw std::runtime_error("'" + text + "' is not a number");
  }
  return number;
}

}  // namespace

RecipeLine::RecipeLine(const std::string& text, int line_number) : line_number_(line_number) {
  std::istringstream words(text);
  words >> word_;
  for (std::string setting; words >> setting;) {
    const size_t equals = setting.find('=');
    // Split at the first `=`. A word without one is kept with an empty value, which `Text` later
    // rejects, and a repeated key keeps its last value.
    settings_[setting.substr(0, equals)] = equals == std::string::npos ? "" : setting.substr(equals + 1);
  }
}

std::string RecipeLine::Text(const std::string& key) {
  if (!Has(key) || settings_.at(key).empty()) throw std::runtime_error("'" + key + "' needs a value");
  // `Has` leaves no such mark, so a setting that is only tested for still counts as unread.
  read_.insert(key);
  return settings_.at(key);
}

double RecipeLine::Number(const std::string& key) {
  return ParseNumber(Text(key));
}

std::vector<std::string> RecipeLine::List(const std::string& key) {
  std::string text = Text(key);
  std::ranges::replace_if(
      text, [](char letter) { return letter == ',' || letter == '>'; }, ' ');
  std::istringstream words(text);
  std::vector<std::string> items(std::istream_iterator<std::string>(words), {});
  if (items.empty()) throw std::runtime_error("'" + key + "' needs a value");
  return items;
}

std::vector<double> RecipeLine::Numbers(const std::string& key) {
  std::vector<double> numbers;
  for (const std::string& item : List(key)) numbers.push_back(ParseNumber(item));
  return numbers;
}

void RecipeLine::CheckAllRead() const {
  for (const auto& [key, value] : settings_) {
    if (!read_.contains(key)) throw std::runtime_error("'" + word_ + "' has no setting '" + key + "'");
  }
}

std::vector<Recipe> ReadRecipes(const std::string& path) {
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read the file");
  std::vector<Recipe> recipes;
  int line_number = 0;
  for (std::string text; std::getline(file, text);) {
    const RecipeLine line(text, ++line_number);
    if (line.word().empty() || line.word().starts_with('#')) continue;
    // A heading starts in the first column. Any indentation makes the line differ from its first
    // word at the start, which makes it a layer of the latest heading.
    if (text.starts_with(line.word())) {
      recipes.push_back({line, {}});
    } else if (recipes.empty()) {
      throw std::runtime_error("line " + std::to_string(line_number) + ": a layer before the first clip");
    } else {
      recipes.back().layers.push_back(line);
    }
  }
  return recipes;
}

int KeyOfNote(const std::string& note) {
  // The position of a letter in this string is its semitone above C: D is at 2, F at 5 and B at
  // 11.
  const size_t semitone = std::string_view("C D EF G A B").find(note.front());
  if (semitone == std::string_view::npos) return static_cast<int>(ParseNumber(note));
  // For a lone letter this reads the string's terminating null, and the empty octave is then
  // refused as a number.
  const int accidental = note[1] == '#' ? 1 : note[1] == 'b' ? -1 : 0;
  const int octave = static_cast<int>(ParseNumber(note.substr(accidental == 0 ? 1 : 2)));
  // `F#5` gives 12 * 6 + 5 + 1 = 78, and `Bb3` gives 12 * 4 + 11 - 1 = 58.
  return 12 * (octave + 1) + static_cast<int>(semitone) + accidental;
}

}  // namespace orbly
