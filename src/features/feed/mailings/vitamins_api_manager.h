#pragma once

#include "core/content/preview_manager.h"
#include "model/content/mailing.h"

namespace zorvic {

using ZorvicStructs::MailingStructs::MailingData;

// The lessons of the mailing lists, which the service calls vitamins. They come as one list, without pages or filters,
// and are read on the web site. UI thread.
class VitaminsAPIManager : public PreviewManager<MailingData> {
public:
    static VitaminsAPIManager* getInstance();

    // In memory and at the service. The cache gets the mark with the next list.
    void setVitaminShown(const std::string& id, bool shown);

    FilterSort getCurrentSort() const override { return FilterSort::DateDescending; }
    void resetManager() override;

private:
    VitaminsAPIManager();

    ApiRequest listRequest() const override;
    std::optional<Json> listItems(Json reply) const override { return reply; }
};

}  // namespace zorvic
