// The library's one exported function. What it makes lasts as long as the process.

#include <list>

#include "app/app.h"
#include "base/log.h"
#include "hosts/jvm/engine_natives.h"
#include "hosts/jvm/jvm_host.h"
#include "hosts/jvm/native_binding.h"

namespace zorvic {
namespace {

void registerNatives(JNIEnv* env, JvmHost& host) {
    // A list, since each closure holds its binding's address and the elements must stay put. It is
    // never destroyed, so Java may call them up to the end of the process.
    static auto& bindings = *new std::list<NativeBinding>;
    for (const Java::Native& native : Java::natives()) {
        const jclass type = host.findClass(env, native.className);
        if (type && bindings.emplace_back(native).registerWith(env, type)) continue;
        logMessage("Java lacks %s.%s%s, a native", native.className.c_str(), native.method.c_str(),
                   native.signature().c_str());
    }
}

}  // namespace
}  // namespace zorvic

extern "C" JNIEXPORT jint JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    using namespace zorvic;
    JNIEnv* env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_6) != JNI_OK) return JNI_ERR;
    // Inside JNI_OnLoad, FindClass uses the loader of the class that loaded the library, so it can
    // see the app's classes. The host takes its loader from this class.
    const jclass engine = env->FindClass(JvmHost::fullName(kEngineClass).c_str());
    if (!engine) return JNI_ERR;

    auto* const host = new JvmHost(env, engine);
    Java::setHost(host);
    // Both fill the table that registerNatives then goes through once, so a native added later
    // would not be bound.
    App::addNatives();
    addEngineNatives();
    registerNatives(env, *host);
    return JNI_VERSION_1_6;
}
