// A library with a thread-local block of its own, for a test to load at run time. The C library makes the
// block on each thread's first use, from an ordinary small allocation.

namespace {

thread_local char block[24];

}  // namespace

extern "C" __attribute__((visibility("default"))) char* TouchThreadLocalBlock() {
  block[0] = 1;
  return block;
}
