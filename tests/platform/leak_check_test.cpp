#include "platform/render/gl/leak_check.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace orbly {
namespace {

/// Where the sanitizer takes a header in front of a thread-local block for the C library's.
constexpr std::uintptr_t kPage = 4096, kJustPastAPage = 16;

/// Loads the test's library and makes its thread-local block for this thread 16 bytes past a page, then
/// ends the program, which runs the leak check. It ends with 2 when the block could not be put there.
[[noreturn]] void EndWithABlockJustPastAPage() {
  gl::PrepareLeakCheck();
  void* library = dlopen(THREAD_LOCAL_BLOCK, RTLD_NOW);
  auto touch = reinterpret_cast<char* (*)()>(dlsym(library, "TouchThreadLocalBlock"));
  // Small allocations of one size follow each other on a thread, and the block will be the next one: make
  // them until that one starts at the place.
  std::vector<void*> fillers;
  fillers.reserve(1024);
  std::uintptr_t last = 0;
  for (int i = 0; i < 1024; ++i) {
    const auto next = reinterpret_cast<std::uintptr_t>(fillers.emplace_back(std::malloc(24)));
    const bool lands_there = last && (2 * next - last) % kPage == kJustPastAPage;
    last = next;
    if (lands_there) break;
  }
  const auto block = reinterpret_cast<std::uintptr_t>(touch ? touch() : nullptr);
  for (void* filler : fillers) std::free(filler);
  if (block % kPage != kJustPastAPage) {
    std::fprintf(stderr, "the block is at %#zx\n", static_cast<std::size_t>(block));
    std::_Exit(2);
  }
  std::exit(0);
}

TEST(LeakCheck, EndsCleanlyWhenAThreadLocalBlockOfALoadedLibraryStartsJustPastAPage) {
#ifndef __SANITIZE_ADDRESS__
  GTEST_SKIP() << "only a build with LeakSanitizer checks for leaks at exit";
#endif
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(EndWithABlockJustPastAPage(), testing::ExitedWithCode(0), "");
}

}  // namespace
}  // namespace orbly
