// GlWorldRenderer.cpp: the world pass. Primitive keys: 0 box, 1 sphere, 2 cylinder, and from 3
// on capsules by the quantised height of their caps.
#include "platform/window/GlWorldRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <span>

#include "engine/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshShape.h"
#include "engine/scene/GameObject.h"
#include "platform/window/MeshGeometry.h"

namespace nibblewick::platform {
namespace {

using engine::MeshShape;
using engine::Vector3;

// Draws the main camera's view of the world in two passes, meshes first and particles over them.
// Each frame, visible shapes are sorted into batches by a key that stands for their geometry; the
// batches go into one instance buffer and each non-empty batch becomes one instanced draw. The
// geometry for a key is built on first use and kept until the renderer is destroyed. Particles
// become camera-facing quads that the meshes' depth can hide. Construction, drawing and
// destruction all need the GL context current.
constexpr const char* kMeshVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 aModel;
layout(location = 6) in mat3 aNormalMatrix;
layout(location = 9) in vec4 aColor;
uniform mat4 uViewProjection;
out vec3 vNormal;
out vec4 vColor;
void main() {
  vNormal = aNormalMatrix * aNormal;
  vColor = aColor;
  gl_Position = uViewProjection * aModel * vec4(aPosition, 1.0);
}
)";

// The normal is normalised again because scaling and interpolation change its length. Brightness
// is a constant plus a term for facing up plus the sun: a face looking straight down gets 0.38,
// one looking straight up about 0.98.
constexpr const char* kMeshFragment = R"(
in vec3 vNormal;
in vec4 vColor;
uniform vec3 uTowardsLight;
out vec4 fragColor;
void main() {
  vec3 n = normalize(vNormal);
  float diffuse = max(dot(n, uTowardsLight), 0.0);
  float sky = 0.5 + 0.5 * n.y;
  fragColor = vec4(vColor.rgb * (0.38 + 0.14 * sky + 0.55 * diffuse), vColor.a);
}
)";

// Spreads the quad along the camera's right and up vectors, so it faces the view however the
// camera turns. Corners lie at +-0.5, so the fourth component is the full width: size 0.2 reaches
// 0.1 to each side.
constexpr const char* kParticleVertex = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aCentreAndSize;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
out vec2 vCorner;
out vec4 vColor;
void main() {
  vCorner = aCorner;
  vColor = aColor;
  vec3 world = aCentreAndSize.xyz + (uCameraRight * aCorner.x + uCameraUp * aCorner.y) * aCentreAndSize.w;
  gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

// Cuts a soft disc out of the quad: full alpha up to 0.35 from the centre, fading to nothing at
// 0.5, the middle of an edge. The corners, about 0.71 away, are discarded.
constexpr const char* kParticleFragment = R"(
in vec2 vCorner;
in vec4 vColor;
out vec4 fragColor;
void main() {
  float edge = 1.0 - smoothstep(0.35, 0.5, length(vCorner));
  if (edge <= 0.0) discard;
  fragColor = vec4(vColor.rgb, vColor.a * edge);
}
)";

// The sun: from above, to the left and in front of the scene (the camera looks along +Z).
const Vector3 kTowardsLight = Vector3{-0.35f, 0.85f, -0.45f}.Normalized();

// Must stay above the fixed keys in KeyOf and GeometryFor, or a capsule would be drawn with
// another shape's mesh.
constexpr int kCapsuleKeyBase = 3;
// Rounding to 64ths lets capsules of similar proportions share a mesh and limits capsules to 32
// keys, 4 to 35.
constexpr float kCapSteps = 64;  // quantisation of a capsule's cap height

int LongestAxis(Vector3 s) {
  if (s.y >= s.x && s.y >= s.z) return 1;  // ties keep the upright default
  return s.x >= s.z ? 0 : 2;
}

float Component(Vector3 v, int axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }

