#pragma once
// The platform layer: everything the game asks of the machine, in
// namespace platform. Include this header for all of it.
//
// Graphics (graphics.hpp): SetGraphicsDriver(OpenGL or Software), then
//   OpenWindow(width, height, depth, hertz, fullscreen). Opening again on
//   the same back end toggles full screen on the same window, so images stay
//   valid; the game's coordinates stay width x height whatever the screen
//   (a logical render size). GraphicsModes() lists display modes. Per frame:
//   Cls(), draw, Flip() (paced to the display, at most 60 frames a second
//   where the display does not pace it). OpenOffscreen() draws into memory
//   for runs without a display; ReadBackBuffer() reads what was drawn.
// Drawing state (draw_state.hpp): colour, clear colour, alpha, blend mode
//   (SOLIDBLEND, MASKBLEND, ALPHABLEND, LIGHTBLEND, SHADEBLEND), rotation in
//   degrees, scale, origin, handle, viewport (clip rectangle in absolute
//   pixels) and font; each has a setter and a getter, and GetDrawState() /
//   SetDrawState() move the whole state at once.
// Drawing (draw.hpp): DrawLine, DrawRect, DrawOval, DrawImage,
//   DrawImageRect, DrawSubImageRect (with mirroring); all turned, scaled
//   and tinted by the state. Consecutive draws of one texture go to the
//   renderer as one batch.
// Images (image.hpp, pixmap.hpp): LoadImage, LoadAnimImage (equal cells),
//   CreateImage, GrabImage, LockImage/UnlockImage, image handles; flags
//   MASKEDIMAGE (the mask colour set with SetMaskColor becomes transparent)
//   and FILTEREDIMAGE (smooth). Pixmaps hold exact ARGB pixels: LoadPixmap,
//   CreatePixmap, ReadPixel, WritePixel. PNG and JPEG, from files or
//   "incbin::" embedded files.
// Text (text.hpp, bitmap_font.hpp): LoadImageFont (TrueType at a pixel
//   size), DrawText, TextWidth, TextHeight with the state's font or the
//   default font; BitmapFont reads the layered ".fmf" bitmap fonts.
// Input (input.hpp, key_codes.hpp): PollSystem() every frame; keys by
//   Windows virtual-key code (KeyDown, KeyHit, GetChar, FlushKeys), mouse
//   (MouseX/Y/Z, MouseDown, MouseHit, FlushMouse), WindowCloseRequested,
//   joystick port 0 (JoyCount, JoyDown, JoyHit, JoyX/Y/Z/R/U, JoyHat).
// Audio (audio.hpp): SetAudioDriver("OpenAL" or kSoftwareMixerDriver),
//   LoadSound (Ogg Vorbis, SOUND_LOOP), AllocChannel, PlaySound, CueSound,
//   PauseChannel, ResumeChannel, StopChannel, SetChannelVolume,
//   SetChannelRate, ChannelPlaying.
// Files, streams, clock, random numbers and system services: files.hpp,
//   stream.hpp, clock.hpp, random.hpp, system.hpp, embedded_files.hpp,
//   text_encoding.hpp.

#include "platform/audio.hpp"
#include "platform/bitmap_font.hpp"
#include "platform/clock.hpp"
#include "platform/draw.hpp"
#include "platform/draw_state.hpp"
#include "platform/embedded_files.hpp"
#include "platform/files.hpp"
#include "platform/graphics.hpp"
#include "platform/image.hpp"
#include "platform/input.hpp"
#include "platform/key_codes.hpp"
#include "platform/pixmap.hpp"
#include "platform/random.hpp"
#include "platform/stream.hpp"
#include "platform/system.hpp"
#include "platform/text.hpp"
#include "platform/text_encoding.hpp"
