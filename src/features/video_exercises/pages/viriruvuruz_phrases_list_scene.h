#pragma once

#include "ui/navigation/lists/phrases_base_list_scene.h"

namespace zorvic {

// The phrases of the manager's current exercise, as many as its `phrasesListCount` says. UI thread.
class ViriruvuruzPhrasesListScene : public PhrasesBaseListScene {
private:
    void setPhrasesToDisplay() override;
};

}  // namespace zorvic
