#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "model/comment_type.h"
#include "model/content/new_content.h"
#include "ui/navigation/create_scene.h"
#include "ui/navigation/link_result.h"
#include "ui/widgets/text/word_popup.h"

namespace zorvic {

class Node;
class ZorvicEnglishBaseScene;

// What the features offer to the layers below them and to each other. Each feature fills it from its module.cpp when
// the app starts; whoever looks something up must bear its absence. UI thread.
class Registry {
public:
    // Offers of one kind by their key. A later one replaces an earlier one.
    template <class Key, class Offer>
    class Table {
    public:
        void add(Key key, Offer offer) { _offers.insert_or_assign(std::move(key), std::move(offer)); }
        const Offer* find(const Key& key) const {
            const auto found = _offers.find(key);
            return found == _offers.end() ? nullptr : &found->second;
        }
        const std::map<Key, Offer>& all() const { return _offers; }

    private:
        std::map<Key, Offer> _offers;
    };

    struct Screen {
        ZorvicEnglishBaseScene* (*create)(SceneType, const SceneArgs&) = nullptr;
        bool isSheet = false;
    };

    // Gets the link's id: empty, or letters, digits, "_" and "-".
    using LinkRoute = std::function<LinkResult(const std::string& id)>;
    struct Link {
        LinkRoute route;
        bool readsId = true;
    };

    // What the feed needs of an entry: its id, empty when its record is unusable, and how to make its card later.
    struct FeedCard {
        std::string id;
        std::function<Node*(float width)> create;
    };
    using FeedCardReader = std::function<FeedCard(const ZorvicStructs::NewContentPreviewInfo& entry)>;
    // Told by how much the number of comments on an item, or on one phrase of it, has changed.
    using CommentCounter = std::function<void(const std::string& itemId, int phraseIndex, int change)>;

    enum class FilterChoice { GrammarTeachers, PodcastCategories };
    struct FilterOption {
        std::string title;
        std::string value;
    };
    using FilterOptions = std::function<std::vector<FilterOption>()>;

    template <class Class>
    void addScreen(SceneType type) {
        const auto create = [](SceneType made, const SceneArgs& args) -> ZorvicEnglishBaseScene* {
            return createScene<Class>(made, args);
        };
        screens.add(type, {create, Class::kIsSheet});
    }
    bool hasScreen(SceneType type) const { return screens.find(type) != nullptr; }

    // Links of the form "type=KEY&id=ID". This one loads the screen whatever the id.
    void addLink(std::string key, SceneType screen);
    // Loads the catalogue when the id is empty, "0" or "-1", and otherwise leaves the item to `openItem`.
    void addLink(std::string key, SceneType catalogue, std::function<void(const std::string& id)> openItem);
    void addLink(std::string key, LinkRoute route);

    Table<SceneType, Screen> screens;
    Table<std::string, Link> links;
    Table<ZorvicStructs::NewContentType, FeedCardReader> feedCards;
    Table<CommentType, CommentCounter> commentCounters;
    Table<FilterChoice, FilterOptions> filterOptions;
    WordPopupFactory wordPopup;
    // Makes the row of a phrase list from the record of its owner's type.
    std::function<Node*(const std::any& phrase, bool separator)> phraseRow;
    // Pushes the watch screen of the grammar lesson that a phrase comes from.
    std::function<void(const std::string& lessonId)> openGrammarLesson;
};

Registry& registry();

}  // namespace zorvic
