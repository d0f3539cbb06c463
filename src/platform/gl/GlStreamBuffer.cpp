// GlStreamBuffer.cpp: growth and refill.
#include "platform/gl/GlStreamBuffer.h"

#include <algorithm>

namespace nibblewick::platform {

// Each upload overwrites the buffer from its start, after growing the storage when the data does
// not fit.
GlStreamBuffer::GlStreamBuffer() { glGenBuffers(1, &id_); }

GlStreamBuffer::~GlStreamBuffer() { glDeleteBuffers(1, &id_); }

void GlStreamBuffer::UploadBytes(const void* data, std::size_t bytes) {
  glBindBuffer(GL_ARRAY_BUFFER, id_);
  if (bytes > capacity_) {
    // At least doubling keeps reallocations rare: from 100 bytes, a need of 150 gives 200, one of
    // 500 gives 500.
    capacity_ = std::max(bytes, capacity_ * 2);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
  }
  if (bytes > 0) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
}

}  // namespace nibblewick::platform
