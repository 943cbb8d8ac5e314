// The bits of a value read as another type of the same size, in a constant expression
// too. The compiler's own builtin, since not every standard library the program is
// built with has std::bit_cast (the WebAssembly build's does not).
#pragma once

#include <type_traits>

template <class To, class From>
    requires(sizeof(To) == sizeof(From) && std::is_trivially_copyable_v<To> &&
             std::is_trivially_copyable_v<From>)
constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}
