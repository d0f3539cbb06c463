// GlWorldRenderer.cpp: the world pass. Primitive keys: 0 box, 1 sphere, 2 cylinder, from 3 on
// capsules by the quantised height of their caps, then the slab (a box drawn without its rims); a
// mesh key is a primitive key and a detail level, chosen by how many pixels the shape covers.
#include "platform/gl/GlWorldRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <span>
#include <string>

#include "engine/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshShape.h"
#include "engine/scene/GameObject.h"
#include "platform/gl/ContactShadow.h"
#include "platform/gl/InsectLegs.h"
#include "platform/gl/MeshDetail.h"
#include "platform/gl/MeshGeometry.h"
#include "platform/gl/MeshOutline.h"
#include "platform/gl/RepeatRemoval.h"
#include "platform/gl/SurfacePattern.h"

namespace nibblewick::platform {
namespace {

using engine::MeshShape;
using engine::Vector3;

// The light on a surface of a colour facing a way: a sun and a sky above.
constexpr const char* kLighting = R"(
uniform vec3 uTowardsLight;
vec4 Lit(vec4 color, vec3 normal) {
  vec3 n = normalize(normal);
  float diffuse = max(dot(n, uTowardsLight), 0.0);
  float sky = 0.5 + 0.5 * n.y;
  return vec4(color.rgb * (0.38 + 0.14 * sky + 0.55 * diffuse), color.a);
}
)";

// The instance attributes every mesh program reads. The vertex stages apply the model matrix to
// the point before the camera's, two matrix-vector products instead of a matrix-matrix one per
// vertex: a software rasteriser shades each instance's vertices on the CPU.
constexpr const char* kMeshInputs = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in mat4 aModel;
layout(location = 6) in mat3 aNormalMatrix;
layout(location = 9) in vec4 aColor;
layout(location = 10) in vec2 aFinish;
uniform mat4 uViewProjection;

// The instance's colour as the vertex finishes it (MeshGeometry::Vertex's shade and glaze).
vec4 Finished(vec4 color) {
  return vec4(mix(color.rgb * aFinish.x, vec3(1.0, 0.96, 0.9), aFinish.y), color.a);
}
)";

// Round shapes are lit per pixel from the interpolated normal. Their colour is one per instance,
// so it is not interpolated ("flat"): that spares a software rasteriser four attributes' set-up
// per triangle and their interpolation per pixel.
constexpr const char* kRoundVertex = R"(
out vec3 vNormal;
flat out vec4 vColor;
void main() {
  vNormal = aNormalMatrix * aNormal;
  vColor = Finished(aColor);
  gl_Position = uViewProjection * (aModel * vec4(aPosition, 1.0));
}
)";

constexpr const char* kRoundFragment = R"(
in vec3 vNormal;
flat in vec4 vColor;
out vec4 fragColor;
void main() {
  fragColor = Lit(vColor, vNormal);
}
)";

// A box's faces are flat, one normal to each, so lighting each face once at its vertex gives
// the very colour lighting each pixel would; the pixels then only take it. The floors and walls
// that fill most of the screen are boxes.
constexpr const char* kFlatVertex = R"(
flat out vec4 vColor;
void main() {
  vColor = Lit(Finished(aColor), aNormalMatrix * aNormal);
  gl_Position = uViewProjection * (aModel * vec4(aPosition, 1.0));
}
)";

constexpr const char* kFlatFragment = R"(
flat in vec4 vColor;
out vec4 fragColor;
void main() {
  fragColor = vColor;
}
)";

// The mesh programs' vertex stage with the disc's darkness (its vertices' shade, see
// ContactShadow.h) passed on instead of lighting: the falloff costs a pixel one interpolation.
constexpr const char* kShadowVertex = R"(
out float vDarkness;
flat out vec4 vColor;
void main() {
  vDarkness = aFinish.x;
  vColor = aColor;
  gl_Position = uViewProjection * (aModel * vec4(aPosition, 1.0));
}
)";

constexpr const char* kShadowFragment = R"(
in float vDarkness;
flat in vec4 vColor;
out vec4 fragColor;
void main() {
  fragColor = vec4(vColor.rgb, vColor.a * vDarkness);
}
)";

// Outline edges as smooth lines: lit like the face along them, and drawn a hair nearer than that
// face's own depth so that the depth test keeps the half of the line over the face.
constexpr const char* kOutlineVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
flat out vec4 vColor;
void main() {
  vColor = Lit(aColor, aNormal);
  gl_Position = uViewProjection * vec4(aPosition, 1.0);
  gl_Position.z -= 1e-4 * gl_Position.w;
}
)";

constexpr const char* kParticleVertex = R"(
layout(location = 0) in vec2 aCorner;
layout(location = 1) in vec4 aCentreAndSize;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
uniform vec3 uCameraRight;
uniform vec3 uCameraUp;
out vec2 vCorner;
flat out vec4 vColor;
void main() {
  vCorner = aCorner;
  vColor = aColor;
  vec3 world = aCentreAndSize.xyz + (uCameraRight * aCorner.x + uCameraUp * aCorner.y) * aCentreAndSize.w;
  gl_Position = uViewProjection * vec4(world, 1.0);
}
)";

