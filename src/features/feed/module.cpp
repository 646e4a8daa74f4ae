#include "features/feed/module.h"

#include "features/feed/comments/comments_scene.h"
#include "ui/navigation/registry.h"

namespace zorvic {

void registerFeed(Registry& registry) {
    registry.addScreen<CommentsScene>(SceneType::Comments);
}

}  // namespace zorvic
