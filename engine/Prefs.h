#pragma once
// Prefs: the persistent key-value settings (sound on, last login name, tutorial seen). Each key holds
// one typed value, string, int or float; reading a key as another type gives the fallback, as setting
// it again with another type replaces it. Values live in memory and every change is written through
// to one SQLite file at once, so nothing set is lost on Close, on exit, or in a crash; Save() only
// retries writes that failed. Not for credentials: those go to the platform credential store.
//
// Before Open and after Close the store is in memory only and starts empty (tests use it so). Open
// replaces what is in memory with the file's contents. A damaged file is moved aside, logged, and a
// fresh store starts. Main thread only.

#include "platform/Result.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace morvik::engine {

class Prefs {
public:
    // Usually DataFolder::Resolve("prefs.sqlite"). On failure Prefs stays an empty in-memory store.
    static Result<void> Open(const std::filesystem::path& file);
    static void Close();
    static bool IsOpen();

    static void SetString(std::string_view key, std::string_view value);
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    static void SetInt(std::string_view key, int value);
    static int GetInt(std::string_view key, int fallback = 0);
    static void SetFloat(std::string_view key, float value);
    static float GetFloat(std::string_view key, float fallback = 0.0f);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Makes the file match memory when a write-through failed since; otherwise nothing to do.
    static Result<void> Save();
};

} // namespace morvik::engine
