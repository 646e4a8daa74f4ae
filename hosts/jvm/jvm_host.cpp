/*
 * Carries a bridge call into Java: invoke attaches the thread, finds the class and method,
 * converts the arguments, calls, and copies the result into a C++ value. A thread that cannot
 * attach, a missing method or an exception from the call gives nullopt. One mutex guards the class
 * cache and the set of reported methods, and is released while a class loads. Local references
 * live in a frame for the length of a call, while cached classes and the loader are global.
 */
#include "hosts/jvm/jvm_host.h"

#include <algorithm>

#include "base/log.h"
#include "build_settings.h"
#include "hosts/jvm/jni_values.h"

namespace zorvic {
namespace {

struct Attachment {
    JavaVM* vm = nullptr;
    // Runs when the thread ends, since an attached thread must detach before it exits.
    ~Attachment() {
        if (vm) vm->DetachCurrentThread();
    }
};

// Loaders want dots, as in com.zorvic.english.AudioPlayer; FindClass and signatures want the
// slashes that fullName puts in.
std::string dottedName(std::string_view className) {
    return ZORVIC_JAVA_PACKAGE "." + std::string(className);
}

}  // namespace

JvmHost::JvmHost(JNIEnv* env, jclass anchor) {
    const Jni::LocalFrame frame(env);
    env->GetJavaVM(&_vm);
    _loadClass =
        env->GetMethodID(env->FindClass("java/lang/ClassLoader"), "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    const jobject loader = env->CallObjectMethod(
        anchor, env->GetMethodID(env->GetObjectClass(anchor), "getClassLoader", "()Ljava/lang/ClassLoader;"));
    // Global, because the local reference ends with the frame. If this fails the loader stays
    // null, and findClass finds nothing.
    if (!Jni::takeException(env)) _loader = env->NewGlobalRef(loader);
}

std::string JvmHost::fullName(std::string_view className) {
    std::string name = dottedName(className);
    std::ranges::replace(name, '.', '/');
    return name;
}

JNIEnv* JvmHost::attach() const {
    void* env = nullptr;
    // Only a thread that was detached gets an Attachment, so one that Java or other code attached
    // is not detached here. A daemon thread does not hold up the JVM's exit.
    if (_vm->GetEnv(&env, JNI_VERSION_1_6) == JNI_EDETACHED) {
        if (_vm->AttachCurrentThreadAsDaemon(&env, nullptr) != JNI_OK) return nullptr;
        thread_local Attachment attachment;
        attachment.vm = _vm;
    }
    return static_cast<JNIEnv*>(env);
}

jclass JvmHost::findClass(JNIEnv* env, std::string_view className) {
    std::unique_lock lock(_mutex);
    // A null entry counts as known, so a class found missing is not looked for again.
    if (const auto known = _classes.find(className); known != _classes.end()) return known->second;
    // Loading runs Java code, which may call back in here.
    lock.unlock();
    const Jni::LocalFrame frame(env);
    const jobject type =
        _loader ? env->CallObjectMethod(_loader, _loadClass, Jni::toString(env, dottedName(className))) : nullptr;
    const bool missing = Jni::takeException(env) || !type;
    lock.lock();
    // Another thread may have added the class meanwhile. Its entry then stands, and this reference
    // is freed with the frame.
    const auto [entry, isNew] = _classes.emplace(className, nullptr);
    if (isNew && !missing) entry->second = static_cast<jclass>(env->NewGlobalRef(type));
    return entry->second;
}

JvmHost::Target JvmHost::findTarget(JNIEnv* env, const Java::Call& call) {
    const jclass type = findClass(env, call.className);
    if (!type) return {};
    const std::string name(call.method), signature = call.signature();
    // A missing method leaves a null ID and a pending exception, which invoke clears.
    if (!call.onInstance) return {type, nullptr, env->GetStaticMethodID(type, name.c_str(), signature.c_str())};

    // An instance method runs on the object that the class's static getInstance gives. That method
    // must be declared to return the class itself, since the signature names it.
    const jmethodID get = env->GetStaticMethodID(type, "getInstance", ("()L" + fullName(call.className) + ";").c_str());
    const jobject instance = get ? env->CallStaticObjectMethod(type, get) : nullptr;
    if (env->ExceptionCheck() || !instance) return {};
    return {type, instance, env->GetMethodID(type, name.c_str(), signature.c_str())};
}

jvalue JvmHost::callTarget(JNIEnv* env, const Target& target, const Java::Value& resultType, const jvalue* arguments) {
    // Picks the instance or the static form; both take their arguments as a jvalue array. The
    // result type differs from call to call, hence the generic parameters.
    const auto call = [&](auto onClass, auto onObject) {
        return target.object ? (env->*onObject)(target.object, target.method, arguments)
                             : (env->*onClass)(target.type, target.method, arguments);
    };
    jvalue result{};
    if (std::holds_alternative<std::monostate>(resultType)) {
        call(&JNIEnv::CallStaticVoidMethodA, &JNIEnv::CallVoidMethodA);
    } else if (std::holds_alternative<bool>(resultType)) {
        result.z = call(&JNIEnv::CallStaticBooleanMethodA, &JNIEnv::CallBooleanMethodA);
    } else if (std::holds_alternative<int>(resultType)) {
        result.i = call(&JNIEnv::CallStaticIntMethodA, &JNIEnv::CallIntMethodA);
    } else if (std::holds_alternative<int64_t>(resultType)) {
        result.j = call(&JNIEnv::CallStaticLongMethodA, &JNIEnv::CallLongMethodA);
    } else if (std::holds_alternative<float>(resultType)) {
        result.f = call(&JNIEnv::CallStaticFloatMethodA, &JNIEnv::CallFloatMethodA);
    } else {
        result.l = call(&JNIEnv::CallStaticObjectMethodA, &JNIEnv::CallObjectMethodA);
    }
    return result;
}

std::optional<Java::Value> JvmHost::invoke(const Java::Call& call) {
    JNIEnv* const env = attach();
    if (!env) return std::nullopt;
    const Jni::LocalFrame frame(env);
    const auto name = [&] { return std::string(call.className) + "." + std::string(call.method) + call.signature(); };

    const Target target = findTarget(env, call);
    if (Jni::takeException(env) || !target.method) {
        reportMissing(name());
        return std::nullopt;
    }
    std::vector<jvalue> arguments;
    for (const Java::Value& argument : call.arguments) arguments.push_back(Jni::toJava(env, argument));
    // If an argument could not be made, Java is not called with the zeros in its place, and the
    // exception is logged below.
    const jvalue result = env->ExceptionCheck() ? jvalue() : callTarget(env, target, call.resultType, arguments.data());
    if (const auto exception = Jni::takeException(env)) {
        logMessage("%s threw %s", name().c_str(), exception->c_str());
        return std::nullopt;
    }
    // Copied to C++ before the frame frees the reference.
    return Jni::fromJava(env, result, call.resultType);
}

// Once each, since some are called every frame.
void JvmHost::reportMissing(const std::string& method) {
    const std::lock_guard lock(_mutex);
    if (_reported.insert(method).second) logMessage("Java lacks %s", method.c_str());
}

}  // namespace zorvic
