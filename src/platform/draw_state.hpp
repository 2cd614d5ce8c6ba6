#pragma once
// The drawing state machine: every draw call is coloured, blended, turned,
// scaled and clipped by what is set here. Each value can be read back, so
// callers can save the whole state and restore it later.
#include <memory>

namespace platform {

class ImageFont;

// Blend modes.
enum BlendMode {
    SOLIDBLEND = 1,  // pixels replace what is there; alpha is ignored
    MASKBLEND = 2,   // transparent pixels are skipped
    ALPHABLEND = 3,  // mixed by alpha
    LIGHTBLEND = 4,  // added to what is there (light)
    SHADEBLEND = 5,  // multiplied with what is there (shade)
};

struct DrawState {
    int red = 255, green = 255, blue = 255;
    int cls_red = 0, cls_green = 0, cls_blue = 0;
    float alpha = 1.0f;
    int blend = ALPHABLEND;
    float rotation = 0.0f;  // degrees, clockwise on screen
    float scale_x = 1.0f, scale_y = 1.0f;
    float origin_x = 0.0f, origin_y = 0.0f;  // added to every drawing position
    float handle_x = 0.0f, handle_y = 0.0f;  // pivot of lines, rectangles, ovals and text
    // Clip rectangle in absolute screen pixels; a zero width or height
    // clips everything away.
    int viewport_x = 0, viewport_y = 0, viewport_width = 0, viewport_height = 0;
    std::shared_ptr<ImageFont> font;  // nullptr: the default font
};

void SetColor(int red, int green, int blue);
void GetColor(int& red, int& green, int& blue);
void SetClsColor(int red, int green, int blue);
void GetClsColor(int& red, int& green, int& blue);
void SetAlpha(float alpha);
float GetAlpha();
void SetBlend(int blend);
int GetBlend();
void SetRotation(float degrees);
float GetRotation();
void SetScale(float x, float y);
void GetScale(float& x, float& y);
void SetOrigin(float x, float y);
void GetOrigin(float& x, float& y);
void SetHandle(float x, float y);
void GetHandle(float& x, float& y);
void SetViewport(int x, int y, int width, int height);
void GetViewport(int& x, int& y, int& width, int& height);
void SetImageFont(std::shared_ptr<ImageFont> font);
std::shared_ptr<ImageFont> GetImageFont();

// The whole state at once.
DrawState GetDrawState();
void SetDrawState(const DrawState& state);

// Back to the state a freshly opened window starts with (viewport: the
// whole screen).
void ResetDrawState();

}  // namespace platform
