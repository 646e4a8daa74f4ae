#pragma once

// Whether the service is reachable. Each successful probe resumes the downloads, refreshes the user and uploads what
// was recorded offline; each failed one stops the downloads. Screens are not told: they ask. UI thread.

namespace zorvic::ConnectionStatusHelper {

// The last known answer. A negative one also starts a probe, so the state heals by itself.
bool isInternetConnected();
bool isWiFi();

// Blocks until the platform has the service's answer.
void checkConnectionSync();
// At most one is in flight.
void checkConnectionAsync();

// The platform's reports that the network came up and went down.
void connectEvent();
void disconnectEvent();
// The service has answered.
void connectEventInner();
// Marks the service unreachable, and leaves the downloads alone.
void setDisconnectState();

}  // namespace zorvic::ConnectionStatusHelper
