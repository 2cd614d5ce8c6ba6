#pragma once
// The toolkit's "any object": what an event or a list row carries for its
// caller (a screen, a text, a menu, a record of the game).
#include <any>

namespace toolkit {

using Object = std::any;

// The object as a T when it holds one, else T's empty value (nullptr for
// pointers), so callers never have to catch a failed cast.
template <class T>
T ObjectAs(const Object& object) {
    if (const T* value = std::any_cast<T>(&object)) return *value;
    return T{};
}

}  // namespace toolkit
