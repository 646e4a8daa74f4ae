#pragma once

// The bridge's values as JNI has them. Texts go through UTF-16, since JNI's "UTF" functions mangle emoji. What these
// make is a local reference, for the caller's frame to free. Any attached thread.

#include <jni.h>

#include "engine/platform/java_bridge.h"

namespace zorvic::Jni {

// Frees the local references made while it lives.
class LocalFrame {
public:
    explicit LocalFrame(JNIEnv* env);
    ~LocalFrame();
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;

private:
    JNIEnv* _env;
    bool _pushed;
};

// Null gives an empty text.
std::string toText(JNIEnv* env, jobject string);
jstring toString(JNIEnv* env, const std::string& text);

jvalue toJava(JNIEnv* env, const Java::Value& value);
// `type` is any value of the wanted type.
Java::Value fromJava(JNIEnv* env, jvalue value, const Java::Value& type);

// Clears the pending exception, if there is one, and gives its description.
std::optional<std::string> takeException(JNIEnv* env);

}  // namespace zorvic::Jni
