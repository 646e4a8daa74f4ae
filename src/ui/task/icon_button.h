#pragma once

#include "engine/render/sprite.h"
#include "engine/widgets/button.h"

namespace zorvic {

// A square button of a player, with an icon in its middle that dims while it is held. UI thread.
class IconButton : public Button {
public:
    static IconButton* create(float side, const std::string& icon, Color tint = Color::White);
    // With an outline in the icon's colour.
    static IconButton* createFramed(float side, const std::string& icon, Color tint = Color::White);

    void setIcon(const std::string& icon);
    Sprite* getIcon() const { return _icon; }

protected:
    void onStateChanged() override;

private:
    Sprite* _icon = nullptr;
};

}  // namespace zorvic