constexpr const char* kParticleFragment = R"(
in vec2 vCorner;
flat in vec4 vColor;
out vec4 fragColor;
void main() {
  float edge = 1.0 - smoothstep(0.35, 0.5, length(vCorner));
  if (edge <= 0.0) discard;
  fragColor = vec4(vColor.rgb, vColor.a * edge);
}
)";

// The sun: from above, to the left and in front of the scene (the camera looks along +Z).
const Vector3 kTowardsLight = Vector3{-0.35f, 0.85f, -0.45f}.Normalized();

constexpr int kBoxKey = 0;
constexpr int kCapsuleKeyBase = 3;
constexpr float kCapSteps = 64;  // quantisation of a capsule's cap height
constexpr int kLegsKey = kCapsuleKeyBase + static_cast<int>(kCapSteps) / 2 + 2;  // after the slab's

constexpr int kDetailLevels = static_cast<int>(kMeshDetails.size());
// Shapes drawn at a finer detail than coarse (fine, medium and moderate: 32 px wide and more) get
// smooth outlines where there is no multisampling; below that size the stair steps are a pixel or two.
constexpr int kFinestUnoutlinedDetail = 2;

int LongestAxis(Vector3 s) {
  if (s.y >= s.x && s.y >= s.z) return 1;  // ties keep the upright default
  return s.x >= s.z ? 0 : 2;
}

float Component(Vector3 v, int axis) { return axis == 0 ? v.x : (axis == 1 ? v.y : v.z); }

int CapsuleKey(Vector3 size) {
  const int axis = LongestAxis(size);
  const float length = Component(size, axis);
  const float cross = std::max(Component(size, (axis + 1) % 3), Component(size, (axis + 2) % 3));
  const float capHeight = length > 0 ? std::clamp(cross / 2 / length, 1 / kCapSteps, 0.5f) : 0.5f;
  return kCapsuleKeyBase + static_cast<int>(std::lround(capHeight * kCapSteps));
}

// The shape's full extents along its own axes, in world units.
Vector3 ExtentsOf(const MeshShape& shape, Vector3 lossyScale) {
  const Vector3 e = Vector3::Scale(lossyScale, shape.size);
  return {std::abs(e.x), std::abs(e.y), std::abs(e.z)};
}

// The width of the shape's round cross-section (of its extents `a`), which the detail level's
// segments go around, in world units: a long thin capsule needs the cut of its thickness, not of its length.
float RoundWidth(const MeshShape& shape, Vector3 a) {
  switch (shape.kind) {
    case MeshShape::Kind::Cylinder: return std::max(a.x, a.z);
    case MeshShape::Kind::Capsule: {
      const int axis = LongestAxis(a);
      return std::max(Component(a, (axis + 1) % 3), Component(a, (axis + 2) % 3));
    }
    default: return std::max({a.x, a.y, a.z});
  }
}

int KeyOf(const MeshShape& shape) {
  switch (shape.kind) {
    case MeshShape::Kind::Box: return kBoxKey;
    case MeshShape::Kind::Sphere: return 1;
    case MeshShape::Kind::Cylinder: return 2;
    case MeshShape::Kind::Capsule: return CapsuleKey(shape.size);
    case MeshShape::Kind::SoftShadow: return 0;  // drawn by its own pass, see Batch
    case MeshShape::Kind::Legs: return kLegsKey;
  }
  return 0;
}

constexpr int kSlabKey = kCapsuleKeyBase + static_cast<int>(kCapSteps) / 2 + 1;
constexpr int kShadowMeshKey = -1;
constexpr int kMeshKeys = (kLegsKey + 1) * kDetailLevels;

// Boxes, slabs and legs: lit per face.
bool IsFlat(int meshKey) {
  const int key = meshKey / kDetailLevels;
  return key == kBoxKey || key == kSlabKey || key == kLegsKey;
}

// Where a transform stands in the world, by one walk up its parents: the same sums as the
// transform's own Position, Rotation and LossyScale, which walk them once each, and this runs
// for every shape of every frame.
struct WorldPose {
  Vector3 position;
  engine::Quaternion rotation;
  Vector3 scale;
};

WorldPose WorldPoseOf(const engine::Transform& t) {
  WorldPose pose{t.LocalPosition(), t.LocalRotation(), t.LocalScale()};
  for (const engine::Transform* p = t.Parent(); p != nullptr; p = p->Parent()) {
    pose.position = p->LocalPosition() + p->LocalRotation() * Vector3::Scale(p->LocalScale(), pose.position);
    pose.rotation = p->LocalRotation() * pose.rotation;
    pose.scale = Vector3::Scale(p->LocalScale(), pose.scale);
  }
  return pose;
}

// Flat meshes are the same at every detail level (see GeometryFor): they are uploaded once, under
// the finest level's key, and the translucent shapes among them share draws across levels.
int DrawnMeshKey(int meshKey) { return meshKey >= 0 && IsFlat(meshKey) ? meshKey - meshKey % kDetailLevels : meshKey; }