// Only proportions matter here, as the instance matrix brings the size. Size (0.09, 0.09, 0.32)
// gives 0.045 / 0.32 = 0.1406, 9 steps, key 12; (0.11, 0.11, 0.4) gives 8.8 steps, which rounds to
// 9 and shares that mesh.
int CapsuleKey(Vector3 size) {
  const int axis = LongestAxis(size);
  const float length = Component(size, axis);
  const float cross = std::max(Component(size, (axis + 1) % 3), Component(size, (axis + 2) % 3));
  // The lower bound keeps a very thin rod at one step instead of a cap height of zero. A size
  // without a positive axis skips the division and takes the sphere's proportions.
  const float capHeight = length > 0 ? std::clamp(cross / 2 / length, 1 / kCapSteps, 0.5f) : 0.5f;
  return kCapsuleKeyBase + static_cast<int>(std::lround(capHeight * kCapSteps));
}

int KeyOf(const MeshShape& shape) {
  switch (shape.kind) {
    case MeshShape::Kind::Box: return 0;
    case MeshShape::Kind::Sphere: return 1;
    case MeshShape::Kind::Cylinder: return 2;
    case MeshShape::Kind::Capsule: return CapsuleKey(shape.size);
  }
  // Reached only by a value outside the enum, which is then drawn as a box.
  return 0;
}

// The inverse of KeyOf: key 12 becomes a cap height of 9 / 64. The two functions must change
// together.
MeshGeometry GeometryFor(int key) {
  if (key == 0) return MeshGeometry::Box();
  if (key == 1) return MeshGeometry::Sphere();
  if (key == 2) return MeshGeometry::Cylinder();
  return MeshGeometry::Capsule(static_cast<float>(key - kCapsuleKeyBase) / kCapSteps);
}

// Capsule meshes run along Y; this swaps Y with the shape's longest axis.
Matrix4 CapsuleAxisSwap(Vector3 size) {
  Matrix4 swap = Matrix4::Identity();
  const int axis = LongestAxis(size);
  if (axis == 1) return swap;
  // For a rod along Z this leaves x alone and exchanges y and z. An exchange of two axes is a
  // mirror image, so it also reverses the triangles' winding, which matters if face culling is
  // ever turned on.
  swap.At(1, 1) = 0;
  swap.At(axis, axis) = 0;
  swap.At(axis, 1) = 1;
  swap.At(1, axis) = 1;
  return swap;
}

// Records the attribute in the bound vertex array, reading from whatever buffer is bound to
// GL_ARRAY_BUFFER at this moment, so both must be bound first. A stride of 0 means tightly packed
// values.
void FloatAttribute(GLuint location, GLint count, GLsizei stride, std::size_t offset, bool perInstance) {
  glEnableVertexAttribArray(location);
  // GL takes the byte offset into the bound buffer in a pointer parameter.
  glVertexAttribPointer(location, count, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
  glVertexAttribDivisor(location, perInstance ? 1 : 0);
}

// Replaces the buffer's whole contents and leaves it bound to GL_ARRAY_BUFFER, which MeshFor
// relies on when it sets its attributes next.
template <class T>
void Upload(GLuint buffer, const std::vector<T>& data) {
  glBindBuffer(GL_ARRAY_BUFFER, buffer);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(T)), data.data(), GL_STREAM_DRAW);
}

void CopyColor(engine::Color c, float* out) {
  out[0] = c.r;
  out[1] = c.g;
  out[2] = c.b;
  out[3] = c.a;
}

}  // namespace

