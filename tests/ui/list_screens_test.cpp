/*
 * Runs whole list screens against a fake server: a catalogue with its filter sheet, sort popup and
 * paging, a search screen and a phrase list. For the catalogue, the screen asks its manager for a
 * page, the manager turns its filter and offset into a request, and the reply comes back to the
 * screen as cards. Tests press controls by name, let everything settle, then count requests and
 * look for what is shown. The manager is a global shared by the fixture and the screen, so it must
 * exist before the scene is loaded and outlive its pending work.
 */
#include "core/content/preview_manager.h"
#include "support/navigation_test.h"
#include "ui/navigation/lists/phrases_base_list_scene.h"
#include "ui/navigation/lists/search_scene.h"
#include "ui/toolkit.h"
#include "ui/widgets/cards/preview.h"
#include "ui/widgets/filters/filter_options.h"
#include "ui/widgets/filters/filter_popup.h"

namespace zorvic {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using namespace ZorvicStructs;

constexpr int kPageSize = 20;

struct Item {
    SyncInfo syncInfo;

    const std::string& sortTitle() const { return syncInfo.id; }
    // Dates are the same for all items, so they cannot decide an order between two of them.
    int sortDate() const { return 0; }
};

class ItemsManager : public PreviewManager<Item> {
public:
    explicit ItemsManager(ManagerType type)
        : PreviewManager({type, DataType::VideoPreview, DataType::VideoInfo, "item_", {"a_", "b_", "c_", "d_", "e_"}},
                         [](Json json) { return Item{{.id = json["post_id"].asString()}}; }) {
        // Called from this constructor's body, where virtual calls already reach the overrides
        // below; from the base constructor they would not.
        initManager();
    }

private:
    ApiRequest listRequest() const override {
        return ApiRequest("/list")
            .param("offset", previews().size())
            .param("category", getCurrentCategory())
            .param("level", static_cast<int>(getCurrentDifficult()))
            .param("hide", static_cast<int>(getCurrentHide()));
    }
    std::optional<Json> listItems(Json reply) const override { return itemsUnder(reply, "posts"); }
};

std::unique_ptr<ItemsManager> manager;

class ItemsScreen : public ListScene {
public:
    // Makes these inherited members public so that the tests can reach them.
    static constexpr int kCategories = 1;
    using ListScene::filterPanel;
    using ListScene::scroll;
    using ListScene::setCatalog;

private:
    APIManager* getManager() const override { return manager.get(); }
    std::vector<Catalog> getCatalogs() const override { return {{0, "Items"}, {kCategories, "Categories"}}; }
    void setCatalogInner(int catalog) override { manager->setCurrentCatalog(catalog); }
    bool isCategoryScroll() const override { return isActiveCatalog(kCategories); }
    bool isAllDownloadedContent() const override { return false; }
    Color getScrollBackgroundColor() const override { return Color::White; }
    void setEmptyScroll() override {
        // An empty page may also arrive when cards are already there, and then the text must not
        // appear.
        if (!hasCards()) setEmptyScrollText("No items");
    }
    void startDownload() override {
        const auto makeCard = [this](const Item& item) {
            return Preview::create(previewWidth, {.title = item.syncInfo.id});
        };
        // makeCard is copied into the callback, because the reply may come after this function has
        // returned and its locals are gone.
        requestPage(*manager, [this, makeCard](const auto& page) { showCards(page, makeCard); });
    }
};

class Catalogue : public NavigationTest {
protected:
    Catalogue() {
        registry().addScreen<ItemsScreen>(SceneType::VideoCatalogue);
        addBlankScreens({SceneType::Feed});
        serveItems(kPageSize);
    }
    ~Catalogue() override {
        // Outstanding replies and transitions finish first, since they may still use the manager
        // that is released next.
        settle();
        manager.reset();
    }