MeshGeometry GeometryFor(int meshKey) {
  if (meshKey == kShadowMeshKey) return SoftDisc();
  const int key = meshKey / kDetailLevels;
  if (key == kLegsKey) return InsectLegs();  // thin strips: no round cut to refine
  const MeshGeometry::Detail detail = kMeshDetails[static_cast<std::size_t>(meshKey % kDetailLevels)];
  // One box and one slab at every detail level: flat faces need no finer cut.
  if (key == kBoxKey) return MeshGeometry::Box();
  if (key == kSlabKey) return MeshGeometry::Slab();
  if (key == 1) return MeshGeometry::Sphere(detail);
  if (key == 2) return MeshGeometry::Cylinder(detail);
  return MeshGeometry::Capsule(static_cast<float>(key - kCapsuleKeyBase) / kCapSteps, detail);
}

// Capsule and slab meshes run along Y; this turns Y onto the shape's axis. A quarter turn rather
// than a mirror (the mesh looks the same either way), so that the triangles keep their winding
// for back-face culling.
Matrix4 TurnYOnto(int axis) {
  Matrix4 turn = Matrix4::Identity();
  if (axis == 1) return turn;
  turn.At(1, 1) = 0;
  turn.At(axis, axis) = 0;
  turn.At(axis, 1) = 1;
  turn.At(1, axis) = -1;
  return turn;
}

std::string Joined(const char* first, const std::string& second) { return first + second; }

// Smooth lines exist in the desktop profile only; a multisampled context has smooth edges already.
bool SmoothsOutlines(GlDialect dialect) {
  GLint sampleBuffers = 0;
  glGetIntegerv(GL_SAMPLE_BUFFERS, &sampleBuffers);
  return dialect == GlDialect::Core33 && sampleBuffers == 0;
}

void FloatAttribute(GLuint location, GLint count, GLsizei stride, std::size_t offset, bool perInstance) {
  glEnableVertexAttribArray(location);
  // GL takes the byte offset into the bound buffer in a pointer parameter.
  glVertexAttribPointer(location, count, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
  glVertexAttribDivisor(location, perInstance ? 1 : 0);
}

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
    : roundProgram_(dialect, Joined(kMeshInputs, kRoundVertex).c_str(), Joined(kLighting, kRoundFragment).c_str()),
      flatProgram_(dialect, Joined(kMeshInputs, Joined(kLighting, kFlatVertex)).c_str(), kFlatFragment),
      shadowProgram_(dialect, Joined(kMeshInputs, kShadowVertex).c_str(), kShadowFragment),
      outlineProgram_(dialect, Joined(kLighting, kOutlineVertex).c_str(), kFlatFragment),
      particleProgram_(dialect, kParticleVertex, kParticleFragment),
      smoothOutlines_(SmoothsOutlines(dialect)),
      stillLayer_(dialect) {
  for (int key = 0; key < kMeshKeys; ++key) {
    if (!IsFlat(key)) drawOrder_.push_back(key);
  }
  // Legs (under creatures) and slabs (wings, cloths) lie on or in front of the boxes.
  for (const int flat : {kLegsKey, kSlabKey, kBoxKey}) {
    for (int key = 0; key < kDetailLevels; ++key) drawOrder_.push_back(flat * kDetailLevels + key);
  }
  glGenVertexArrays(1, &outlineVao_);
  glBindVertexArray(outlineVao_);
  glBindBuffer(GL_ARRAY_BUFFER, outlineBuffer_.Id());
  FloatAttribute(0, 3, sizeof(OutlineVertex), offsetof(OutlineVertex, position), false);
  FloatAttribute(1, 3, sizeof(OutlineVertex), offsetof(OutlineVertex, normal), false);
  FloatAttribute(2, 4, sizeof(OutlineVertex), offsetof(OutlineVertex, color), false);
  glGenVertexArrays(1, &particleVao_);
  glGenBuffers(1, &particleCorners_);
  glBindVertexArray(particleVao_);
  const float corners[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.5f, 0.5f, -0.5f, -0.5f, 0.5f, 0.5f, -0.5f, 0.5f};
  glBindBuffer(GL_ARRAY_BUFFER, particleCorners_);
  glBufferData(GL_ARRAY_BUFFER, sizeof(corners), corners, GL_STATIC_DRAW);
  FloatAttribute(0, 2, 0, 0, false);
  glBindBuffer(GL_ARRAY_BUFFER, particleInstanceBuffer_.Id());
  FloatAttribute(1, 4, sizeof(ParticleInstance), offsetof(ParticleInstance, centreAndSize), true);
  FloatAttribute(2, 4, sizeof(ParticleInstance), offsetof(ParticleInstance, color), true);
  glBindVertexArray(0);
}

GlWorldRenderer::~GlWorldRenderer() {
  const auto remove = [](const Mesh& mesh) {
    glDeleteVertexArrays(1, &mesh.vao);
    glDeleteBuffers(1, &mesh.vertices);
    glDeleteBuffers(1, &mesh.indices);
  };
  for (const auto& [key, mesh] : meshes_) remove(mesh);
  for (const auto& [key, surfaced] : surfaced_) remove(surfaced.mesh);
  glDeleteVertexArrays(1, &outlineVao_);
  glDeleteVertexArrays(1, &particleVao_);
  glDeleteBuffers(1, &particleCorners_);
}

const GlWorldRenderer::Mesh& GlWorldRenderer::MeshFor(int meshKey) {
  const int key = DrawnMeshKey(meshKey);
  if (auto it = meshes_.find(key); it != meshes_.end()) return it->second;
  return meshes_.emplace(key, Uploaded(GeometryFor(key))).first->second;
}

GlWorldRenderer::Mesh GlWorldRenderer::Uploaded(const MeshGeometry& geometry) {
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
  static_assert(offsetof(Vertex, glaze) == offsetof(Vertex, shade) + sizeof(float), "aFinish reads both");
  FloatAttribute(10, 2, sizeof(Vertex), offsetof(Vertex, shade), false);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, mesh.indices);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry.indices.size() * sizeof(std::uint16_t)),
               geometry.indices.data(), GL_STATIC_DRAW);
  glBindVertexArray(0);
  return mesh;
}

