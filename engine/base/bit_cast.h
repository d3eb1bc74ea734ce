#pragma once
// engine::BitCast: a value's bytes read as another type of the same size, as
// std::bit_cast gives them; the page's standard library (libc++ 13) has no
// std::bit_cast, so there it is a copy of the bytes, which gives the same value.

#include <bit>
#include <cstring>
#include <type_traits>

namespace engine {

template <class To, class From>
requires(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> && std::is_trivially_copyable_v<From>) To
    BitCast(const From& from) {
#if defined(__cpp_lib_bit_cast)
  return std::bit_cast<To>(from);
#else
  To to;
  std::memcpy(&to, &from, sizeof to);
  return to;
#endif
}

}  // namespace engine
