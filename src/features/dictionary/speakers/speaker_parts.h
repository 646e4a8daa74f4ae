#pragma once

// What the speaker widgets share: faces, accent marks and keeping a face in sight. UI thread.

#include <string>

#include "engine/render/sprite.h"
#include "engine/widgets/scroll_view.h"

namespace zorvic::SpeakerParts {

constexpr int kFaceCount = 14;

std::string faceFile(const std::string& number);
// The speaker's own face, or a random one for an id that has none.
Sprite* createFace(int speakerId, float height);
Sprite* createRandomFace(float height);
// Both are null for an accent without a picture.
Sprite* createAccentMark(const std::string& accent, float height);
Sprite* createRoundFlag(const std::string& accent, float height);

// An invisible button at `x` in a horizontal list, with the speaker's index as its tag and the URL as its name.
Widget* addFaceButton(ScrollView* list, Size size, float x, int index, const std::string& url);
// Scrolls to the end that is nearer to the button, if its centre is out of sight.
void keepInView(ScrollView* list, const Node* button);

}  // namespace zorvic::SpeakerParts
