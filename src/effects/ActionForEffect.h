// ActionForEffect.h: raises an authored scene event when its state is applied.
#pragma once

#include "effects/IExecute.h"
#include "engine/flow/Event.h"

namespace nibblewick::StateChangeSystemUtility {

struct ActionForEffect : IExecute {
  void Execute() override { onChange.Raise(); }

  // NOTE: listeners stay with this record: a copy (by Instantiate, or when an array of records
  // grows) starts without any, so add them once the records sit where they stay.
  engine::Event<> onChange;
};

}  // namespace nibblewick::StateChangeSystemUtility
