// Likes and the progress sync, for content of every kind.
#include <set>

#include "service/frame/site.h"
#include "service/routes/features.h"
#include "service/state/items.h"

namespace zorvic::service {
namespace {

Reply listStates(Call& call) {
    Array states;
    std::set<std::string> listed;
    for (const std::string& id : split(call.text("ids"), ',')) {
        // Unknown ids and repeats are dropped without a refusal, and the rest keep the order of
        // the request: "5,9,5" gives 5 and 9, if both exist. insert() reports false in second for
        // an id that is already in the set.
        if (!itemExists(call.db, id) || !listed.insert(id).second) continue;
        states.push_back(itemStateJson(call.db, call.userOrGuest(), id));
    }
    return states;
}

// The flag is captured by value because the handler outlives this call. The like count is read
// after the change, so the reply includes it.
Handler markLiked(bool liked) {
    return [liked](Call& call) -> Reply {
        const UserId user = call.user();
        const std::string id = call.requiredText("id");
        if (!itemExists(call.db, id)) throw Refusal{kNotFound, "no such item"};
        setLiked(call.db, user, id, liked);
        return Object{{"num_likes", itemState(call.db, user, id).likes}};
    };
}

}  // namespace

void addItemStates(Site& site) {
    createItemTables(site.db());
    site.post("/api2/common/progress", listStates);
    // One pair of handlers serves both sets of routes, as an item is found by its id alone and its
    // kind is not asked for.
    site.get("/api/viriruvuruz/like.php", markLiked(true));
    site.get("/api/viriruvuruz/unlike.php", markLiked(false));
    site.get("/api2/dialogs/like", markLiked(true));
    site.get("/api2/dialogs/unlike", markLiked(false));
}

}  // namespace zorvic::service