GlWorldRenderer::GlWorldRenderer(GlDialect dialect)
    : meshProgram_(dialect, kMeshVertex, kMeshFragment), particleProgram_(dialect, kParticleVertex, kParticleFragment) {
  glGenBuffers(1, &meshInstanceBuffer_);
  glGenVertexArrays(1, &particleVao_);
  glGenBuffers(1, &particleCorners_);
  glGenBuffers(1, &particleInstanceBuffer_);
  glBindVertexArray(particleVao_);
  // Two triangles forming a unit square around the origin, six vertices without an index buffer.
  const float corners[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
  glBindBuffer(GL_ARRAY_BUFFER, particleCorners_);
  glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
  FloatAttribute(0, 2, 0, 0, false);
  // The vertex array remembers the buffer's name, not its contents, so the per-frame uploads need
  // no new attribute setup.
  glBindBuffer(GL_ARRAY_BUFFER, particleInstanceBuffer_);
  FloatAttribute(1, 4, sizeof(ParticleInstance), offsetof(ParticleInstance, centreAndSize), true);
  FloatAttribute(2, 4, sizeof(ParticleInstance), offsetof(ParticleInstance, color), true);
  glBindVertexArray(0);
}

GlWorldRenderer::~GlWorldRenderer() {
  for (auto& [key, mesh] : meshes_) {
    glDeleteVertexArrays(1, &mesh.vao);
    glDeleteBuffers(1, &mesh.vertices);
    glDeleteBuffers(1, &mesh.indices);
  }
  glDeleteBuffers(1, &meshInstanceBuffer_);
  glDeleteVertexArrays(1, &particleVao_);
  glDeleteBuffers(1, &particleCorners_);
  glDeleteBuffers(1, &particleInstanceBuffer_);
}

// Sets only the per-vertex attributes 0 and 1; the per-instance ones change with each frame's
// batches and are left to DrawMeshes. Leaves no vertex array bound.
const GlWorldRenderer::Mesh& GlWorldRenderer::MeshFor(int key) {
  if (auto it = meshes_.find(key); it != meshes_.end()) return it->second;
  const MeshGeometry geometry = GeometryFor(key);
  Mesh mesh;
  mesh.indexCount = static_cast<GLsizei>(geometry.indices.size());
  glGenVertexArrays(1, &mesh.vao);
  glGenBuffers(1, &mesh.vertices);
  glGenBuffers(1, &mesh.indices);
  glBindVertexArray(mesh.vao);
  Upload(mesh.vertices, geometry.vertices);
  using Vertex = MeshGeometry::Vertex;
  FloatAttribute(0, 3, sizeof(Vertex), offsetof(Vertex, position), false);
  FloatAttribute(1, 3, sizeof(Vertex), offsetof(Vertex, normal), false);
  // The index buffer binding is part of the vertex array's state, so this must happen while
  // mesh.vao is bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.indices.size() * sizeof(std::uint16_t)),
               geometry.indices.data(), GL_STATIC_DRAW);
  glBindVertexArray(0);
  return meshes_.emplace(key, mesh).first->second;
}

void GlWorldRenderer::Draw(const engine::Engine& engine) {
  const engine::Camera* camera = engine::Camera::Main(engine);
  // Without a main camera nothing is drawn and no GL state is touched.
  if (camera == nullptr) return;
  const engine::Transform& eye = camera->transform();
  const Matrix4 viewProjection =
      Matrix4::Perspective(camera->FieldOfView(), camera->Aspect(), camera->NearClip(), camera->FarClip()) *
      Matrix4::View(eye.Position(), eye.Rotation());
  // Meshes come first so that their depth is in place when the particles are tested against it.
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  CollectMeshes(engine);
  DrawMeshes(viewProjection);
  DrawParticles(engine, *camera, viewProjection);
  glDisable(GL_DEPTH_TEST);
}

void GlWorldRenderer::CollectMeshes(const engine::Engine& engine) {
  // Emptied batches keep their keys and storage for later frames, so DrawMeshes has to expect
  // empty ones.
  for (auto& [key, batch] : batches_) batch.clear();
  engine.Renderables().meshShapes.ForEach([this](const MeshShape& shape) {
    if (shape.color.a > 0) Batch(shape);
  });
}

void GlWorldRenderer::Batch(const MeshShape& shape) {
  const engine::Transform& t = shape.transform();
  // The swap on the next line is multiplied on the right, so it turns the unit mesh first and the
  // size then applies along the shape's own axes.
  Matrix4 model = Matrix4::Pose(t.Position(), t.Rotation(), Vector3::Scale(t.LossyScale(), shape.size));
  if (shape.kind == MeshShape::Kind::Capsule) model = model * CapsuleAxisSwap(shape.size);
  MeshInstance instance{};
  std::copy(model.m.begin(), model.m.end(), instance.model);
  // Normals need their own matrix, since an uneven scale such as a flat floor's would tilt them
  // off the surface.
  const std::array<float, 9> normal = model.NormalMatrix();
  std::copy(normal.begin(), normal.end(), instance.normal);
  CopyColor(shape.color, instance.color);
  batches_[KeyOf(shape)].push_back(instance);
}

