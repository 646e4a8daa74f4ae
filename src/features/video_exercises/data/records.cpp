/*
 * Looks up the name of a preview's category, handing `tr` to the model's function as its
 * translator.
 */
#include "features/video_exercises/data/records.h"

#include "core/localization/tr.h"

namespace zorvic {

std::string categoryTitle(const ViriruvuruzPreviewInfo& preview) {
    return ZorvicStructs::ViriruvuruzStructs::categoryName(preview.category, [](const auto& key) { return tr(key); });
}

}  // namespace zorvic
