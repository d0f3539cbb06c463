// GlWorldRenderer.h: draws the 3D world through the main camera: each enabled MeshShape (from the
// engine's render lists) as a lambert-lit primitive (instanced, one draw per primitive kind and
// detail level, one instance upload per frame; a box with a surface draws its own patterned mesh,
// see SurfacePattern.h), the soft shadows over them, and every live particle as a soft
// camera-facing dot. The opaque still scenery (MeshShape::still) comes from the still layer
// (StillLayer.h) where the window allows it. Cylinders stand along Y; capsules lie along their
// longest extent, so that a termite's body (longest along Z) is a rod with round ends. Owned by
// GlRenderer; needs its GL context.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "platform/gl/GlApi.h"

#include "engine/numbers/Math.h"
#include "engine/particles/Particle.h"
#include "platform/gl/ContactShadow.h"
#include "platform/gl/GlProgram.h"
#include "platform/gl/GlStreamBuffer.h"
#include "platform/gl/Matrix4.h"
#include "platform/gl/MeshGeometry.h"
#include "platform/gl/MeshOutline.h"
#include "platform/gl/StillLayer.h"
#include "platform/gl/StillSignature.h"
#include "platform/gl/ViewVolume.h"

namespace nibblewick::engine {
class Camera;
class Engine;
class MeshShape;
class ShadowGround;
}  // namespace nibblewick::engine

namespace nibblewick::platform {

class GlWorldRenderer {
 public:
  explicit GlWorldRenderer(GlDialect dialect);
  ~GlWorldRenderer();
  GlWorldRenderer(const GlWorldRenderer&) = delete;
  GlWorldRenderer& operator=(const GlWorldRenderer&) = delete;

  // The rows of the screen the world is drawn in (the scissor's), in pixels; the rest is covered.
  struct Band {
    int width = 0, height = 0;    // the whole screen's
    int bottomRow = 0, rows = 0;  // the first row shown, counted from the bottom, and how many
  };

  // The pale sky behind the scene, linear RGBA.
  static constexpr std::array<float, 4> kBackground{0.80f, 0.87f, 0.91f, 1.0f};

  // The first pass of a frame, with the scissor set to the band's rows: fills them, colour and
  // depth, from the still layer (leaving the rows outside them, which the UI covers, as they
  // are), or else clears the whole screen to kBackground; then draws the world in the band,
  // nothing more when the scene has no main camera. Returns the number of draw calls made (a copy
  // of the layer counts as one). Opaque shapes are drawn without blending; the GL blend state is
  // left enabled. Shapes that cannot reach a pixel of the band are left out.
  int Draw(const engine::Engine& engine, Band band);

  // How the last Draw showed the still scenery.
  enum class StillUse : std::uint8_t {
    Drawn = 0,    // with the rest of the world: the layer is unusable, or nothing still is in view
    Redrawn = 1,  // into the layer, which was then copied
    Copied = 2,   // the layer as it was
  };
  StillUse LastStillUse() const { return stillUse_; }

 private:
  struct Mesh {
    GLuint vao = 0, vertices = 0, indices = 0;
    GLsizei indexCount = 0;
  };
  struct MeshInstance {
    float model[16];
    float normal[9];
    float color[4];
  };
  static_assert(sizeof(MeshInstance) == 29 * sizeof(float), "RemoveRepeats compares instances byte by byte");
  struct OutlineVertex {
    float position[3];  // world
    float normal[3];    // world, of the face along the edge
    float color[4];
  };
  struct ParticleInstance {
    float centreAndSize[4];
    float color[4];
  };

  // Where the camera stands this frame, for choosing each shape's detail level.
  struct Eye {
    engine::Vector3 position;
    engine::Vector3 forward;
    float pixelsPerUnitAtUnitDepth = 1;  // screen pixels a metre covers one metre in front
  };

