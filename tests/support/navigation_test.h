#pragma once

#include "core/platform/back_key_android_helper.h"
#include "engine/text/label.h"
#include "support/core_test.h"
#include "ui/navigation/registry.h"
#include "ui/navigation/zorvic_english_base_scene.h"

namespace zorvic {

// A screen with a menu or a back button and nothing else, to stand for one that a test is not about.
class BlankScreen : public ZorvicEnglishBaseScene {
public:
    using ZorvicEnglishBaseScene::isCovered;
    using ZorvicEnglishBaseScene::topPanel;

private:
    void initUI() override {}
    void initTopAdditionalParams(TopPanel* panel) override {
        if (SceneManager::getScenesStackSize() == 0) {
            panel->addBurgerMenuButton();
        } else {
            panel->addBackButton();
        }
    }
};

// The core with the main scene on stage, user 7 signed in and an empty registry, which a test fills with the module
// under test and with blank screens.
class NavigationTest : public CoreTest {
protected:
    // Until the back key is free again.
    static constexpr float kTransitionSeconds = 1.3f;

    NavigationTest() {
        registry() = {};
        signIn(7);
        SceneManager::initBaseScene();
    }
    ~NavigationTest() override { registry() = {}; }

    static void addBlankScreens(std::initializer_list<SceneType> types) {
        for (const SceneType type : types) registry().addScreen<BlankScreen>(type);
    }
    template <class Screen = ZorvicEnglishBaseScene>
    static Screen* topScreen() {
        return dynamic_cast<Screen*>(SceneManager::getCurrLayer());
    }
    static void finishTransition() { wait(kTransitionSeconds); }
    static void pressBackKey() { BackKeyAndroidHelper::executeCallback(); }

    // The topmost visible label with that text, or node with that name; null when there is none.
    static Node* findShown(const std::string& textOrName, Node* root = scene()) {
        if (!root->isVisible()) return nullptr;
        const Node::Children below = root->getChildrenAndParts();
        for (auto node = below.rbegin(); node != below.rend(); ++node) {
            if (Node* found = findShown(textOrName, *node)) return found;
        }
        const auto* label = dynamic_cast<const Label*>(root);
        return root->getName() == textOrName || (label && label->getString() == textOrName) ? root : nullptr;
    }
    static void tapOn(const std::string& textOrName) {
        const Node* node = findShown(textOrName);
        ASSERT_NE(node, nullptr) << "nothing shows " << textOrName;
        tap(node);
    }
};

}  // namespace zorvic