int GlWorldRenderer::Draw(const engine::Engine& engine, Band band) {
  stillUse_ = StillUse::Drawn;
  const engine::Camera* camera = engine::Camera::Main(engine);
  if (camera == nullptr) {
    ClearScreen();
    return 0;
  }
  const engine::Transform& eye = camera->transform();
  eye_ = {eye.Position(), eye.Forward(),
          static_cast<float>(engine.GetScreen().height) / 2 / std::tan(camera->FieldOfView() * engine::kDegToRad / 2)};
  const Matrix4 viewProjection = Matrix4::Perspective(camera->FieldOfView(), camera->Aspect(), camera->NearClip(),
                                                      camera->FarClip(), camera->LensShift()) *
                                 Matrix4::View(eye.Position(), eye.Rotation());
  glEnable(GL_DEPTH_TEST);
  glDepthMask(GL_TRUE);
  const auto height = static_cast<float>(std::max(band.height, 1));
  const auto rowNdc = [height](int row) { return -1 + 2 * static_cast<float>(row) / height; };
  // Two pixels more on every side: an outline's smoothing reaches past its shape's edge.
  const float margin = 4 / static_cast<float>(std::max(std::min(band.width, band.height), 1));
  const ViewVolume shown(viewProjection, rowNdc(band.bottomRow), rowNdc(band.bottomRow + band.rows), margin);
  int draws = 0;
  // NOTE: copied from the layer, the band needs no clear under it, and the rows outside it are
  // left as they are: the UI covers them edge to edge with opaque panels (that is what makes
  // them outside), and nothing reads their depth. Clearing the whole screen took about 1.2 ms of
  // a 1080x1920 frame on two software rasteriser threads.
  // Drawn whole, the still shapes come first too, so that both ways give one picture: what is
  // drawn after them (shadows, translucent shapes) lies over their outlines.
  if (!stillLayer_.Usable() || !FillFromStillLayer(engine, shown, viewProjection, band, draws)) {
    ClearScreen();
    CollectMeshes(engine, shown, Pick::Still);
    draws += DrawCollected(viewProjection, GL_CW);
  }
  CollectMeshes(engine, shown, Pick::Moving);
  draws += DrawCollected(viewProjection, GL_CW);
  draws += DrawParticles(engine, *camera, viewProjection);
  glDisable(GL_DEPTH_TEST);
  return draws;
}

void GlWorldRenderer::CollectMeshes(const engine::Engine& engine, const ViewVolume& shown, Pick pick) {
  batches_.resize(kMeshKeys);
  for (std::vector<MeshInstance>& batch : batches_) batch.clear();
  shadows_.clear();
  translucent_.clear();
  for (auto& [key, surfaced] : surfaced_) surfaced.instances.clear();
  outlinedSurfaced_.clear();
  // By index, for the hints: shapes are out of cache as the update walks' components are.
  const engine::ComponentList<MeshShape>& shapes = engine.Renderables().meshShapes;
  for (std::size_t i = 0, count = shapes.Size(); i < count; ++i) {
    shapes.PrefetchAhead(i);
    const MeshShape* shape = shapes.At(i);
    if (shape == nullptr || shape->color.a <= 0) continue;
    // Translucent scenery blends over what is behind it, moving shapes included: it cannot be
    // drawn before them.
    const bool inLayer = shape->still && shape->color.a >= 1 && shape->kind != MeshShape::Kind::SoftShadow;
    if (inLayer != (pick == Pick::Still)) continue;
    if (const engine::ShadowGround* ground = shape->dropOnto.Get()) {
      BatchDropped(*shape, *ground, shown);
    } else {
      Batch(*shape, shown);
    }
  }
}

// The whole screen though the world shows in the band only: a scissored clear is a drawn
// rectangle in some drivers (a software rasteriser's among them), a whole one a fill of memory.
void GlWorldRenderer::ClearScreen() {
  glDisable(GL_SCISSOR_TEST);
  glClearColor(kBackground[0], kBackground[1], kBackground[2], kBackground[3]);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glEnable(GL_SCISSOR_TEST);
}

