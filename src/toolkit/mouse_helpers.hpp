#pragma once
// Pointer and clip tests shared by the gadget kinds.
#include <vector>

namespace toolkit {

// 1 when the pointer is inside the rectangle, edges included.
int zim_MouseInRect(float x, float y, float w, float h);
// 1 when the pointer is closer to the centre than the radius (strictly).
int zim_MouseInCircle(int cx, int cy, int r);
// 1 when the square of side size at (x, y) overlaps the clip rectangle.
int zim_RectInViewport(int x, int y, int size);

// The element at a zero-based index, nullptr outside the list.
template <class T>
T* zim_ListItemAt(const std::vector<T*>& list, int index) {
    if (index < 0 || index >= int(list.size())) return nullptr;
    return list[index];
}

}  // namespace toolkit
