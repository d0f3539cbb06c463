// StoreFixture.h: a fresh game context for each test, with its in-memory preferences store.
#pragma once

#include "GameContextFixture.h"

namespace nibblewick::testing {

using StoreTest = GameContextTest;

}  // namespace nibblewick::testing
