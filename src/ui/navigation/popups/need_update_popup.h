#pragma once

#include "ui/navigation/popups/zorvic_english_base_popup.h"

namespace zorvic {

// Stops the learner when the service requires a newer app: nothing closes it, and its button opens the store.
class NeedUpdatePopup : public ZorvicEnglishBasePopup {
public:
    static NeedUpdatePopup* create(const std::string& requiredVersion);
    bool init(const std::string& requiredVersion);
    void closePopUp() override {}
    const std::string& getRequiredVersion() const { return _required_version; }

private:
    void showContent() override;

    std::string _required_version;
};

}  // namespace zorvic