    void serveItems(int count) {
        std::string posts;
        for (int index = 0; index < count; ++index) {
            // Ids run from item100 upwards. The reply is the same for any offset, so a second
            // request returns the same items again, which the test on duplicates relies on.
            posts += std::string(index ? "," : "") + R"({"post_id": "item)" + std::to_string(100 + index) + "\"}";
        }
        server.reply("/list", R"({"posts": [)" + posts + "]}");
    }
    ItemsScreen* open(ManagerType type = ManagerType::VideoExercises) {
        // The screen takes its manager from the global, so the new one has to be in place before
        // the scene is loaded.
        manager = std::make_unique<ItemsManager>(type);
        SceneManager::loadScene(SceneType::VideoCatalogue);
        rest();
        return topScreen<ItemsScreen>();
    }
    static void rest() {
        settle();
        wait(1);
    }
    static void press(std::initializer_list<std::string> names) {
        for (const std::string& name : names) {
            tapOn(name);
            // Popups, animations and replies must finish before the next name is looked up, as it
            // may belong to something the last tap opened.
            rest();
        }
    }
    size_t loads() const { return server.requests("/list").size(); }
    static std::string badge() {
        const auto* count = static_cast<const Label*>(findShown("filter_count"));
        // "none" stands for a badge that is not shown at all, which differs from one showing a
        // number.
        return count ? count->getString() : "none";
    }
};

TEST_F(Catalogue, BuildsCardsLazilyKeepsItsPlaceAndAddsNoCardTwice) {
    serveItems(8);
    DynamicLoadingScrollView* list = open()->scroll;
    EXPECT_GT(list->getPendingCount(), 0u);
    EXPECT_FLOAT_EQ(findShown("item100")->getParent()->getWidth(), visibleWidth() - indent(2));

    drag({300, 200}, {300, 700});
    rest();
    const Vec2 place = list->getInnerContainerPosition();
    SceneManager::pushScene(SceneType::Feed);
    finishTransition();
    SceneManager::popScene();
    finishTransition();
    EXPECT_EQ(list->getInnerContainerPosition(), place);

    // The first pulls may only scroll through the cards still below, so up to five are allowed and
    // the loop stops at the second request.
    for (int pulls = 0; pulls < 5 && loads() < 2; ++pulls) {
        drag({300, 50}, {300, 1050});
        rest();
    }
    ASSERT_EQ(loads(), 2u);
    EXPECT_THAT(server.requests("/list")[1].target, HasSubstr("offset=8"));
    // The second page repeated the same 8 ids. Built and waiting cards together must still be 8,
    // and loading must end although nothing was added.
    EXPECT_EQ(list->getAutopositionChildren().size() + list->getPendingCount(), 8u);
    EXPECT_FALSE(list->isLoading());
}

TEST_F(Catalogue, KeepsItsPlaceWhenItGrowsWhileCovered) {
    DynamicLoadingScrollView* list = open()->scroll;
    drag({300, 200}, {300, 700});
    rest();
    const Node* card = list->getAutopositionChildren().front();
    const float place = card->getWorldBox().top();

    SceneManager::pushScene(SceneType::Feed);
    finishTransition();
    // The list grows while its screen is covered. The card's place on the screen is compared
    // afterwards, and not the container's position, because that changes with the height of the
    // content.
    list->addChildWithAutoPosition(Preview::create(card->getWidth(), {.title = "late"}));
    SceneManager::popScene();
    finishTransition();
    EXPECT_NEAR(card->getWorldBox().top(), place, 0.5f);
}

TEST_F(Catalogue, ShowsOneNoConnectionPanelHoweverOftenItIsRetried) {
    server.reply("/list", "", 500);
    const ItemsScreen* screen = open();
    press({"retry", "retry", "retry"});
    // One request comes from opening and three from the retries.
    EXPECT_EQ(loads(), 4u);
    // All direct children are counted, since a lookup by name would not reveal a second panel
    // behind the first.
    EXPECT_EQ(std::ranges::count(screen->getChildren(), "disconnect_node", &Node::getName), 1);

    serveItems(0);
    press({"retry"});
    EXPECT_FALSE(findShown("disconnect_node"));
    EXPECT_TRUE(findShown("No items"));
}

TEST_F(Catalogue, ReloadsOnceForASheetThatChangedAndNotForOneChangedBack) {
    open();
    // The difficulty is changed and then put back, so "apply" finds the filter as it was and must
    // not load again.
    press({"filter", "filter_difficulty", tr("hard_difficult"), "filter_difficulty", tr("any_difficult"), "apply"});
    EXPECT_EQ(loads(), 1u);
    EXPECT_EQ(badge(), "none");

    press({"filter", "filter_topic", tr("interview"), "filter_difficulty", tr("medium_difficult"), "filter_hide"});
    EXPECT_EQ(loads(), 1u);
    // The second tap meets the backdrop as it fades.
    tap(Vec2{300, 100});
    step(2);
    tap(Vec2{300, 100});
    rest();
    ASSERT_EQ(loads(), 2u);
    // A changed filter starts the list anew, hence offset 0 and not 20.
    EXPECT_THAT(server.requests("/list")[1].target, HasSubstr("offset=0&category=interview&level=2&hide=1"));
    EXPECT_EQ(badge(), "3");

    SceneManager::loadScene(SceneType::Feed);
    // This creates a new manager, so a badge of 3 shows that the topic, difficulty and hide
    // choices were kept outside the old one.
    open();
    EXPECT_EQ(badge(), "3");
    press({"filter", "reset", "apply"});
    EXPECT_TRUE(manager->isDefaultFilter());
    EXPECT_EQ(badge(), "none");
}

