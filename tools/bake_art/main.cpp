#include <exception>
#include <iostream>

#include "atlas.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: bake-art <folder of SVG sheets> <output folder>\n";
    return 2;
  }
  try {
    orbly::BakeAtlas(argv[1], argv[2]);
  } catch (const std::exception& error) {
    std::cerr << "bake-art: " << error.what() << '\n';
    return 1;
  }
  return 0;
}
