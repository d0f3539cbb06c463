// TargetObjectView.cpp: wiring the level's body and loose pieces, numbering the parts, remapping on copy.
#include "games/termite/TargetObjectView.h"

#include "engine/scene/GameObject.h"
#include "games/termite/PartTypeView.h"
#include "games/termite/PhysicsObject.h"

namespace nibblewick {

// Links the target object's body and loose pieces to this view, and numbers the parts in search
// order.
void TargetObjectView::Init() {
  if (!targetObject) return;
  rigidbody = engine::Ref<engine::Rigidbody>(targetObject->gameObject().GetComponent<engine::Rigidbody>());
  if (rigidbody && CGPoint) rigidbody->SetCenterOfMass(CGPoint->LocalPosition());
  for (auto& piece : physicsObjects) {
    // PhysicsObject::ApplyPhysics re-parents a falling piece through this link; unset, the piece
    // keeps its old parent.
    if (piece) piece->targetObjectView = engine::Ref<TargetObjectView>(this);
  }
}

// LevelModel::Init numbers its parts by its own search from targetObject, so the two ids need not
// agree.
void TargetObjectView::setIDs() {
  int id = 0;
  for (PartTypeView* part : gameObject().GetComponentsInChildren<PartTypeView>(true)) part->id = id++;
}

void TargetObjectView::VisitRefs(engine::RefVisitor& visit) {
  visit(targetObject, CGPoint, physicsObjects, randomPointOutSideOfCamera, otherObjectsInLevel);
}

}  // namespace nibblewick
