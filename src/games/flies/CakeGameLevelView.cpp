// CakeGameLevelView.cpp
#include "games/flies/CakeGameLevelView.h"

#include "engine/scene/GameObject.h"

namespace nibblewick {

// Finds the cake's pieces by walking its object tree afresh in each method, so all three see them
// in the same order.
void CakeGameLevelView::Init() {
  cakePartViews.clear();
  for (CakePartView* part : gameObject().GetComponentsInChildren<CakePartView>(true)) {
    if (part->IsEdible()) cakePartViews.emplace_back(part);
  }
}

// Decorative pieces use up ids too, so an id is not an index into cakePartViews.
void CakeGameLevelView::SetIds() {
  int id = 0;
  for (CakePartView* part : gameObject().GetComponentsInChildren<CakePartView>(true)) part->id = id++;
}

std::vector<CakePartView*> CakeGameLevelView::GetAllAParts() const {
  std::vector<CakePartView*> white;
  for (CakePartView* part : gameObject().GetComponentsInChildren<CakePartView>(true)) {
    if (part->IsEdible() && part->cakeLayer == CakePartView::CakeLayer::White) white.push_back(part);
  }
  return white;
}

}  // namespace nibblewick
