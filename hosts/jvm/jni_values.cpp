/*
 * Converts the bridge's values to JNI's and back, with one visitor for each direction and the
 * variant's alternative choosing the conversion. An exception raised while a Java value is being
 * made stays pending, so the caller must check for it before calling Java; takeException clears it
 * and turns it into text. What comes from Java is copied, so it outlives its reference.
 */
#include "hosts/jvm/jni_values.h"

#include "base/utf8.h"

namespace zorvic::Jni {
namespace {

using Texts = std::vector<std::string>;

// Room that a frame reserves. List elements are freed one by one, so a long list does not use it
// up.
constexpr jint kFrameCapacity = 32;

jobject toList(JNIEnv* env, const Texts& texts) {
    const jclass type = env->FindClass("java/util/ArrayList");
    const jmethodID add = env->GetMethodID(type, "add", "(Ljava/lang/Object;)Z");
    const jobject list = env->NewObject(type, env->GetMethodID(type, "<init>", "()V"));
    // An exception ends the loop, since few JNI calls are allowed while one is pending. The caller
    // then gets a partial list and the exception.
    for (size_t i = 0; i < texts.size() && !env->ExceptionCheck(); ++i) {
        const jstring text = toString(env, texts[i]);
        if (text) env->CallBooleanMethod(list, add, text);
        env->DeleteLocalRef(text);
    }
    return list;
}

Texts toTexts(JNIEnv* env, jobject list) {
    if (!list) return {};
    // One call copies the elements out, so the loop needs no further Java methods. A null element
    // becomes an empty text.
    const jmethodID toArray = env->GetMethodID(env->GetObjectClass(list), "toArray", "()[Ljava/lang/Object;");
    const auto array = static_cast<jobjectArray>(env->CallObjectMethod(list, toArray));
    if (takeException(env)) return {};
    Texts texts;
    for (jsize i = 0, count = env->GetArrayLength(array); i < count; ++i) {
        const jobject text = env->GetObjectArrayElement(array, i);
        texts.push_back(toText(env, text));
        env->DeleteLocalRef(text);
    }
    return texts;
}

struct ToJava {
    JNIEnv* env;
    jvalue operator()(std::monostate) const { return {}; }
    jvalue operator()(bool value) const { return {.z = value}; }
    jvalue operator()(int value) const { return {.i = value}; }
    jvalue operator()(int64_t value) const { return {.j = value}; }
    jvalue operator()(float value) const { return {.f = value}; }
    jvalue operator()(const std::string& value) const { return {.l = toString(env, value)}; }
    jvalue operator()(const Texts& value) const { return {.l = toList(env, value)}; }
};

// A jvalue does not say which member is set, so the visited value tells it by its type; its
// content is ignored.
struct FromJava {
    JNIEnv* env;
    jvalue value;
    Java::Value operator()(std::monostate) const { return {}; }
    Java::Value operator()(bool) const { return value.z != JNI_FALSE; }
    Java::Value operator()(int) const { return value.i; }
    Java::Value operator()(int64_t) const { return int64_t{value.j}; }
    Java::Value operator()(float) const { return value.f; }
    Java::Value operator()(const std::string&) const { return toText(env, value.l); }
    Java::Value operator()(const Texts&) const { return toTexts(env, value.l); }
};

}  // namespace

LocalFrame::LocalFrame(JNIEnv* env) : _env(env), _pushed(env->PushLocalFrame(kFrameCapacity) == JNI_OK) {}

LocalFrame::~LocalFrame() {
    // Popping without a push would free the caller's references. With null nothing survives, so a
    // result must be copied or made global first.
    if (_pushed) _env->PopLocalFrame(nullptr);
}

std::string toText(JNIEnv* env, jobject string) {
    if (!string) return {};
    const auto source = static_cast<jstring>(string);
    std::u16string units(env->GetStringLength(source), u'\0');
    env->GetStringRegion(source, 0, static_cast<jsize>(units.size()), reinterpret_cast<jchar*>(units.data()));
    return utf8::fromUtf16(units);
}

jstring toString(JNIEnv* env, const std::string& text) {
    const std::u16string units = utf8::toUtf16(text);
    return env->NewString(reinterpret_cast<const jchar*>(units.data()), static_cast<jsize>(units.size()));
}

jvalue toJava(JNIEnv* env, const Java::Value& value) {
    // Once one value has failed, later ones become zeros without another call into Java.
    return env->ExceptionCheck() ? jvalue() : std::visit(ToJava{env}, value);
}

Java::Value fromJava(JNIEnv* env, jvalue value, const Java::Value& type) {
    return std::visit(FromJava{env, value}, type);
}

std::optional<std::string> takeException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return std::nullopt;
    const LocalFrame frame(env);
    const jthrowable exception = env->ExceptionOccurred();
    // Cleared before getName, which may not be called while an exception is pending.
    env->ExceptionClear();
    // Only its class: the message may quote an argument, and that may be a secret.
    const jclass type = env->GetObjectClass(exception);
    const jmethodID getName = env->GetMethodID(env->GetObjectClass(type), "getName", "()Ljava/lang/String;");
    const jobject name = env->CallObjectMethod(type, getName);
    // If getName itself fails, the text is empty but still present, so callers see that there was
    // an exception.
    env->ExceptionClear();
    return toText(env, name);
}

}  // namespace zorvic::Jni
