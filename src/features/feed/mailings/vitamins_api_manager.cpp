/*
 * Ties the shared preview manager to mailing lessons by giving it their parser, data type and list
 * address. Beyond that it keeps only the mark of an opened lesson, locally and at the service.
 */
#include "features/feed/mailings/vitamins_api_manager.h"

namespace zorvic {

VitaminsAPIManager::VitaminsAPIManager()
    : PreviewManager({.type = ManagerType::Mailing, .previewDataType = DataType::MailingPreview},
                     ZorvicStructs::MailingStructs::parseMailing) {}

VitaminsAPIManager* VitaminsAPIManager::getInstance() {
    static VitaminsAPIManager instance;
    return &instance;
}

ApiRequest VitaminsAPIManager::listRequest() const {
    return ApiRequest("/api/vitamin/vitamin.php?full").withoutSuffix();
}

// The listed record and currentPreview are separate objects, so each is marked by itself. The
// request goes out even when neither has this id.
void VitaminsAPIManager::setVitaminShown(const std::string& id, bool shown) {
    if (MailingData* lesson = findPreview(id)) lesson->isShown = shown;
    if (currentPreview.syncInfo.id == id) currentPreview.isShown = shown;
    const char* path = shown ? "/api/vitamin/vitamin_showed.php" : "/api/vitamin/vitamin_unshowed.php";
    fetch(ApiRequest(path).withoutSuffix().param("vit_id", id));
}

void VitaminsAPIManager::resetManager() {
    PreviewManager::resetManager();
    currentPreview = {};
}

}  // namespace zorvic
