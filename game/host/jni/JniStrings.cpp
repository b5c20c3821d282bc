/*
 * Moves texts across JNI as UTF-16 units and leaves the encoding to utf8ToUtf16 and utf16ToUtf8.
 * An exception raised on the way is cleared, so the caller can go on using JNI.
 */
#include "game/host/jni/JniStrings.h"

#include "game/host/TextEncoding.h"

std::string fromJavaString(JNIEnv* env, jstring text) {
    if (!text)
        return {};
    jsize length = env->GetStringLength(text);
    // The length counts UTF-16 units, not characters, so the buffer matches the region exactly.
    std::u16string units(static_cast<size_t>(length), u'\0');
    // Region copies need no release and cannot leave the string pinned.
    env->GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return {};
    }
    return utf16ToUtf8(units);
}

jstring newJavaString(JNIEnv* env, std::string_view text) {
    std::u16string units = utf8ToUtf16(text);
    jstring s = env->NewString(reinterpret_cast<const jchar*>(units.data()),
                               static_cast<jsize>(units.size()));
    if (!s && env->ExceptionCheck())
        env->ExceptionClear();
    return s;
}