TEST_F(Catalogue, ARubricsCategoryIsNeitherCountedNorReset) {
    ItemsScreen* screen = open(ManagerType::Translations);
    // In catalogue 3 the category belongs to the rubric: it adds nothing to the badge and survives
    // a reset. In catalogue 2 it is an ordinary filter, counted as 1 and cleared.
    for (const auto& [catalog, count, kept] : {std::tuple(3, "none", "travel"), std::tuple(2, "1", "")}) {
        manager->setCurrentCatalog(catalog);
        manager->setCurrentCategory("travel");
        screen->setCatalog(catalog);
        EXPECT_EQ(badge(), count);
        press({"filter", "reset", "apply"});
        EXPECT_EQ(manager->getCurrentCategory(), kept);
    }
}

TEST_F(Catalogue, AnotherCatalogueClosesTheSheetAndCategoriesTakeTheWholeHeight) {
    ItemsScreen* screen = open();
    press({"filter", "filter_hide"});
    screen->setCatalog(ItemsScreen::kCategories);
    rest();
    EXPECT_FALSE(screen->filterPanel->isVisible());
    EXPECT_EQ(screen->scroll->getHeight(), screen->getHeight());

    screen->setCatalog(0);
    rest();
    // One load for opening and one for each change of catalogue; the choice left in the closed
    // sheet adds none.
    EXPECT_EQ(loads(), 3u);
    EXPECT_TRUE(findShown("filter"));
    EXPECT_FALSE(findShown("filter_hide"));
    EXPECT_EQ(topOf(screen->scroll), bottomOf(screen->filterPanel));
}

TEST_F(Catalogue, OnlyAnotherSortOrderReloads) {
    open();
    press({"sort", tr("by_rating")});
    // Rating is the order already in use, so choosing it again changes nothing.
    EXPECT_EQ(loads(), 1u);
    press({"sort", tr("by_date")});
    EXPECT_EQ(loads(), 2u);
    EXPECT_EQ(manager->getCurrentSort(), FilterSort::DateDescending);
    EXPECT_TRUE(findShown(tr("by_date"), findShown("sort")));
}

TEST_F(Catalogue, PopupsLeftOverFromAScreenThatIsGoneAreHarmless) {
    open();
    press({"filter", "filter_difficulty"});
    SceneManager::loadScene(SceneType::Feed);
    rest();
    // The option list is still there after its screen has gone. Tapping it must neither reach the
    // old screen nor change the filter.
    press({tr("hard_difficult")});
    EXPECT_TRUE(manager->isDefaultFilter());

    open();
    press({"sort"});
    SceneManager::loadScene(SceneType::Feed);
    rest();
    press({tr("by_date")});
    // Two screens were opened with one load each, so the late choice of an order has sent nothing.
    EXPECT_EQ(loads(), 2u);
}

TEST_F(Catalogue, TeachersComeFromTheRegistry) {
    registry().filterOptions.add(Registry::FilterChoice::GrammarTeachers, [] {
        return std::vector<Registry::FilterOption>{{"Emma", "41"}};
    });
    open(ManagerType::Grammar);
    press({"filter", "filter_topic", "Emma"});
    // The option's value is stored, not its title, and it goes to the teacher while the category
    // stays empty.
    EXPECT_EQ(manager->getCurrentTeacher(), "41");
    EXPECT_EQ(manager->getCurrentCategory(), "");
    EXPECT_FALSE(findShown("filter_accent"));
}

