// GlStreamBuffer.h: a GL array buffer refilled every frame. Its storage is reallocated only when
// a frame needs more than it holds (then twice that), so that steady frames copy into the same
// memory instead of a software driver mapping and faulting in fresh pages each time. Needs its GL
// context from construction to destruction.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/gl/GlApi.h"

namespace nibblewick::platform {

class GlStreamBuffer {
 public:
  GlStreamBuffer();
  ~GlStreamBuffer();
  GlStreamBuffer(const GlStreamBuffer&) = delete;
  GlStreamBuffer& operator=(const GlStreamBuffer&) = delete;

  GLuint Id() const { return id_; }
  // Binds the buffer to GL_ARRAY_BUFFER and copies data to its start.
  template <class T>
  void Upload(const std::vector<T>& data) {
    UploadBytes(data.data(), data.size() * sizeof(T));
  }

 private:
  void UploadBytes(const void* data, std::size_t bytes);

  GLuint id_ = 0;
  std::size_t capacity_ = 0;  // bytes
};

}  // namespace nibblewick::platform
