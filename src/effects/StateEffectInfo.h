// StateEffectInfo.h: the authored look of one named state: which objects to switch, which images
// and texts to recolour, which texts to replace and which events to raise.
#pragma once

#include <string>
#include <vector>

#include "effects/ActionForEffect.h"
#include "effects/ColorChangeEffectForImage.h"
#include "effects/ColorChangeEffectForText.h"
#include "effects/EnableDisableEffect.h"
#include "effects/IExecute.h"
#include "effects/TextChangeEffectForText.h"

namespace nibblewick::StateChangeSystemUtility {

struct StateEffectInfo : IExecute {
  // Runs the records kind by kind in the order of the fields below, each kind in array order.
  void Execute() override;
  // Hands the object references of every record to visit (see Component::VisitRefs).
  void VisitRefs(engine::RefVisitor& visit);

  std::string title;  // the state name
  std::vector<EnableDisableEffect> enableDisableEffect;
  std::vector<ColorChangeEffectForImage> colorChangeEffectForImage;
  std::vector<ColorChangeEffectForText> colorChangeEffectForText;
  std::vector<TextChangeEffectForText> textChangeEffectForText;
  std::vector<ActionForEffect> actionForEffect;
};

}  // namespace nibblewick::StateChangeSystemUtility
