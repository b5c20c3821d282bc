#pragma once

#include <jni.h>

#include <string>
#include <string_view>

// Copies a host string into a UTF-8 std::string; a null string gives "". The text is read as
// UTF-16 rather than in JNI's modified UTF-8, so characters outside the basic plane and NUL
// arrive as proper UTF-8.
std::string fromJavaString(JNIEnv* env, jstring text);

// A new host string holding the UTF-8 text (a local reference the caller deletes), or null with
// the pending exception cleared when the VM cannot allocate it.
jstring newJavaString(JNIEnv* env, std::string_view text);