// --- The still layer (see StillLayer.h) ---

// The layer holds the still shapes' opaque pixels, their depth and their outlines.
bool GlWorldRenderer::FillFromStillLayer(const engine::Engine& engine, const ViewVolume& shown,
                                         const Matrix4& viewProjection, Band band, int& draws) {
  CollectMeshes(engine, shown, Pick::Still);
  // With no still scenery in view, clearing the screen is cheaper than copying an empty layer.
  if (!SignCollected(viewProjection, band)) return false;
  const bool redraw = !stillLayer_.Shows(stillContent_);
  if (redraw) {
    if (!stillLayer_.BeginRedraw(band.width, band.height, band.bottomRow, band.rows, kBackground.data())) return false;
    draws += DrawCollected(StillLayer::UpsideDown() * viewProjection, GL_CCW);
    stillLayer_.EndRedraw(stillContent_, band.bottomRow, band.rows);
  }
  if (!stillLayer_.CopyToScreen(band.bottomRow, band.rows)) return false;
  stillUse_ = redraw ? StillUse::Redrawn : StillUse::Copied;
  ++draws;
  return true;
}

// The mesh of each batch and surfaced box, the instances in it (pose, size and colour), the
// camera (the detail levels and the outlines' edges follow from it), the band and the screen.
bool GlWorldRenderer::SignCollected(const Matrix4& viewProjection, Band band) {
  stillContent_.Clear();
  bool any = false;
  stillContent_.Add(std::span<const float>(viewProjection.m));
  stillContent_.Add(eye_);
  stillContent_.Add(band);
  for (std::size_t key = 0; key < batches_.size(); ++key) {
    if (batches_[key].empty()) continue;
    any = true;
    stillContent_.Add(key);
    stillContent_.Add(batches_[key].size());
    stillContent_.Add(std::span<const MeshInstance>(batches_[key]));
  }
  for (const auto& [key, surfaced] : surfaced_) {
    if (surfaced.instances.empty()) continue;
    any = true;
    stillContent_.Add(key);
    stillContent_.Add(surfaced.instances.size());
    stillContent_.Add(std::span<const MeshInstance>(surfaced.instances));
  }
  stillContent_.Add(std::span<const MeshInstance>(outlinedSurfaced_));
  return any;
}

// --- end of the still layer ---

// A shadow dropped onto its ground (see MeshShape::dropOnto) lies flat where the ground lays it
// under the shape; none while the shape itself (the insect casting it) is out of view.
void GlWorldRenderer::BatchDropped(const MeshShape& shape, const engine::ShadowGround& ground,
                                   const ViewVolume& shown) {
  const Vector3 caster = WorldPoseOf(shape.transform()).position;
  if (!shown.MayShow(caster, 0)) return;
  const engine::ShadowDisc disc = ground.Drop(caster, shape.size.x, shape.color.a);
  if (disc.alpha <= 0 || !shown.MayShow(disc.centre, disc.width / 2)) return;
  const Matrix4 model = Matrix4::Pose(disc.centre, engine::Quaternion::Identity(), {disc.width, 0, disc.width});
  MeshInstance instance{};  // the shadow pass reads no normals
  std::copy(model.m.begin(), model.m.end(), instance.model);
  CopyColor({shape.color.r, shape.color.g, shape.color.b, disc.alpha}, instance.color);
  shadows_.push_back(instance);
}

// A flock out of the camera's view (the flies waiting off screen) would still cost the driver
// every vertex and the clipper every triangle; each primitive fits in its box, so the sphere
// around the box bounds it.
void GlWorldRenderer::Batch(const MeshShape& shape, const ViewVolume& shown) {
  const WorldPose pose = WorldPoseOf(shape.transform());
  if (!shown.MayShow(pose.position, ExtentsOf(shape, pose.scale).Magnitude() / 2)) return;
  const bool shadow = shape.kind == MeshShape::Kind::SoftShadow;
  const bool surfaced =
      shape.kind == MeshShape::Kind::Box && shape.surface != MeshShape::Surface::Plain && shape.color.a >= 1;
  MeshChoice mesh = shadow ? MeshChoice{kShadowMeshKey, 1} : ChooseMesh(shape, pose.position, pose.scale);
  if (surfaced) mesh.axis = 1;  // its own mesh is a whole box, see BatchSurfaced
  Matrix4 model = Matrix4::Pose(pose.position, pose.rotation, Vector3::Scale(pose.scale, shape.size));
  if (mesh.axis != 1) model = model * TurnYOnto(mesh.axis);
  MeshInstance instance{};
  std::copy(model.m.begin(), model.m.end(), instance.model);
  const std::array<float, 9> normal = model.NormalMatrix();
  std::copy(normal.begin(), normal.end(), instance.normal);
  CopyColor(shape.color, instance.color);
  if (shadow) {
    shadows_.push_back(instance);
  } else if (shape.color.a < 1) {
    translucent_.push_back({mesh.key, instance});
  } else if (surfaced) {
    BatchSurfaced(shape, instance, mesh.key);
  } else {
    batches_[static_cast<std::size_t>(mesh.key)].push_back(instance);
  }
}