  const Mesh& MeshFor(int meshKey);
  static Mesh Uploaded(const MeshGeometry& geometry);
  struct MeshChoice {
    int key;   // mesh key
    int axis;  // of the shape's own, 0 x, 1 y, 2 z, that the mesh's Y axis is turned onto
  };
  MeshChoice ChooseMesh(const engine::MeshShape& shape, engine::Vector3 position, engine::Vector3 lossyScale) const;
  // The background over the whole screen, depth included; the scissor stays on.
  static void ClearScreen();
  // Which of the shapes a collection takes: the still layer holds the opaque still ones.
  enum class Pick : std::uint8_t { All = 0, Still = 1, Moving = 2 };
  void CollectMeshes(const engine::Engine& engine, const ViewVolume& shown, Pick pick);
  // Fills the band from the still layer, redrawing it first where its content changed; false
  // (and nothing drawn) where the layer is or just became unusable.
  bool FillFromStillLayer(const engine::Engine& engine, const ViewVolume& shown, const Matrix4& viewProjection,
                          Band band, int& draws);
  // Signs what CollectMeshes collected (the still shapes) and what it was seen through; false
  // when it collected nothing.
  bool SignCollected(const Matrix4& viewProjection, Band band);
  void Batch(const engine::MeshShape& shape, const ViewVolume& shown);
  void BatchDropped(const engine::MeshShape& shape, const engine::ShadowGround& ground, const ViewVolume& shown);
  struct Translucent {
    int key;  // mesh key
    MeshInstance instance;
  };
  static_assert(sizeof(Translucent) == sizeof(int) + sizeof(MeshInstance), "RemoveRepeats compares them byte by byte");
  // Along the camera's view, from the eye to the instance's centre, in metres.
  float DepthOf(const MeshInstance& instance) const;
  void StageNearestFirst(const std::vector<MeshInstance>& batch);
  void StageTranslucent();
  void BatchSurfaced(const engine::MeshShape& shape, const MeshInstance& instance, int meshKey);
  void StageSurfaced();
  int DrawSurfaced(std::size_t first);
  void StageMergedShadows();
  // These return the number of draw calls they made.
  // With back faces culled: frontFace is the winding on the screen of a triangle facing the camera.
  int DrawMeshes(const Matrix4& viewProjection, GLenum frontFace);
  int DrawStaged(const Matrix4& viewProjection);
  int DrawShadows(const Matrix4& viewProjection, std::size_t firstShadow);
  MeshOutline& OutlineFor(int meshKey);
  // Appends the outlines of what was collected to this frame's.
  void CollectOutlines();
  void AppendOutline(MeshOutline& outline, const MeshInstance& instance);
  int DrawOutlines(const Matrix4& viewProjection);
  // Instances first .. first + count of the uploaded instance buffer.
  void DrawInstances(const Mesh& mesh, std::size_t first, std::size_t count);
  int DrawParticles(const engine::Engine& engine, const engine::Camera& camera, const Matrix4& viewProjection);

  GlProgram roundProgram_;  // spheres, cylinders, capsules: lit per pixel
  GlProgram flatProgram_;   // boxes: lit per face
  GlProgram shadowProgram_;
  GlProgram outlineProgram_;
  GlProgram particleProgram_;
  bool smoothOutlines_;                             // where the context has no multisampling
  std::map<int, Mesh> meshes_;                      // by mesh key, built on first use
  std::map<int, MeshOutline> outlines_;             // by mesh key, built on first use
  std::vector<std::vector<MeshInstance>> batches_;  // this frame's instances, indexed by mesh key
  std::vector<MeshInstance> shadows_;               // this frame's soft shadows
  std::vector<ShadowSpot> shadowSpots_;             // StageMergedShadows' storage, reused
  std::vector<std::pair<ShadowCell, std::size_t>> shadowCells_;
  std::vector<std::size_t> shadowsKept_;  // indices into shadows_ of those staged this frame
  // A surfaced box's mesh, built on first sight of its surface and size, and this frame's instances.
  struct SurfacedMesh {
    Mesh mesh;
    std::vector<MeshInstance> instances;
  };
  using SurfaceKey = std::array<std::int32_t, 4>;  // the surface, then the size in millimetres
  std::map<SurfaceKey, SurfacedMesh> surfaced_;
  std::vector<MeshInstance> outlinedSurfaced_;        // this frame's surfaced boxes large enough to outline
  std::vector<Translucent> translucent_;              // this frame's shapes with colour alpha under 1
  std::vector<int> drawOrder_;                        // every opaque mesh key, in the order drawn
  std::vector<std::pair<float, std::size_t>> order_;  // depths and indices sorted by the Stage steps, storage reused
  std::vector<int> translucentKeys_;                  // the mesh keys of the translucent shapes, as staged
  Eye eye_;
  std::vector<MeshInstance> meshStaging_;  // batches_ end to end, as uploaded
  std::vector<std::int32_t> repeatTable_;  // RemoveRepeats' probe table, storage reused
  std::vector<engine::Particle> particleScratch_;
  std::vector<ParticleInstance> particleStaging_;
  GlStreamBuffer meshInstanceBuffer_;
  std::vector<OutlineVertex> outlineStaging_;  // this frame's outline lines, two vertices each
  GlStreamBuffer outlineBuffer_;
  GLuint outlineVao_ = 0;
  GLuint particleVao_ = 0, particleCorners_ = 0;
  GlStreamBuffer particleInstanceBuffer_;
  StillLayer stillLayer_;
  StillSignature stillContent_;  // this frame's, storage reused
  StillUse stillUse_ = StillUse::Drawn;
};

}  // namespace nibblewick::platform
