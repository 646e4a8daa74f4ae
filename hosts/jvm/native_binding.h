#pragma once

#include <ffi.h>
#include <jni.h>

#include "engine/platform/java_bridge.h"

namespace zorvic {

// One native of the bridge's table as a C function of its JNI signature. libffi makes that function at run time, so a
// new native needs no code here. It must live as long as Java may call it, which may be on any thread.
class NativeBinding {
public:
    explicit NativeBinding(Java::Native native);
    ~NativeBinding();
    NativeBinding(const NativeBinding&) = delete;
    NativeBinding& operator=(const NativeBinding&) = delete;

    // False when the class declares no such native method.
    bool registerWith(JNIEnv* env, jclass type) const;

private:
    static void enter(ffi_cif* shape, void* result, void** arguments, void* binding);

    Java::Native _native;
    std::vector<ffi_type*> _types;
    ffi_cif _shape{};
    ffi_closure* _closure = nullptr;
    void* _function = nullptr;
};

}  // namespace zorvic
