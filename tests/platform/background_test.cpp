/*
 * Checks that RunInBackground returns a future which delivers the work's value or rethrows its
 * exception, and that the work runs on another thread.
 */
#include <gmock/gmock.h>

#include <stdexcept>
#include <thread>
#include <vector>

#include "platform/base/background.h"

namespace orbly {
namespace {

TEST(BackgroundTest, HandsBackEachResultAndFailureOfWorkDoneBeside) {
  std::vector<std::future<int>> squares;
  for (int value = 0; value < 50; ++value)
    squares.push_back(RunInBackground([value] { return value * value; }));
  auto failure = RunInBackground([]() -> int { throw std::runtime_error("cannot read"); });
  auto worker = RunInBackground([] { return std::this_thread::get_id(); });

  // The fifty are started before the first get, so each value must reach its own future.
  for (int value = 0; value < 50; ++value) EXPECT_EQ(squares[value].get(), value * value);
  EXPECT_THROW(failure.get(), std::runtime_error);
  EXPECT_NE(worker.get(), std::this_thread::get_id());
}

}  // namespace
}  // namespace orbly
