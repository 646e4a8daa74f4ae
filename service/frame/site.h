// The routes and the state behind them, apart from HTTP. Features add themselves to it before it serves; after that
// `handle` may be called from any thread and runs one handler at a time, each in a transaction.
#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "service/frame/call.h"
#include "service/options.h"

namespace zorvic::service {

using Handler = std::function<Reply(Call&)>;

/// A handler that is also given something of its feature's, which it keeps alive.
template <class State>
Handler with(std::shared_ptr<State> state, Reply (*handler)(Call&, State&)) {
    return [state, handler](Call& call) { return handler(call, *state); };
}

/// One kind of lesson, as the study plan, homework and the feed see it.
struct ContentKind {
    /// In the order in which a learner should meet them.
    std::vector<std::string> ids;
    /// The catalogue record of an item, with the sender's state.
    std::function<Value(Call&, const std::string& id)> preview;
};

class Site {
public:
    Site(Options options, std::string baseUrl);

    /// A path that ends in "*" takes every path that starts like it; an exact or longer one wins.
    void get(const std::string& path, Handler handler);
    void post(const std::string& path, Handler handler);
    /// For GET and POST alike.
    void any(const std::string& path, const Handler& handler);
    /// The same, under "/test/" and only when testing.
    void control(const std::string& name, const Handler& handler);

    /// Runs `fill` unless this database has had the samples of that name.
    void seed(const std::string& name, const std::function<void()>& fill);

    /// Under the name that the app's plan settings use: "viriruvuruz", "grammar", "podcast" and so on.
    std::map<std::string, ContentKind> contentKinds;
    /// Each sets a feature's members of the signed-in user's info, such as "user_dictionary".
    std::vector<std::function<void(Call&, Value& info)>> userInfoParts;
    /// Tells who sent a request.
    std::function<UserId(const Request&)> identify;

    Reply handle(const Request& request);
    /// Every path that answers to the method, as it was added.
    std::vector<std::string> paths(const std::string& method) const;

    Database& db() { return _db; }
    const Options& options() const { return _options; }
    const std::string& baseUrl() const { return _baseUrl; }
    int64_t now() const;
    /// The clock runs on from there.
    void setNow(int64_t timestamp);

private:
    using Routes = std::map<std::string, Handler>;

    Reply route(const Request& request);

    Options _options;
    std::string _baseUrl;
    Database _db;
    std::map<std::string, Routes> _routesByMethod;
    std::atomic<int64_t> _clockShift = 0;
    std::mutex _mutex;
};

}  // namespace zorvic::service
