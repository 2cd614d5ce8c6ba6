#pragma once
// Clipping that only ever narrows, and outline shapes.

namespace toolkit {

// The viewport becomes the intersection of (x, y, w, h) with the viewport in
// force. Callers push the drawing state first and pop it afterwards.
void SetViewportClipped(int x, int y, int w, int h);

void DrawRectOutline(float x, float y, float w, float h);
// A filled oval in the circle's square, or a 36-sided outline.
void DrawCircleShape(float x, float y, float radius, int fill);

}  // namespace toolkit
