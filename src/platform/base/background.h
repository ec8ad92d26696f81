#pragma once

#include <functional>
#include <future>
#include <memory>
#include <type_traits>

namespace orbly {

/// Runs `work` on one of a few threads beside the game's own, in the order given, and hands back its
/// result. For work that touches neither the GL context nor the scene, such as reading pictures and modelling
/// meshes. A result that nobody waits for is still made, and dropped.
template <class Work>
std::future<std::invoke_result_t<Work>> RunInBackground(Work work);

namespace detail {
void Enqueue(std::function<void()> task);
}  // namespace detail

template <class Work>
std::future<std::invoke_result_t<Work>> RunInBackground(Work work) {
  auto task = std::make_shared<std::packaged_task<std::invoke_result_t<Work>()>>(std::move(work));
  std::future<std::invoke_result_t<Work>> result = task->get_future();
  detail::Enqueue([task] { (*task)(); });
  return result;
}

}  // namespace orbly
