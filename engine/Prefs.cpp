/*
 * Keeps the settings in a map that answers reads, and passes each change on to the database when
 * one is open. Memory changes first, so a failed write loses nothing in the session: it is logged
 * and marks the state dirty. Save then rewrites the whole file from the map, and Close tries that
 * once more before it drops both.
 */
#include "engine/Prefs.h"

#include "engine/Log.h"
#include "engine/PrefsDatabase.h"

#include <memory>
#include <variant>

namespace morvik::engine {

namespace {

struct PrefsState {
    PrefsDatabase::Values values;
    std::unique_ptr<PrefsDatabase> db;
    // A write-through failed: the file may be behind memory until Save succeeds.
    bool dirty = false;
};

PrefsState& State() {
    static PrefsState state;
    return state;
}

void Written(const Result<void>& result) {
    if (result)
        return;
    State().dirty = true;
    Log::Warning(result.error());
}

void Store(std::string_view key, PrefsValue value) {
    auto& state = State();
    auto found = state.values.find(key);
    // The comparison covers type and value, so 1 and 1.0f differ. Setting an unchanged value costs
    // no disk write.
    if (found != state.values.end() && found->second == value)
        return;
    if (found != state.values.end())
        found->second = value;
    else
        state.values.emplace(std::string(key), value);
    if (state.db)
        Written(state.db->Put(key, value));
}

template <typename T>
const T* Find(std::string_view key) {
    auto& values = State().values;
    auto found = values.find(key);
    // get_if gives null when the key holds another type, so the getters treat that like a missing
    // key.
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

} // namespace

Result<void> Prefs::Open(const std::filesystem::path& file) {
    // Closing first saves what the old file still lacks and empties memory. The state is filled
    // only after both steps below succeed, so a failure leaves an empty store without a database.
    Close();
    MORVIK_TRY(db, PrefsDatabase::Open(file));
    MORVIK_TRY(values, db->LoadAll());
    auto& state = State();
    state.values = std::move(values);
    state.db = std::move(db);
    Log::Info("Prefs: opened " + file.string() + " with " + std::to_string(state.values.size()) + " keys");
    return {};
}

void Prefs::Close() {
    auto& state = State();
    if (state.db && state.dirty) {
        if (auto saved = Save(); !saved)
            Log::Warning(saved.error());
    }
    // Reached even when the save failed, so changes that never got to the file end here.
    state.db.reset();
    state.values.clear();
    state.dirty = false;
}

bool Prefs::IsOpen() {
    return State().db != nullptr;
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    Store(key, std::string(value));
}
void Prefs::SetInt(std::string_view key, int value) {
    Store(key, value);
}
void Prefs::SetFloat(std::string_view key, float value) {
    Store(key, value);
}

std::string Prefs::GetString(std::string_view key, std::string_view fallback) {
    const auto* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

int Prefs::GetInt(std::string_view key, int fallback) {
    const auto* value = Find<int>(key);
    return value ? *value : fallback;
}

float Prefs::GetFloat(std::string_view key, float fallback) {
    const auto* value = Find<float>(key);
    return value ? *value : fallback;
}

bool Prefs::HasKey(std::string_view key) {
    return State().values.contains(key);
}

void Prefs::DeleteKey(std::string_view key) {
    auto& state = State();
    auto found = state.values.find(key);
    // A missing key needs no write.
    if (found == state.values.end())
        return;
    state.values.erase(found);
    if (state.db)
        Written(state.db->Remove(key));
}

void Prefs::DeleteAll() {
    auto& state = State();
    state.values.clear();
    if (state.db)
        Written(state.db->RemoveAll());
}

Result<void> Prefs::Save() {
    auto& state = State();
    if (!state.db || !state.dirty)
        return {};
    // Replacing everything also repeats failed deletions, which writing only the present keys
    // would leave undone.
    if (auto written = state.db->ReplaceAll(state.values); !written)
        return written;
    state.dirty = false;
    return {};
}

} // namespace morvik::engine
