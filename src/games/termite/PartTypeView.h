// PartTypeView.h: marks a piece of the target object as edible; its presence is what counts.
#pragma once

#include "engine/scene/Component.h"
#include "games/termite/PartType.h"

namespace nibblewick {

class PartTypeView : public engine::PassiveComponent {
 public:
  PartTypeView() = default;
  PartTypeView(const PartTypeView&) = default;
  int id = 0;  // index among the view's parts, set by TargetObjectView::setIDs()
  PartType partType = PartType::Wood_Target_By_Termite;
};

}  // namespace nibblewick
