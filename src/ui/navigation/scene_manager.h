#pragma once

// The navigator: the one scene, its stack of screens, and the sheets, popups and side menu around them. A type
// without a screen changes nothing, and neither does any call before initBaseScene. UI thread.

#include <string>
#include <vector>

#include "ui/navigation/link_result.h"
#include "ui/navigation/scene_args.h"
#include "ui/navigation/scene_type.h"

namespace zorvic {

class Node;
class ZorvicEnglishBaseScene;

namespace SceneManager {

constexpr int kPopOne = -1;
constexpr int kSheetZOrder = 1;

// Builds the scene anew and empty; whatever was shown goes.
void initBaseScene();
// Sign-in, the e-mail confirmation or the study plan, by the current user; the feed while the plan has no screens.
void loadFirstScene();

// Replaces the whole stack, at once. Popups and sheets stay. The side menu highlights the screen's entry, if it has
// one.
void loadScene(SceneType type, const SceneArgs& args = {});
// These slide, and first finish a slide that is under way.
void pushScene(SceneType type, const SceneArgs& args = {});
void pushScene(ZorvicEnglishBaseScene* screen);
void replacePushedScene(SceneType type, const SceneArgs& args = {});
// Keeps `count` screens from the bottom. The only screen gives way to the feed. Dropped while another pop slides.
void popScene(int count = kPopOne);

void showSceneFromBottom(SceneType type, const SceneArgs& args = {});
void showSceneFromBottom(Node* sheet, int zOrder = kSheetZOrder);
void showPopup(Node* popup);
// Only if that version is newer than the app's.
void showMinVersionPopup(const std::string& version);
// Opens the link that OpenAppHelper holds.
LinkResult loadSceneFromOpenURL();

// A screen that is not shown yet, or null: for a sheet that its caller sets up first.
ZorvicEnglishBaseScene* initLayer(SceneType type, const SceneArgs& args = {});
bool isLoginScene(SceneType type);

// Whether the stacked screens, and whether anything at all, takes touches.
void setContentEnable(bool enabled);
void setAllEnable(bool enabled);
bool isAllEnabled();

// The top of the stack: null and None when it is empty. A screen that is still being made is not on it.
ZorvicEnglishBaseScene* getCurrLayer();
SceneType getCurrScene();
int getScenesStackSize();
// The stack from the bottom, then the sheets that are open.
std::vector<ZorvicEnglishBaseScene*> getScreensAndSheets();
Node* getMainFrame();

void updateOrientation();
void applicationDidEnterBackground();
void applicationWillEnterForeground();

// Whether a drag opens the side menu.
void setBurgerMenuEnabled(bool enabled);
bool isBurgerMenuOpened();
void forceOpenBurgerMenu();
void forceCloseBurgerMenu();
void updateBurgerMenu();

}  // namespace SceneManager
}  // namespace zorvic
