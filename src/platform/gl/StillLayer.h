// StillLayer.h: the picture of the world's still scenery (MeshShape::still), colour and depth,
// kept in an offscreen framebuffer of the screen's size. While the scenery and the camera stay as
// they were, a frame copies the band's rows of it to the screen instead of filling the room again;
// the moving shapes are then drawn over it, depth-tested against the room's own depth. Owned by
// GlWorldRenderer; needs its GL context from construction to destruction, with the window's
// framebuffer bound at construction.
#pragma once

#include <string>

#include "platform/gl/GlApi.h"
#include "platform/gl/GlProgram.h"
#include "platform/gl/Matrix4.h"
#include "platform/gl/StillSignature.h"

namespace nibblewick::platform {

class StillLayer {
 public:
  // Looks at the window's framebuffer: copying depth needs the same depth and stencil format on
  // both sides, and no multisampling on the window's.
  explicit StillLayer(GlDialect dialect);
  ~StillLayer();
  StillLayer(const StillLayer&) = delete;
  StillLayer& operator=(const StillLayer&) = delete;

  // False where the layer cannot stand in for drawing the scenery, for good: the world is then
  // drawn whole every frame. The reason is logged once, when it is found.
  bool Usable() const { return usable_; }
  // Whether the layer already shows what `content` signs.
  bool Shows(const StillSignature& content) const { return showing_ && shown_ == content; }

  // The layer holds its rows top first, as a window's buffer lies in a software rasteriser's
  // memory, so that the copy is a plain block copy instead of a pass that turns every row over.
  // Drawing into it takes this in front of the view-projection, and triangles that face the
  // camera then turn counter-clockwise on the screen.
  static Matrix4 UpsideDown();

  // Binds the layer (made or remade at width by height pixels) for drawing, clears it to
  // `background` and sets the scissor to the rows that show the screen's bottomRow .. bottomRow
  // + rows. False, with the layer no longer usable, where its framebuffer cannot be made complete.
  bool BeginRedraw(int width, int height, int bottomRow, int rows, const float background[4]);
  // Binds the window's framebuffer again and sets the scissor back to the screen's rows; the
  // layer now shows `content`.
  void EndRedraw(const StillSignature& content, int bottomRow, int rows);
  // Copies the screen's rows bottomRow .. bottomRow + rows (from the bottom) of colour and depth
  // to the window's framebuffer; the scissor test is left on. False, with the layer no longer
  // usable, where the first copy raises a GL error.
  bool CopyToScreen(int bottomRow, int rows);

 private:
  void GiveUp(const std::string& reason);
  void Release();

  GLenum colourOrder_;  // the order of the colour texture's channels in memory, as the window's
  bool usable_ = true;
  bool checked_ = false;                             // whether a copy has run and been checked for a GL error
  GLenum depthFormat_ = 0;                           // the window's depth (and stencil) format, for the layer's own
  GLbitfield copiedBuffers_ = 0;                     // what CopyToScreen carries: colour, depth and any stencil
  GLuint framebuffer_ = 0, colour_ = 0, depth_ = 0;  // GL names; 0 until the first redraw
  int width_ = 0, height_ = 0;                       // of the layer's buffers, pixels
  StillSignature shown_;                             // what the layer shows, when showing_
  bool showing_ = false;
};

}  // namespace nibblewick::platform
