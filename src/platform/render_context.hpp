#pragma once
// Internal to the platform: the renderer shared by the drawing files, and
// the batch that gathers consecutive draws of one texture into one call.
#include <SDL.h>

namespace platform::detail {

SDL_Renderer* Renderer();
// Changes whenever a new renderer replaces the old one; textures made for
// an older generation must be made again.
unsigned RendererGeneration();

// Appends triangles; a change of texture or blend mode sends what was
// gathered before. A null texture draws plain colour.
void BatchTriangles(SDL_Texture* texture, SDL_BlendMode mode, const SDL_Vertex* vertices, int vertex_count,
                    const int* indices, int index_count);
// Four corners in order round the quad.
void BatchQuad(SDL_Texture* texture, SDL_BlendMode mode, const SDL_Vertex* corners);
// Sends everything gathered so far. Called before anything that reads or
// changes the renderer outside the batch.
void FlushBatch();

// Applies the state's viewport to the renderer.
void ApplyViewport();
// True when the viewport has no area, so nothing may be drawn.
bool ViewportEmpty();

}  // namespace platform::detail
