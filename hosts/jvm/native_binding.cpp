/*
 * Turns a native of the table into a function that the JVM can call. The constructor describes its
 * C parameters to libffi and gets a closure, and registerWith hands that function's address to the
 * JVM. When Java calls it, enter converts the raw arguments and runs the native, and a
 * std::exception becomes a Java one.
 */
#include "hosts/jvm/native_binding.h"

#include <cstring>
#include <exception>

#include "hosts/jvm/jni_values.h"

namespace zorvic {
namespace {

// The JNIEnv and the class.
constexpr size_t kLeadingArguments = 2;

// These widths must match JNI's: jboolean is an unsigned byte, jint 32 bits and jlong 64. Texts
// and lists travel as references.
ffi_type* typeOf(const Java::Value& value) {
    if (std::holds_alternative<bool>(value)) return &ffi_type_uint8;
    if (std::holds_alternative<int>(value)) return &ffi_type_sint32;
    if (std::holds_alternative<int64_t>(value)) return &ffi_type_sint64;
    return std::holds_alternative<float>(value) ? &ffi_type_float : &ffi_type_pointer;
}

}  // namespace

NativeBinding::NativeBinding(Java::Native native)
    : _native(std::move(native)), _types(kLeadingArguments, &ffi_type_pointer) {
    for (const Java::Value& parameter : _native.parameters) _types.push_back(typeOf(parameter));
    _closure = static_cast<ffi_closure*>(ffi_closure_alloc(sizeof(ffi_closure), &_function));
    // libffi keeps the addresses of the type list, _shape and this object, so the list is complete
    // by now and none of them may move.
    const bool made = _closure &&
                      ffi_prep_cif(&_shape, FFI_DEFAULT_ABI, _types.size(), &ffi_type_void, _types.data()) == FFI_OK &&
                      ffi_prep_closure_loc(_closure, &_shape, enter, this, _function) == FFI_OK;
    if (!made) _function = nullptr;
}

NativeBinding::~NativeBinding() {
    if (_closure) ffi_closure_free(_closure);
}

bool NativeBinding::registerWith(JNIEnv* env, jclass type) const {
    std::string name = _native.method, signature = _native.signature();
    const JNINativeMethod method{name.data(), signature.data(), _function};
    if (_function) env->RegisterNatives(type, &method, 1);
    return !Jni::takeException(env) && _function;
}

void NativeBinding::enter(ffi_cif* shape, void* /*result*/, void** arguments, void* binding) {
    JNIEnv* const env = *static_cast<JNIEnv**>(arguments[0]);
    const Java::Native& native = static_cast<const NativeBinding*>(binding)->_native;
    try {
        Java::Arguments values;
        for (size_t i = kLeadingArguments; i < shape->nargs; ++i) {
            jvalue value{};
            // The members of a jvalue share one address, so copying the type's own size, 1 byte
            // for bool or 8 for int64_t, fills the right one.
            std::memcpy(&value, arguments[i], shape->arg_types[i]->size);
            values.push_back(Jni::fromJava(env, value, native.parameters[i - kLeadingArguments]));
        }
        native.run(values);
    } catch (const std::exception& failure) {
        // It must not unwind through the JVM's frames.
        env->ThrowNew(env->FindClass("java/lang/IllegalStateException"), failure.what());
    }
}

}  // namespace zorvic
