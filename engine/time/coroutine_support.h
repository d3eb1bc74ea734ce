#pragma once
// The coroutine library under its standard names. A standard library that ships it
// only as <experimental/coroutine> (the libc++ of the web build) gets the names the
// engine uses brought into std; the compiler accepts those in either place.

#if __has_include(<coroutine>)
#include <coroutine>
#else
#include <experimental/coroutine>
namespace std {
using std::experimental::coroutine_handle;
using std::experimental::coroutine_traits;
using std::experimental::suspend_always;
using std::experimental::suspend_never;
}  // namespace std
#endif
