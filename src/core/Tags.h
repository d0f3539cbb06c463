// Tags.h: object tag names that scenes use to mark objects.
#pragma once

namespace nibblewick::Tags {

// Gives each object tag a single spelling as a compile-time constant. These are plain character
// pointers, so == between a tag and another pointer compares addresses; compare the text through a
// string or string_view instead.
inline constexpr const char* Untagged = "Untagged";
inline constexpr const char* Respawn = "Respawn";
inline constexpr const char* Finish = "Finish";
inline constexpr const char* EditorOnly = "EditorOnly";
inline constexpr const char* MainCamera = "MainCamera";
inline constexpr const char* Player = "Player";
inline constexpr const char* GameController = "GameController";
inline constexpr const char* floor = "floor";
inline constexpr const char* target = "target";
inline constexpr const char* IgnoreByTermite = "IgnoreByTermite";
inline constexpr const char* woodForTermite = "woodForTermite";

}  // namespace nibblewick::Tags
