// MessageReceiver.h: named messages sent up the scene graph. A component that wants to hear
// them also derives from MessageReceiver; SendMessageUpwards reaches it on its object or below.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/GameObject.h"

namespace nibblewick::engine {

class MessageReceiver {
 public:
  virtual ~MessageReceiver() = default;
  // Called for every message that reaches this component's object; names it has no handler
  // for are ignored.
  virtual void OnMessage(std::string_view message) = 0;

 protected:
  MessageReceiver() = default;
  MessageReceiver(const MessageReceiver&) = default;
  MessageReceiver& operator=(const MessageReceiver&) = default;
};

// Delivers message to every receiving component of `from` and of each of its ancestors, nearest
// object first and in component order within an object. The receivers are collected before the
// first one runs, so a handler that adds components or reparents objects does not disturb the
// delivery (destruction is deferred to the end of the frame).
inline void SendMessageUpwards(const GameObject& from, std::string_view message) {
  std::vector<MessageReceiver*> receivers;
  for (const GameObject* o = &from; o != nullptr; o = o->Parent()) {
    auto own = o->GetComponents<MessageReceiver>();
    receivers.insert(receivers.end(), own.begin(), own.end());
  }
  for (MessageReceiver* r : receivers) r->OnMessage(message);
}

}  // namespace nibblewick::engine
