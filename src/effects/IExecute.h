// IExecute.h: one authored step of a UI element's look, carried out when its state is applied.
#pragma once

namespace nibblewick::StateChangeSystemUtility {

class IExecute {
 public:
  virtual ~IExecute() = default;
  virtual void Execute() = 0;

 protected:
  IExecute() = default;
  IExecute(const IExecute&) = default;
  IExecute& operator=(const IExecute&) = default;
};

}  // namespace nibblewick::StateChangeSystemUtility
