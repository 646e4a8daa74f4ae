#pragma once

// The bridge to the social networks' kits, which live on the Java side. UI thread.

namespace zorvic::SocialHelper {

enum class SocialType { Facebook = 0, VK = 1, Google = 2, Apple = 3 };

// The outcome reaches the login manager: later, or at once as an error when the network has no kit here.
void startLogin(SocialType type);
// Of every network.
void logout();

// Enters the kits' reports into the bridge's table. Java may call them on any thread.
void addNatives();

}  // namespace zorvic::SocialHelper