void GlWorldRenderer::DrawMeshes(const Matrix4& viewProjection) {
  meshStaging_.clear();
  for (const auto& [key, batch] : batches_) meshStaging_.insert(meshStaging_.end(), batch.begin(), batch.end());
  if (meshStaging_.empty()) return;
  Upload(meshInstanceBuffer_, meshStaging_);
  meshProgram_.Use();
  glUniformMatrix4fv(meshProgram_.Uniform("uViewProjection"), 1, GL_FALSE, viewProjection.m.data());
  glUniform3f(meshProgram_.Uniform("uTowardsLight"), kTowardsLight.x, kTowardsLight.y, kTowardsLight.z);
  // Counts the instances of the batches already drawn. This loop must visit batches_ in the same
  // order as the staging loop above, or shapes would get each other's instances.
  std::size_t first = 0;
  for (const auto& [key, batch] : batches_) {
    if (batch.empty()) continue;
    const Mesh& mesh = MeshFor(key);
    glBindVertexArray(mesh.vao);
    glBindBuffer(GL_ARRAY_BUFFER, meshInstanceBuffer_);
    // The draw call takes no starting instance, so the attributes are pointed at the batch
    // instead: after 5 boxes, the next batch starts 5 instances into the buffer.
    const std::size_t base = first * sizeof(MeshInstance);
    // A mat4 attribute fills four locations, here 2 to 5, one per column of 16 bytes; the mat3
    // below fills 6 to 8 with columns of 12 bytes.
    for (GLuint column = 0; column < 4; ++column) {
      FloatAttribute(2 + column, 4, sizeof(MeshInstance),
                     base + offsetof(MeshInstance, model) + std::size_t{column} * 16, true);
    }
    for (GLuint column = 0; column < 3; ++column) {
      FloatAttribute(6 + column, 3, sizeof(MeshInstance),
                     base + offsetof(MeshInstance, normal) + std::size_t{column} * 12, true);
    }
    FloatAttribute(9, 4, sizeof(MeshInstance), base + offsetof(MeshInstance, color), true);
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_SHORT, nullptr,
                            static_cast<GLsizei>(batch.size()));
    first += batch.size();
  }
  glBindVertexArray(0);
}

void GlWorldRenderer::DrawParticles(const engine::Engine& engine, const engine::Camera& camera,
                                    const Matrix4& viewProjection) {
  particleStaging_.clear();
  engine.Renderables().particleSystems.ForEach([this](const engine::ParticleSystem& system) {
    // Leaves only this system out; the others are still visited.
    if (system.ParticleCount() == 0) return;
    particleScratch_.resize(static_cast<std::size_t>(system.ParticleCount()));
    // Only the returned number of entries is read, so leftovers in the reused scratch storage are
    // not drawn.
    const int count = system.GetParticles(particleScratch_);
    for (const engine::Particle& p : std::span(particleScratch_).first(static_cast<std::size_t>(count))) {
      ParticleInstance instance{{p.position.x, p.position.y, p.position.z, p.size}, {}};
      CopyColor(p.color, instance.color);
      particleStaging_.push_back(instance);
    }
  });
  if (particleStaging_.empty()) return;
  Upload(particleInstanceBuffer_, particleStaging_);
  particleProgram_.Use();
  glUniformMatrix4fv(particleProgram_.Uniform("uViewProjection"), 1, GL_FALSE, viewProjection.m.data());
  const Vector3 right = camera.transform().Right(), up = camera.transform().Up();
  glUniform3f(particleProgram_.Uniform("uCameraRight"), right.x, right.y, right.z);
  glUniform3f(particleProgram_.Uniform("uCameraUp"), up.x, up.y, up.z);
  // Particles are still tested against depth but do not write it, so the faded rim of one cannot
  // cut a hole in another drawn later.
  glDepthMask(GL_FALSE);
  glBindVertexArray(particleVao_);
  glDrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(particleStaging_.size()));
  glBindVertexArray(0);
  // Depth writes must come back on, because glClear also obeys this mask and would leave the old
  // depth in place.
  glDepthMask(GL_TRUE);
}

}  // namespace nibblewick::platform
