#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

namespace orbly {

/// One line of a recipe file: a word followed by `key=value` settings. Its readers throw on a value that is
/// malformed, or missing without a fallback.
class RecipeLine {
 public:
  RecipeLine(const std::string& text, int line_number);

  const std::string& word() const { return word_; }
  int line_number() const { return line_number_; }

  bool Has(const std::string& key) const { return settings_.contains(key); }
  std::string Text(const std::string& key);
  double Number(const std::string& key);
  double Number(const std::string& key, double fallback) { return Has(key) ? Number(key) : fallback; }

  /// The items of a value such as `a,b,c` or `a>b>c`.
  std::vector<std::string> List(const std::string& key);
  std::vector<double> Numbers(const std::string& key);

  /// Throws when the line has a setting that nothing asked for, which is how a misspelt key shows.
  void CheckAllRead() const;

 private:
  std::string word_;
  int line_number_;
  std::map<std::string, std::string> settings_;
  std::set<std::string> read_;
};

/// A sound effect: the line that names it and the indented lines of its layers.
struct Recipe {
  RecipeLine heading;
  std::vector<RecipeLine> layers;
};

/// Reads a file in the format of `assets/audio/README.md`. Throws when it cannot.
std::vector<Recipe> ReadRecipes(const std::string& path);

/// The MIDI key of a note name such as `C4` (60), `F#5` or `Bb3`, or of a plain number.
int KeyOfNote(const std::string& note);

}  // namespace orbly