// --- Surfaced boxes: a mesh of their own for each surface and size (see SurfacePattern.h) ---

void GlWorldRenderer::BatchSurfaced(const MeshShape& shape, const MeshInstance& instance, int meshKey) {
  const auto mm = [](float metres) { return static_cast<std::int32_t>(std::lround(metres * 1000)); };
  const SurfaceKey key{static_cast<std::int32_t>(shape.surface), mm(shape.size.x), mm(shape.size.y), mm(shape.size.z)};
  auto it = surfaced_.find(key);
  if (it == surfaced_.end()) {
    it = surfaced_.emplace(key, SurfacedMesh{Uploaded(SurfacedBox(shape.surface, shape.size)), {}}).first;
  }
  it->second.instances.push_back(instance);
  if (meshKey % kDetailLevels <= kFinestUnoutlinedDetail) outlinedSurfaced_.push_back(instance);
}

void GlWorldRenderer::StageSurfaced() {
  for (auto& [key, surfaced] : surfaced_) StageNearestFirst(surfaced.instances);
}

// After the plain boxes, with their program, from where StageSurfaced put them.
int GlWorldRenderer::DrawSurfaced(std::size_t first) {
  int draws = 0;
  for (const auto& [key, surfaced] : surfaced_) {
    DrawInstances(surfaced.mesh, first, surfaced.instances.size());
    first += surfaced.instances.size();
    draws += surfaced.instances.empty() ? 0 : 1;
  }
  return draws;
}

// --- end of surfaced boxes ---

GlWorldRenderer::MeshChoice GlWorldRenderer::ChooseMesh(const MeshShape& shape, Vector3 position,
                                                        Vector3 lossyScale) const {
  if (shape.kind == MeshShape::Kind::Legs)
    return {kLegsKey * kDetailLevels + kDetailLevels - 1, 1};  // too thin to outline
  const float depth = std::max(Vector3::Dot(position - eye_.position, eye_.forward), 1e-3f);
  const float pixelsPerUnit = eye_.pixelsPerUnitAtUnitDepth / depth;
  const Vector3 extents = ExtentsOf(shape, lossyScale);
  const float longest = std::max({extents.x, extents.y, extents.z});
  const int detail = MeshDetailFor(RoundWidth(shape, extents) * pixelsPerUnit, longest * pixelsPerUnit);
  if (shape.kind == MeshShape::Kind::Box) {
    const Vector3 pixels = extents * pixelsPerUnit;
    const int slabAxis = SlabAxisFor({pixels.x, pixels.y, pixels.z});
    if (slabAxis >= 0) return {kSlabKey * kDetailLevels + detail, slabAxis};
  }
  return {KeyOf(shape) * kDetailLevels + detail, shape.kind == MeshShape::Kind::Capsule ? LongestAxis(shape.size) : 1};
}

float GlWorldRenderer::DepthOf(const MeshInstance& instance) const {
  const Vector3 centre{instance.model[12], instance.model[13], instance.model[14]};
  return Vector3::Dot(centre - eye_.position, eye_.forward);
}

// Appends the batch to the staging nearest first, so that what stands in front is drawn before
// what it hides and the depth test turns the hidden pixels away before they are shaded.
void GlWorldRenderer::StageNearestFirst(const std::vector<MeshInstance>& batch) {
  order_.clear();
  for (std::size_t i = 0; i < batch.size(); ++i) order_.push_back({DepthOf(batch[i]), i});
  std::sort(order_.begin(), order_.end());
  for (const auto& [depth, i] : order_) meshStaging_.push_back(batch[i]);
}

// Translucent shapes blend over what is behind them, so they come after every opaque one,
// farthest first. Depths and indices are sorted rather than the shapes themselves: moving a
// thousand swarm's wings (130 bytes each) about in the sort cost more than the comparisons.
// They write depth like the opaque ones, so a copy in the very pose of one before it fails the
// depth test at every pixel and would only cost the rasteriser: a swarm piled on its bite spots
// had 2,000 wings in 136 poses.
void GlWorldRenderer::StageTranslucent() {
  RemoveRepeats(translucent_, repeatTable_);
  order_.clear();
  for (std::size_t i = 0; i < translucent_.size(); ++i) order_.push_back({DepthOf(translucent_[i].instance), i});
  std::sort(order_.begin(), order_.end(), std::greater<>());
  translucentKeys_.clear();
  for (const auto& [depth, i] : order_) {
    meshStaging_.push_back(translucent_[i].instance);
    translucentKeys_.push_back(translucent_[i].key);
  }
}

// What CollectMeshes gathered, then, where lines are smoothed, its outlines over it.
int GlWorldRenderer::DrawCollected(const Matrix4& viewProjection, GLenum frontFace) {
  int draws = DrawMeshes(viewProjection, frontFace);
  if (smoothOutlines_) {
    outlineStaging_.clear();
    CollectOutlines();
    draws += DrawOutlines(viewProjection);
  }
  return draws;
}

