// GlProgram.h: a linked GL shader program. Shader bodies carry no #version line: the dialect of
// the window's context decides the prefix, so one source serves OpenGL 3.3 core and OpenGL ES 3.0.
// Needs a current GL context for its whole life; owned by the render pass that uses it.
#pragma once

#include <cstdint>
#include <string>

#include "platform/gl/GlApi.h"

namespace nibblewick::platform {

enum class GlDialect : std::uint8_t { Core33 = 0, Es30 = 1 };

class GlProgram {
 public:
  // Throws engine::Error with the compiler's or linker's log when a stage does not build.
  GlProgram(GlDialect dialect, const char* vertexBody, const char* fragmentBody);
  ~GlProgram();
  GlProgram(const GlProgram&) = delete;
  GlProgram& operator=(const GlProgram&) = delete;

  void Use() const { glUseProgram(program_); }
  GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }

 private:
  GLuint program_ = 0;
};

}  // namespace nibblewick::platform
