// EngineWorldBench.cpp: frame cost of the physics world with 20 and 200 loose pieces (falling
// and landing, and all asleep), of a 1000-particle system, and of a pointer ray cast.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/Engine.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace nibblewick::engine {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

struct Pose {
  Vector3 position;
  Quaternion rotation;
};

// Pieces on a grid above a floor, tilted at random so that they tumble when they land.
class PieceField {
 public:
  explicit PieceField(int count) {
    GameObject& floor = engine_.CreateObject("Floor");
    floor.transform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<BoxCollider>().SetSize({40, 1, 40});
    Random& random = engine_.GetRandom();
    const int side = 15;
    for (int i = 0; i < count; ++i) {
      GameObject& piece = engine_.CreateObject("Piece");
      const int column = i % side, row = i / side;
      piece.transform().SetPosition(
          {0.3f * static_cast<float>(column), random.Range(0.2f, 0.8f), 0.3f * static_cast<float>(row)});
      piece.transform().SetEulerAngles(
          {random.Range(0.0f, 60.0f), random.Range(0.0f, 360.0f), random.Range(0.0f, 60.0f)});
      piece.AddComponent<BoxCollider>().SetSize({0.2f, 0.06f, 0.12f});
      bodies_.push_back(&piece.AddComponent<Rigidbody>());
      starts_.push_back({piece.transform().Position(), piece.transform().Rotation()});
    }
  }

  void Lift() {
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
      bodies_[i]->transform().SetPosition(starts_[i].position);
      bodies_[i]->transform().SetRotation(starts_[i].rotation);
      bodies_[i]->SetVelocity(Vector3::Zero());
      bodies_[i]->SetAngularVelocity(Vector3::Zero());
    }
  }

  Engine& World() { return engine_; }

 private:
  Engine engine_{7};
  std::vector<Rigidbody*> bodies_;
  std::vector<Pose> starts_;
};

// Each run of 90 frames drops the pieces again: about 0.4 s falling, the rest landing and
// settling, so most frames have every body awake.
void BM_PhysicsDropAndSettle(benchmark::State& state) {
  PieceField field(static_cast<int>(state.range(0)));
  int frame = 0;
  for (auto _ : state) {
    if (frame++ % 90 == 0) field.Lift();
    field.World().Step(kFrame);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PhysicsDropAndSettle)->Arg(20)->Arg(200);

void BM_PhysicsAllAsleep(benchmark::State& state) {
  PieceField field(static_cast<int>(state.range(0)));
  for (int i = 0; i < 10 * 60; ++i) field.World().Step(kFrame);
  for (auto _ : state) field.World().Step(kFrame);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PhysicsAllAsleep)->Arg(20)->Arg(200);

// 1000 live particles under gravity, topped up as they die.
void BM_ParticleUpdate(benchmark::State& state) {
  Engine engine{7};
  ParticleSystem::Settings settings;
  settings.maxParticles = 1000;
  settings.startLifetime = 2;
  settings.rateOverTime = 500;
  settings.gravityModifier = 0.2f;
  settings.playOnAwake = true;
  auto& ps = engine.CreateObject("Dust").AddComponent<ParticleSystem>(settings);
  ps.Emit(1000);
  for (auto _ : state) {
    ps.Simulate(kFrame);
    benchmark::DoNotOptimize(ps.ParticleCount());
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_ParticleUpdate);

void BM_RaycastAmong200Pieces(benchmark::State& state) {
  PieceField field(200);
  const Ray ray{{2.1f, 3, -2}, Vector3{0, -0.6f, 1}.Normalized()};
  for (auto _ : state) benchmark::DoNotOptimize(field.World().Physics().Raycast(ray, 100));
}
BENCHMARK(BM_RaycastAmong200Pieces);

}  // namespace
}  // namespace nibblewick::engine
