#pragma once

namespace toolkit {

// 1 with the meeting point in (x, y) when the segment (x1, y1)-(x2, y2)
// meets (x3, y3)-(x4, y4), touching end points included; 0 otherwise. A
// vertical second segment and parallel segments give 0.
int LinesIntersect(float& x, float& y, float x1, float y1, float x2, float y2, float x3, float y3, float x4,
                   float y4);

}  // namespace toolkit