TEST_F(Catalogue, TheDictionaryHasAnEditModeThatItsOwnerMayRefuse) {
    FilterPanel* panel = open(ManagerType::Dictionary)->filterPanel;
    std::string heard;
    panel->edit_delete_callback = [&] { heard += "delete "; };
    panel->edit_cancel_callback = [&] { heard += "cancel"; };
    // Returning false refuses the edit mode, so the delete button must not appear.
    panel->edit_callback = [] { return false; };
    press({"edit"});
    EXPECT_FALSE(findShown("delete"));
    panel->edit_callback = [] { return true; };
    press({"edit", "delete", "cancel"});
    EXPECT_EQ(heard, "delete cancel");
    // Cancelling leaves the edit mode and brings the usual controls back.
    EXPECT_TRUE(findShown("sort"));

    EXPECT_EQ(FilterOptions::offeredSorts(*manager).size(), 4u);
    manager->setCurrentCatalog(1);
    EXPECT_EQ(FilterOptions::offeredSorts(*manager).size(), 2u);
}

TEST_F(Catalogue, AFilterPopupAtALowTargetKeepsOneRow) {
    // So close to the lower edge there is no room for both rows, but the popup must not shrink
    // below the height of one.
    FilterPopup* popup = FilterPopup::create({360, 20}, {{.title = "One"}, {.title = "Two"}});
    EXPECT_FLOAT_EQ(popup->getBackgroundSize().height, QVSizes::getDefaultSettingPanelHeight());
}

class QueriesScreen : public SearchScene {
public:
    using SearchScene::editBox;
    using SearchScene::finishDownloading;
    using SearchScene::startDownload;
    std::vector<std::string> sent;

private:
    // Queries are only recorded and no reply ever comes, so a test that needs the end of a search
    // calls finishDownloading itself.
    void requestList(const std::string& text) override { sent.push_back(text); }
};

class Search : public NavigationTest {
protected:
    Search() {
        registry().addScreen<QueriesScreen>(SceneType::VideoSearch);
        SceneManager::loadScene(SceneType::VideoSearch);
        screen = topScreen<QueriesScreen>();
        step();
    }
    static void search(const std::string& text) {
        Keyboard::insertText(text);
        Keyboard::press(Keyboard::Key::Return);
    }

    QueriesScreen* screen;
};

TEST_F(Search, SendsOnlyANewTextAndOnlyOnReturn) {
    EXPECT_TRUE(Keyboard::isOpen());
    EXPECT_TRUE(findShown(tr("search_hint")));
    EXPECT_FALSE(findShown("clear"));
    search("cat");
    screen->finishDownloading();
    EXPECT_TRUE(findShown(tr("no_search_result")));
    tapOn("search_field");
    // Nothing is typed, so the field still holds "cat", and Return on a text already searched
    // sends no second request.
    search("");
    EXPECT_THAT(screen->sent, ElementsAre("cat"));
}

TEST_F(Search, TheVeilBringsTheSearchedTextBack) {
    search("cat");
    tapOn("clear");
    Keyboard::insertText("dog");
    tapOn("veil");
    // "dog" was typed but never sent, so closing by the veil restores the last text that was.
    EXPECT_EQ(screen->editBox->getText(), "cat");
    EXPECT_FALSE(Keyboard::isOpen());
}

TEST_F(Search, TextThatWasClearedUnsentIsNeitherPagedNorTakenAsSearched) {
    search("cat");
    tapOn("clear");
    Keyboard::insertText("dog");
    screen->startDownload();
    tapOn("clear");
    search("dog");
    // The second "cat" is the page asked for while "dog" stood unsent in the field. The final
    // "dog" goes out because typing it earlier did not count as a search.
    EXPECT_THAT(screen->sent, ElementsAre("cat", "cat", "dog"));
}

class TwoPhrasesScreen : public PhrasesBaseListScene {
    // The strings are built explicitly because any_cast needs the exact type; a bare literal would
    // be stored as const char* and the cast in the row builder would throw.
    void setPhrasesToDisplay() override { phrases = {std::string("first"), std::string("second")}; }
};

using PhraseList = NavigationTest;

TEST_F(PhraseList, HasASeparatorOnEveryRowButTheFirst) {
    registry().phraseRow = [](const std::any& phrase, bool separator) {
        // Writes the separator flag into the text as a dash, so that the test can find it by name.
        return regularLabel((separator ? "-" : "") + std::any_cast<std::string>(phrase), 30);
    };
    registry().addScreen<TwoPhrasesScreen>(SceneType::VideoPhrases);
    SceneManager::loadScene(SceneType::VideoPhrases);
    step(3);
    EXPECT_TRUE(findShown("first"));
    EXPECT_TRUE(findShown("-second"));
}

}  // namespace
}  // namespace zorvic