int GlWorldRenderer::DrawMeshes(const Matrix4& viewProjection, GLenum frontFace) {
  // Every primitive is closed, so the far half of each is never seen, and a software rasteriser
  // would pay for it in full. Their triangles turn counter-clockwise about the outward normal by
  // the right-hand rule; in the engine's left-handed world that shows clockwise on the screen.
  glEnable(GL_CULL_FACE);
  glFrontFace(frontFace);
  const int draws = DrawStaged(viewProjection);
  glDisable(GL_CULL_FACE);
  return draws;
}

// One upload for what was collected: the opaque batches end to end, the translucent shapes, then the
// shadows. Round shapes (the figures and the swarm) go before the boxes (the room and the
// furniture they stand on or in front of), for the same reason as StageNearestFirst.
int GlWorldRenderer::DrawStaged(const Matrix4& viewProjection) {
  meshStaging_.clear();
  for (const int key : drawOrder_) {
    std::vector<MeshInstance>& batch = batches_[static_cast<std::size_t>(key)];
    RemoveRepeats(batch, repeatTable_);
    StageNearestFirst(batch);
  }
  const std::size_t firstSurfaced = meshStaging_.size();
  StageSurfaced();
  const std::size_t firstTranslucent = meshStaging_.size();
  StageTranslucent();
  const std::size_t firstShadow = meshStaging_.size();
  StageMergedShadows();
  if (meshStaging_.empty()) return 0;
  meshInstanceBuffer_.Upload(meshStaging_);
  for (const GlProgram* program : {&flatProgram_, &roundProgram_}) {
    program->Use();
    glUniformMatrix4fv(program->Uniform("uViewProjection"), 1, GL_FALSE, viewProjection.m.data());
    glUniform3f(program->Uniform("uTowardsLight"), kTowardsLight.x, kTowardsLight.y, kTowardsLight.z);
  }
  int draws = 0;
  std::size_t first = 0;
  const GlProgram* inUse = &flatProgram_;
  const auto use = [this, &inUse](int key) {
    const GlProgram* program = IsFlat(key) ? &flatProgram_ : &roundProgram_;
    if (program != inUse) program->Use();
    inUse = program;
  };
  glDisable(GL_BLEND);
  for (const int key : drawOrder_) {
    const std::size_t count = batches_[static_cast<std::size_t>(key)].size();
    if (count == 0) continue;
    use(key);
    DrawInstances(MeshFor(key), first, count);
    first += count;
    ++draws;
  }
  use(kBoxKey * kDetailLevels);
  draws += DrawSurfaced(firstSurfaced);
  glEnable(GL_BLEND);
  // Runs of one mesh among the sorted translucent shapes share a draw.
  for (std::size_t i = 0; i < translucentKeys_.size();) {
    const int key = translucentKeys_[i];
    std::size_t end = i + 1;
    while (end < translucentKeys_.size() && DrawnMeshKey(translucentKeys_[end]) == DrawnMeshKey(key)) ++end;
    use(key);
    DrawInstances(MeshFor(key), firstTranslucent + i, end - i);
    ++draws;
    i = end;
  }
  draws += DrawShadows(viewProjection, firstShadow);
  return draws;
}

// One shadow to each pile of creatures (see ContactShadow.h).
void GlWorldRenderer::StageMergedShadows() {
  shadowSpots_.clear();
  for (const MeshInstance& shadow : shadows_) {
    const float* m = shadow.model;
    shadowSpots_.push_back({{m[12], m[13], m[14]}, std::hypot(m[0], m[1], m[2])});
  }
  KeepOneShadowPerPile(shadowSpots_, shadowCells_, shadowsKept_);
  for (const std::size_t i : shadowsKept_) meshStaging_.push_back(shadows_[i]);
}

// Over the floor already drawn, under nothing: the depth test keeps them behind what stands on
// them (the creature's own body hides most of its shadow before it is shaded), and they write no
// depth of their own.
int GlWorldRenderer::DrawShadows(const Matrix4& viewProjection, std::size_t firstShadow) {
  if (shadowsKept_.empty()) return 0;
  shadowProgram_.Use();
  glUniformMatrix4fv(shadowProgram_.Uniform("uViewProjection"), 1, GL_FALSE, viewProjection.m.data());
  glDepthMask(GL_FALSE);
  DrawInstances(MeshFor(kShadowMeshKey), firstShadow, shadowsKept_.size());
  glDepthMask(GL_TRUE);
  return 1;
}

MeshOutline& GlWorldRenderer::OutlineFor(int meshKey) {
  if (auto it = outlines_.find(meshKey); it != outlines_.end()) return it->second;
  return outlines_.emplace(meshKey, MeshOutline(GeometryFor(meshKey))).first->second;
}

// The outline of each large instance drawn this frame, as seen from the camera.
void GlWorldRenderer::CollectOutlines() {
  for (int key = 0; key < kMeshKeys; ++key) {
    const std::vector<MeshInstance>& batch = batches_[static_cast<std::size_t>(key)];
    if (batch.empty() || key % kDetailLevels > kFinestUnoutlinedDetail) continue;
    MeshOutline& outline = OutlineFor(key);
    for (const MeshInstance& instance : batch) AppendOutline(outline, instance);
  }
  MeshOutline& box = OutlineFor(kBoxKey * kDetailLevels);
  for (const MeshInstance& instance : outlinedSurfaced_) AppendOutline(box, instance);
}

