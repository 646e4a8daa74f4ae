#pragma once

#include <deque>
#include <map>

#include "engine/platform/java_bridge.h"
#include "hosts/common/device_profile.h"
#include "hosts/common/media_player.h"

namespace zorvic {

// The app's Java side for a host without a JVM: a table that answers the bridge's calls, the little state behind it,
// and the events that Java would send. A host derives from it and adds what only it can do. It is the bridge's host
// while it lives. UI thread only, but for the facts about the device.
class JavaSide : public Java::Host {
public:
    // A native alert or a message box.
    struct Alert {
        struct Button {
            std::string caption;
            int code;
        };
        std::string id;
        std::string title;
        std::string message;
        // The refusing one first, the confirming one last.
        std::vector<Button> buttons;
    };

    explicit JavaSide(DeviceProfile device);
    ~JavaSide() override;

    std::optional<Java::Value> invoke(const Java::Call& call) override;

    // Starts the app, in portrait.
    bool launch(Size visibleSize, const std::string& resourceFolder);

    // Dismisses an alert if there is one; dropped while the app has the key locked.
    void pressBack();
    bool isBackKeyLocked() const { return _backKeyLocked; }
    void deliverPush(const std::string& text);
    // Offline really cuts the transfers.
    void setOnline(bool online);
    bool isOnline() const { return _online; }
    // Turns the device. The screen follows only while the app allows landscape.
    void rotate();
    bool isLandscape() const { return _landscape; }
    // Gives the stage another size, and has the app lay itself out for it.
    void resize(Size size);

    // The one on top, or null.
    const Alert* alert() const { return _alerts.empty() ? nullptr : &_alerts.back(); }
    void answerAlert(int code);

    // Whether the next social sign-ins are cancelled by the user.
    void cancelSocialSignIn(bool cancel) { _cancelsSocialSignIn = cancel; }

    const DeviceProfile& device() const { return _device; }

protected:
    virtual std::unique_ptr<MediaPlayer> createPlayer(bool video) = 0;
    // Only http and https addresses get here.
    virtual bool openInBrowser(const std::string& url) = 0;
    // The stage has its new size already.
    virtual void orientationChanged() {}
    virtual void alertsChanged() {}
    // Analytics and the support chat, which go nowhere else.
    virtual void record(const Java::Call& /*call*/) {}

    // Adds a method to the table, or replaces one. The handler's types are the method's signature.
    template <class Handler>
    void on(std::string_view className, std::string_view method, Handler handler) {
        add(className, method, std::function(std::move(handler)));
    }
    // Methods that take any arguments, return nothing and have nothing to do on this host.
    void ignore(std::string_view className, std::initializer_list<std::string_view> methods);
    // One line: the method, then its arguments, with the pairs of a list as name=value.
    static std::string describe(const Java::Call& call);
    // Call before what the players depend on goes.
    void releasePlayers();

private:
    using Method = std::function<std::optional<Java::Value>(const Java::Call&)>;
    using Players = std::map<int64_t, std::unique_ptr<MediaPlayer>>;

    template <class Result, class... Args>
    void add(std::string_view className, std::string_view method, std::function<Result(Args...)> handler);
    void add(std::string_view className, std::string_view method, Method answer);

    void addActivity();
    void addOrientation();
    void addNetwork();
    void addAlerts();
    void addOutsideServices();
    void addAudio();
    void addVideo();
    template <class Id, class Result, class... Args>
    void onPlayer(const char* method, std::function<Result(MediaPlayer&, Args...)> handler);

    void setLandscape(bool landscape);
    std::string showAlert(Alert alert);
    std::string cookieFile() const;

    DeviceProfile _device;
    std::map<std::string, Method> _methods;
    Players _audioPlayers;
    Players _videoPlayers;
    std::deque<Alert> _alerts;
    int _alertsShown = 0;
    bool _backKeyLocked = false;
    bool _online = true;
    bool _landscape = false;
    bool _allowsLandscape = false;
    bool _cancelsSocialSignIn = false;
};

template <class Result, class... Args>
void JavaSide::add(std::string_view className, std::string_view method, std::function<Result(Args...)> handler) {
    const auto run = [handler]<size_t... Index>([[maybe_unused]] const Java::Arguments& arguments,
                                                std::index_sequence<Index...>)
                         ->std::optional<Java::Value> {
        if (!(std::holds_alternative<std::decay_t<Args>>(arguments[Index]) && ...)) return std::nullopt;
        if constexpr (std::is_void_v<Result>) {
            handler(std::get<std::decay_t<Args>>(arguments[Index])...);
            return Java::Value();
        } else {
            return Java::Value(handler(std::get<std::decay_t<Args>>(arguments[Index])...));
        }
    };
    add(className, method, Method([run](const Java::Call& call) {
            const bool fits = call.arguments.size() == sizeof...(Args);
            return fits ? run(call.arguments, std::index_sequence_for<Args...>()) : std::nullopt;
        }));
}

}  // namespace zorvic
