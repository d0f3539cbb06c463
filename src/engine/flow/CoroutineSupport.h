// CoroutineSupport.h: the coroutine library types under one name, `engine::coro`. Toolchains
// whose standard library predates <coroutine> (the WebAssembly one) still ship the same types in
// <experimental/coroutine>; their compiler finds the traits there.
#pragma once

#if __has_include(<coroutine>)
#include <coroutine>
namespace nibblewick::engine {
namespace coro = std;
}  // namespace nibblewick::engine
#else
#include <experimental/coroutine>
namespace nibblewick::engine {
namespace coro = std::experimental;
}  // namespace nibblewick::engine
#endif
