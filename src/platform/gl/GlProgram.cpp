// GlProgram.cpp: compiling and linking with the dialect's prefix.
#include "platform/gl/GlProgram.h"

#include <algorithm>
#include <string>

#include "engine/diagnostics/Errors.h"

namespace nibblewick::platform {
namespace {

// Builds a GL program from two shader bodies: each gets the dialect's prefix and is compiled, then
// both are linked. A stage or link that fails throws an engine::Error carrying GL's log, and the
// GL objects made until then are deleted on the way out. The destructor deletes the linked
// program, so the context must still be current at that point.
std::string Prefix(GlDialect dialect) {
  return dialect == GlDialect::Core33 ? "#version 330 core\n" : "#version 300 es\nprecision highp float;\n";
}

std::string InfoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  // GL's length counts the terminator and is 0 when there is no log; the minimum of 1 leaves one
  // zero byte, which the search below turns into an empty string.
  std::string log(static_cast<std::size_t>(std::max(length, 1)), '\0');
  isProgram ? glGetProgramInfoLog(object, length, nullptr, log.data())
            : glGetShaderInfoLog(object, length, nullptr, log.data());
  // The log ends at GL's terminator; the buffer may hold slack after it.
  if (const auto end = log.find('\0'); end != std::string::npos) log.resize(end);
  return log;
}

GLuint Compile(GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok != GL_TRUE) {
    const std::string log = InfoLog(shader, false);
    glDeleteShader(shader);
    throw engine::Error("shader does not compile: " + log);
  }
  return shader;
}

}  // namespace

GlProgram::GlProgram(GlDialect dialect, const char* vertexBody, const char* fragmentBody) {
  const GLuint vertex = Compile(GL_VERTEX_SHADER, Prefix(dialect) + vertexBody);
  GLuint fragment = 0;
  try {
    fragment = Compile(GL_FRAGMENT_SHADER, Prefix(dialect) + fragmentBody);
  } catch (...) {
    // The destructor does not run for a constructor that throws, so the vertex shader has to be
    // deleted here.
    glDeleteShader(vertex);
    throw;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vertex);
  glAttachShader(program_, fragment);
  glLinkProgram(program_);
  // While attached, the shaders are only flagged for deletion; GL frees them along with the
  // program.
  glDeleteShader(vertex);
  glDeleteShader(fragment);
  GLint ok = GL_FALSE;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    const std::string log = InfoLog(program_, true);
    glDeleteProgram(program_);
    throw engine::Error("shader program does not link: " + log);
  }
}

GlProgram::~GlProgram() { glDeleteProgram(program_); }

}  // namespace nibblewick::platform
