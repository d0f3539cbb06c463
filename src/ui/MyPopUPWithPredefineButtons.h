// MyPopUPWithPredefineButtons.h: a popup whose buttons are already placed in its template; the
// i-th button description goes to the i-th button, which takes the click at once (no pulse).
// Hiding destroys those buttons, so such a popup is shown once.
#pragma once

#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/RefVisitor.h"
#include "ui/MyPopUP.h"
#include "ui/MyPopupButtonExtend.h"

namespace nibblewick {

class MyPopUPWithPredefineButtons : public MyPopupUtility::MyPopUP {
 public:
  MyPopUPWithPredefineButtons() = default;
  MyPopUPWithPredefineButtons(const MyPopUPWithPredefineButtons&) = default;

  std::vector<engine::Ref<MyPopupButtonExtend>> buttons;  // at least as many as any display's descriptions

 protected:
  // Throws ArgumentError when there are more descriptions than buttons.
  void DisplayIt() override;
  void VisitRefs(engine::RefVisitor& visit) override;
};

}  // namespace nibblewick
