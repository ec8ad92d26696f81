/*
 * Runs the bake from the command line and exits with 0 for success, 1 for a failed bake and 2 for
 * wrong arguments.
 */
#include <exception>
#include <iostream>
#include <string_view>

#include "atlas.h"

int main(int argc, char** argv) {
  const bool dense = argc == 4 && std::string_view(argv[3]) == "--dense";
  if (argc != 3 && !dense) {
    std::cerr << "usage: bake-art <folder of SVG sheets> <output folder> [--dense]\n";
    return 2;
  }
  try {
    orbly::BakeAtlas(argv[1], argv[2], dense);
  } catch (const std::exception& error) {
    std::cerr << "bake-art: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
