// IconArt.h: the game's icons, drawn by our own code as small compositions of the UI's shapes
// (circles, rounded bars) laid out in fractions of the icon's box, so they scale with it. Each
// function adds the parts as children of an existing UI object, over what it shows already.
#pragma once

#include "engine/numbers/Math.h"
#include "engine/scene/GameObject.h"

namespace nibblewick::scenes {

// A gold coin with a rim and a shine.
void DrawCoinIcon(engine::GameObject& box);
// Motion lines trailing a ball: faster creatures.
void DrawSpeedIcon(engine::GameObject& box);
// A stopwatch: shorter bites.
void DrawHungerIcon(engine::GameObject& box);
// Head, eyes and legs over the box's own picture, which is the insect's body.
void DrawInsectIcon(engine::GameObject& box);
// Hair, closed eyes and a mouth over the box's own picture, which is the person's face, and a
// little clock at its side: the extra track sets how often the person acts.
void DrawPersonIcon(engine::GameObject& box);

}  // namespace nibblewick::scenes