void GlWorldRenderer::AppendOutline(MeshOutline& outline, const MeshInstance& instance) {
  const float* m = instance.model;
  const float* n = instance.normal;  // the inverse transpose of m's upper 3x3, column-major
  const Vector3 d = eye_.position - Vector3{m[12], m[13], m[14]};
  const Vector3 eye{n[0] * d.x + n[1] * d.y + n[2] * d.z, n[3] * d.x + n[4] * d.y + n[5] * d.z,
                    n[6] * d.x + n[7] * d.y + n[8] * d.z};
  const auto world = [m](Vector3 p) {
    return Vector3{m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12], m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
                   m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
  };
  outline.ForEachEdge(eye, [&](Vector3 from, Vector3 to, Vector3 faceNormal) {
    const Vector3 normal{n[0] * faceNormal.x + n[3] * faceNormal.y + n[6] * faceNormal.z,
                         n[1] * faceNormal.x + n[4] * faceNormal.y + n[7] * faceNormal.z,
                         n[2] * faceNormal.x + n[5] * faceNormal.y + n[8] * faceNormal.z};
    for (const Vector3 p : {world(from), world(to)}) {
      outlineStaging_.push_back({{p.x, p.y, p.z}, {normal.x, normal.y, normal.z}, {}});
      std::copy(std::begin(instance.color), std::end(instance.color), outlineStaging_.back().color);
    }
  });
}

// A line a pixel wide along each outline edge, its coverage blended: the pixels the edge cuts get
// part of the shape's colour instead of all or none of it.
int GlWorldRenderer::DrawOutlines(const Matrix4& viewProjection) {
  if (outlineStaging_.empty()) return 0;
  outlineBuffer_.Upload(outlineStaging_);
  outlineProgram_.Use();
  glUniformMatrix4fv(outlineProgram_.Uniform("uViewProjection"), 1, GL_FALSE, viewProjection.m.data());
  glUniform3f(outlineProgram_.Uniform("uTowardsLight"), kTowardsLight.x, kTowardsLight.y, kTowardsLight.z);
  glEnable(GL_LINE_SMOOTH);
  glDepthMask(GL_FALSE);
  glBindVertexArray(outlineVao_);
  glDrawArrays(GL_LINES, 0, static_cast<GLsizei>(outlineStaging_.size()));
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
  glDisable(GL_LINE_SMOOTH);
  return 1;
}

void GlWorldRenderer::DrawInstances(const Mesh& mesh, std::size_t first, std::size_t count) {
  if (count == 0) return;
  glBindVertexArray(mesh.vao);
  glBindBuffer(GL_ARRAY_BUFFER, meshInstanceBuffer_.Id());
  const std::size_t base = first * sizeof(MeshInstance);
  for (GLuint column = 0; column < 4; ++column) {
    FloatAttribute(2 + column, 4, sizeof(MeshInstance), base + offsetof(MeshInstance, model) + std::size_t{column} * 16,
                   true);
  }
  for (GLuint column = 0; column < 3; ++column) {
    FloatAttribute(6 + column, 3, sizeof(MeshInstance),
                   base + offsetof(MeshInstance, normal) + std::size_t{column} * 12, true);
  }
  FloatAttribute(9, 4, sizeof(MeshInstance), base + offsetof(MeshInstance, color), true);
  glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount, GL_UNSIGNED_SHORT, nullptr, static_cast<GLsizei>(count));
  glBindVertexArray(0);
}

int GlWorldRenderer::DrawParticles(const engine::Engine& engine, const engine::Camera& camera,
                                   const Matrix4& viewProjection) {
  particleStaging_.clear();
  engine.Renderables().particleSystems.ForEach([this](const engine::ParticleSystem& system) {
    if (system.ParticleCount() == 0) return;
    particleScratch_.resize(static_cast<std::size_t>(system.ParticleCount()));
    const int count = system.GetParticles(particleScratch_);
    for (const engine::Particle& p : std::span(particleScratch_).first(static_cast<std::size_t>(count))) {
      ParticleInstance instance{{p.position.x, p.position.y, p.position.z, p.size}, {}};
      CopyColor(p.color, instance.color);
      particleStaging_.push_back(instance);
    }
  });
  if (particleStaging_.empty()) return 0;
  particleInstanceBuffer_.Upload(particleStaging_);
  particleProgram_.Use();
  glUniformMatrix4fv(particleProgram_.Uniform("uViewProjection"), 1, GL_FALSE, viewProjection.m.data());
  const Vector3 right = camera.transform().Right(), up = camera.transform().Up();
  glUniform3f(particleProgram_.Uniform("uCameraRight"), right.x, right.y, right.z);
  glUniform3f(particleProgram_.Uniform("uCameraUp"), up.x, up.y, up.z);
  glDepthMask(GL_FALSE);
  glBindVertexArray(particleVao_);
  glDrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(particleStaging_.size()));
  glBindVertexArray(0);
  glDepthMask(GL_TRUE);
  return 1;
}

}  // namespace nibblewick::platform
