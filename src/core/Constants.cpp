// Constants.cpp: the run's A/B variant, kept in its game context.
#include "core/Constants.h"

#include "core/CoreState.h"

namespace nibblewick {

std::string& Constants::AB_TEST_REMOTE_VALUE() { return CurrentCore::Get().abTestValue; }

}  // namespace nibblewick
