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
// Three sliders with their knobs: the settings.
void DrawSettingsIcon(engine::GameObject& box);
// The settings' switches, in ink for a light card: a speaker with its sound, a pair of notes, a
// phone between shaking lines.
void DrawSoundIcon(engine::GameObject& box);
void DrawMusicIcon(engine::GameObject& box);
void DrawVibrationIcon(engine::GameObject& box);

// The insects, each over the box's own picture, which is the insect's body: stripes, a head and
// eyes for the termite; a split shell, head, antennae and legs for the bug; wings and big red
// eyes for the fly; wings, long legs and a sting for the mosquito.
void DrawTermiteIcon(engine::GameObject& box);
void DrawBugIcon(engine::GameObject& box);
void DrawFlyIcon(engine::GameObject& box);
void DrawMosquitoIcon(engine::GameObject& box);

// The people of the extra track, over the box's own picture, which is the person's face, with a
// little clock at its side (the track sets how often the person acts): the sleeper with hair and
// closed eyes, the cook with a white hat and open eyes.
void DrawSleeperIcon(engine::GameObject& box);
void DrawCookIcon(engine::GameObject& box);

}  // namespace nibblewick::scenes
