#pragma once

// The cookies of every transfer, in memory. Keeping them across restarts is the host's cookie store's job. Any thread.
//
// A store written in C++ calls `save`, `restore` and `clear`. One written in Java has the same through "EngineHelper":
//
//   onCookiesChanged(Ljava/lang/String;)V       the new `save` text, before the handler of the reply that changed it
//   native restoreCookies(Ljava/lang/String;)V  at start with the text last flushed; with an empty one to clear

#include <string>

namespace zorvic::CookieJar {

// One cookie a line, in the Netscape format, session cookies included. It holds the sign-in: never log it.
std::string save();
// Replaces all cookies; lines that are no cookie are skipped.
void restore(const std::string& saved);
void clear();
// The value of the first cookie of that name, or an empty text.
std::string getValue(const std::string& name);

// For the engine.
void addNatives();
void attach(void* curlHandle);
// Takes an attached handle off the jar, and gives it these cookies of its own.
void detach(void* curlHandle, const std::string& saved);
void reportChange();

}  // namespace zorvic::CookieJar
