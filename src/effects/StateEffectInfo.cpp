// StateEffectInfo.cpp: running the records of one state in their fixed order.
#include "effects/StateEffectInfo.h"

namespace nibblewick::StateChangeSystemUtility {
namespace {

template <class Record>
void ExecuteAll(std::vector<Record>& records) {
  for (Record& record : records) record.Execute();
}

template <class Record>
void RemapAll(std::vector<Record>& records, const engine::CloneMap& map) {
  for (Record& record : records) record.Remap(map);
}

}  // namespace

void StateEffectInfo::Execute() {
  ExecuteAll(enableDisableEffect);
  ExecuteAll(colorChangeEffectForImage);
  ExecuteAll(colorChangeEffectForText);
  ExecuteAll(textChangeEffectForText);
  ExecuteAll(actionForEffect);
}

void StateEffectInfo::Remap(const engine::CloneMap& map) {
  RemapAll(enableDisableEffect, map);
  RemapAll(colorChangeEffectForImage, map);
  RemapAll(colorChangeEffectForText, map);
  RemapAll(textChangeEffectForText, map);
}

}  // namespace nibblewick::StateChangeSystemUtility
