#pragma once

// Sends messages to support, and keeps those written offline in a file of their author's. UI thread.

#include "account/feedback/network_request.h"

namespace zorvic::FeedbackHelper {

// Tells the outcome if it can send now; a message that is kept for later gives no sign.
void sendFeedback(const FeedbackMessage& message);
// Silently and in order. A message leaves the file when the service has taken it.
void sendUnsendedFeedback();

}  // namespace zorvic::FeedbackHelper
