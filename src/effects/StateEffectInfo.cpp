// StateEffectInfo.cpp: running the records of one state in their fixed order.
#include "effects/StateEffectInfo.h"

namespace nibblewick::StateChangeSystemUtility {
namespace {

// Applies a state's look by walking its lists of records through two templates, which accept any
// record type with a matching Execute or VisitRefs; an empty list does nothing.
template <class Record>
void ExecuteAll(std::vector<Record>& records) {
  for (Record& record : records) record.Execute();
}

template <class Record>
void VisitAll(std::vector<Record>& records, engine::RefVisitor& visit) {
  for (Record& record : records) record.VisitRefs(visit);
}

}  // namespace

void StateEffectInfo::Execute() {
  ExecuteAll(enableDisableEffect);
  ExecuteAll(colorChangeEffectForImage);
  ExecuteAll(colorChangeEffectForText);
  ExecuteAll(textChangeEffectForText);
  // Events come last, so their listeners run after the objects, colours and texts of this state
  // have been handled.
  ExecuteAll(actionForEffect);
}

void StateEffectInfo::VisitRefs(engine::RefVisitor& visit) {
  VisitAll(enableDisableEffect, visit);
  VisitAll(colorChangeEffectForImage, visit);
  VisitAll(colorChangeEffectForText, visit);
  VisitAll(textChangeEffectForText, visit);
}

}  // namespace nibblewick::StateChangeSystemUtility
