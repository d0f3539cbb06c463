// IconVariants.cpp
#include "ui/IconVariants.h"

namespace nibblewick {

// Activates the variants whose type equals the given game and deactivates the others, skipping
// empty references.
void IconVariants::Show(GameType game) {
  for (auto& [type, art] : variants) {
    if (auto* object = art.Get()) object->SetActive(type == game);
  }
}

}  // namespace nibblewick
