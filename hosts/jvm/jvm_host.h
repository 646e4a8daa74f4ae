#pragma once

#include <jni.h>

#include <map>
#include <mutex>
#include <set>

#include "engine/platform/java_bridge.h"

namespace zorvic {

// Answers the bridge's calls from a real JVM, looking each method up by class, name and signature. It lives as long as
// the process. Any thread; one that the JVM does not know is attached until it ends.
class JvmHost : public Java::Host {
public:
    // `anchor` is any class of the app: the others come from its loader, which an attached thread would not see.
    JvmHost(JNIEnv* env, jclass anchor);

    // "com/zorvic/english/AudioPlayer"
    static std::string fullName(std::string_view className);
    // Null when the app has no such class.
    jclass findClass(JNIEnv* env, std::string_view className);

    std::optional<Java::Value> invoke(const Java::Call& call) override;

private:
    // A static method has no object.
    struct Target {
        jclass type = nullptr;
        jobject object = nullptr;
        jmethodID method = nullptr;
    };

    JNIEnv* attach() const;
    Target findTarget(JNIEnv* env, const Java::Call& call);
    static jvalue callTarget(JNIEnv* env, const Target& target, const Java::Value& resultType, const jvalue* arguments);
    void reportMissing(const std::string& method);

    JavaVM* _vm = nullptr;
    jobject _loader = nullptr;
    jmethodID _loadClass = nullptr;

    std::mutex _mutex;
    std::map<std::string, jclass, std::less<>> _classes;
    std::set<std::string> _reported;
};

}  // namespace zorvic
