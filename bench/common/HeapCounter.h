// HeapCounter.h: the number of heap allocations made through operator new so far in this
// process. Linking HeapCounter.cpp into a benchmark replaces the global operator new with a
// counting one; allocations by C libraries through malloc (GL drivers, SDL) are not counted.
#pragma once

namespace nibblewick::bench {

long HeapAllocations();

}  // namespace nibblewick::bench
