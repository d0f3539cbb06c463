// StillLayer.cpp: the layer's framebuffer, the checks that it can stand in for the window's, and
// the copy.
//
// NOTE: Mesa keeps a window's rows top first and a framebuffer object's bottom first, so a copy
// of the same orientation between them turns the rows over, which its software rasteriser does
// with a shader pass per buffer and a wait for it: 6 ms for colour and depth at 1080x1920 on two
// threads, as much as drawing the room. The layer is drawn upside down instead, and the copy
// turns it back, which there is a block copy of the rows: 0.5 ms. Elsewhere a copy is a copy,
// turned over or not.
#include "platform/gl/StillLayer.h"

#include <fmt/format.h>

#include "engine/diagnostics/Log.h"

namespace nibblewick::platform {
namespace {

// Bits, or the component type, of the window framebuffer's depth or stencil buffer; 0 where it
// has none.
GLint WindowBuffer(GLenum attachment, GLenum query) {
  GLint type = GL_NONE;
  glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, attachment, GL_FRAMEBUFFER_ATTACHMENT_OBJECT_TYPE, &type);
  if (type == GL_NONE) return 0;
  GLint value = 0;
  glGetFramebufferAttachmentParameteriv(GL_FRAMEBUFFER, attachment, query, &value);
  return value;
}

// The renderbuffer format of the window's depth and stencil, the same bits of the same kind (a
// depth copy needs them equal); 0 for one neither dialect offers. The desktop's 32-bit depth has
// no GLES 3 format: there the layer's framebuffer is incomplete and the layer goes unused.
GLenum DepthFormatFor(GLint depthBits, GLint stencilBits, GLint componentType) {
  constexpr GLenum kDepth32 = 0x81A7;  // GL_DEPTH_COMPONENT32, a desktop format
  struct Match {
    GLint depthBits, stencilBits, componentType;
    GLenum format;
  };
  constexpr Match kMatches[] = {
      {24, 8, GL_UNSIGNED_NORMALIZED, GL_DEPTH24_STENCIL8},
      {24, 0, GL_UNSIGNED_NORMALIZED, GL_DEPTH_COMPONENT24},
      {16, 0, GL_UNSIGNED_NORMALIZED, GL_DEPTH_COMPONENT16},
      {32, 0, GL_UNSIGNED_NORMALIZED, kDepth32},
      {32, 0, GL_FLOAT, GL_DEPTH_COMPONENT32F},
      {32, 8, GL_FLOAT, GL_DEPTH32F_STENCIL8},
  };
  for (const Match& m : kMatches) {
    if (m.depthBits == depthBits && m.stencilBits == stencilBits && m.componentType == componentType) return m.format;
  }
  return 0;
}

// A desktop window's pixels lie blue first in memory (the X server's 24-bit colour); a colour
// texture given its data in that order is stored so, which lets a driver copy between the two
// as memory. GLES 3 takes RGBA data only.
GLenum ColourOrderFor(GlDialect dialect) {
  constexpr GLenum kBgra = 0x80E1;  // GL_BGRA, a desktop format
  return dialect == GlDialect::Core33 ? kBgra : GL_RGBA;
}

}  // namespace

StillLayer::StillLayer(GlDialect dialect) : colourOrder_(ColourOrderFor(dialect)) {
  GLint sampleBuffers = 0;
  glGetIntegerv(GL_SAMPLE_BUFFERS, &sampleBuffers);
  if (sampleBuffers != 0) {
    GiveUp("the window's framebuffer is multisampled");
    return;
  }
  const GLint depthBits = WindowBuffer(GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_DEPTH_SIZE);
  const GLint stencilBits = WindowBuffer(GL_STENCIL, GL_FRAMEBUFFER_ATTACHMENT_STENCIL_SIZE);
  const GLint componentType = WindowBuffer(GL_DEPTH, GL_FRAMEBUFFER_ATTACHMENT_COMPONENT_TYPE);
  depthFormat_ = DepthFormatFor(depthBits, stencilBits, componentType);
  if (depthFormat_ == 0) {
    GiveUp(fmt::format("no depth format matches the window's ({} depth bits of type 0x{:x}, {} stencil bits)",
                       depthBits, componentType, stencilBits));
    return;
  }
  // Carrying the stencil too (zeros: nothing uses it) lets a driver copy the combined buffer whole.
  copiedBuffers_ = GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | (stencilBits > 0 ? GL_STENCIL_BUFFER_BIT : 0);
}

StillLayer::~StillLayer() { Release(); }

Matrix4 StillLayer::UpsideDown() {
  Matrix4 flip = Matrix4::Identity();
  flip.At(1, 1) = -1;
  return flip;
}

void StillLayer::Release() {
  glDeleteFramebuffers(1, &framebuffer_);
  glDeleteTextures(1, &colour_);
  glDeleteRenderbuffers(1, &depth_);
  framebuffer_ = colour_ = depth_ = 0;
  width_ = height_ = 0;
  showing_ = false;
}

void StillLayer::GiveUp(const std::string& reason) {
  usable_ = false;
  Release();
  engine::Log::Info(fmt::format("still layer off: {}; the world is drawn whole every frame", reason));
}

bool StillLayer::BeginRedraw(int width, int height, int bottomRow, int rows, const float background[4]) {
  if (width != width_ || height != height_) {
    Release();
    glGenTextures(1, &colour_);
    glBindTexture(GL_TEXTURE_2D, colour_);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    // The unsized format lets the driver store the channels in the order the data comes in.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, colourOrder_, GL_UNSIGNED_BYTE, nullptr);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenRenderbuffers(1, &depth_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_);
    glRenderbufferStorage(GL_RENDERBUFFER, depthFormat_, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glGenFramebuffers(1, &framebuffer_);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colour_, 0);
    const GLenum depthAttachment =
        (copiedBuffers_ & GL_STENCIL_BUFFER_BIT) != 0 ? GL_DEPTH_STENCIL_ATTACHMENT : GL_DEPTH_ATTACHMENT;
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, depthAttachment, GL_RENDERBUFFER, depth_);
    width_ = width;
    height_ = height;
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
      glBindFramebuffer(GL_FRAMEBUFFER, 0);
      GiveUp(fmt::format("its {}x{} framebuffer is incomplete", width, height));
      return false;
    }
  } else {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  }
  // Whole: a scissored clear is a drawn rectangle in some drivers, a whole one a fill of memory.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(background[0], background[1], background[2], background[3]);
  glClear(copiedBuffers_);
  glEnable(GL_SCISSOR_TEST);
  glScissor(0, height_ - bottomRow - rows, width_, rows);
  return true;
}

void StillLayer::EndRedraw(const StillSignature& content, int bottomRow, int rows) {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glScissor(0, bottomRow, width_, rows);
  shown_ = content;
  showing_ = true;
}

bool StillLayer::CopyToScreen(int bottomRow, int rows) {
  // A scissored copy is no plain block copy either; the copy keeps to the rows anyway.
  glDisable(GL_SCISSOR_TEST);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer_);
  const int top = height_ - bottomRow;  // the layer's row above the screen's bottomRow
  glBlitFramebuffer(0, top, width_, top - rows, 0, bottomRow, width_, bottomRow + rows, copiedBuffers_, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glEnable(GL_SCISSOR_TEST);
  if (checked_) return true;
  checked_ = true;
  // An error left by an earlier call turns the layer off too: harmless, it only costs speed.
  if (const GLenum error = glGetError(); error != GL_NO_ERROR) {
    GiveUp(fmt::format("copying it to the window raised GL error 0x{:x}", error));
    return false;
  }
  return true;
}

}  // namespace nibblewick::platform
