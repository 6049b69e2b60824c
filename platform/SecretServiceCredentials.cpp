/*
 * Keeps named secrets in the desktop's Secret Service through libsecret. Storing, lookup and
 * deletion share one schema and one attribute, which is how they find the same item. Available
 * tests the service with an asynchronous lookup under a time limit, while the other calls are
 * synchronous and set no limit, so they can block. Errors from GLib are owned by smart pointers
 * and turned into messages where the caller gets a Result.
 */
#include "platform/SecretServiceCredentials.h"

#include <libsecret/secret.h>

#include <cstdlib>
#include <memory>

namespace morvik::platform {

namespace {

// Built once on first use and valid until the program ends, so the pointer can be handed to
// libsecret freely. The attributes left zeroed end the list. With SECRET_SCHEMA_NONE the schema
// name takes part in matching, so changing it would hide secrets stored earlier.
const SecretSchema* Schema() {
    static const SecretSchema schema = [] {
        SecretSchema value{};
        value.name = "com.morvik.client";
        value.flags = SECRET_SCHEMA_NONE;
        value.attributes[0] = {"name", SECRET_SCHEMA_ATTRIBUTE_STRING};
        return value;
    }();
    return &schema;
}

constexpr const char* kAttribute = "name";
// No secret needs to exist under this name: a lookup that finds nothing but reports no error still
// proves that the service answers.
constexpr const char* kProbeName = "morvik-probe";
// After the lookup is cancelled, how long to wait for libsecret to say so before giving up on it.
constexpr std::chrono::milliseconds kCancelGrace{500};

struct ErrorFree {
    void operator()(GError* error) const { g_error_free(error); }
};
struct PasswordFree {
    void operator()(gchar* password) const { secret_password_free(password); }
};
struct ObjectUnref {
    void operator()(gpointer object) const { g_object_unref(object); }
};
struct ContextUnref {
    void operator()(GMainContext* context) const { g_main_context_unref(context); }
};
struct SourceDestroy {
    void operator()(GSource* source) const {
        g_source_destroy(source);
        g_source_unref(source);
    }
};

using ErrorPtr = std::unique_ptr<GError, ErrorFree>;

// Shared by the probe and its callback, which may outlive the probe if libsecret never answers.
struct ProbeState {
    // Set whatever the outcome, whereas answered needs a lookup without error. A cancelled lookup
    // is therefore done but not answered.
    bool done = false;
    bool answered = false;
};
using ProbeHandle = std::shared_ptr<ProbeState>;

// Takes over the heap-allocated share passed as data and frees it on return. The lookup has to be
// finished here even though the password itself is not used, because that is what yields the
// error.
void OnProbeLookup(GObject*, GAsyncResult* result, gpointer data) {
    const std::unique_ptr<ProbeHandle> state(static_cast<ProbeHandle*>(data));
    GError* rawError = nullptr;
    const std::unique_ptr<gchar, PasswordFree> password(secret_password_lookup_finish(result, &rawError));
    const ErrorPtr error(rawError);
    (*state)->answered = error == nullptr;
    (*state)->done = true;
}

// The caller gets its own reference besides the one the context holds. SourceDestroy detaches the
// timer and drops that reference, which also works after the timer has fired.
GSource* AddTimer(GMainContext* context, std::chrono::milliseconds after, GSourceFunc callback,
                  gpointer data) {
    GSource* source = g_timeout_source_new(static_cast<guint>(after.count()));
    g_source_set_callback(source, callback, data, nullptr);
    g_source_attach(source, context);
    return source;
}

Error FromGError(std::string what, const GError* error) {
    return MakeError("CredentialStore: " + what +
                     (error != nullptr ? std::string(": ") + error->message : ""));
}

} // namespace

bool SecretServiceCredentials::Available(std::chrono::milliseconds timeout) {
    // Without a session bus libsecret would try to start one (dbus-launch), which can take long.
    const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (bus == nullptr || *bus == '\0')
        return false;

    // A private context, so the wait runs only our own sources whatever else the thread does with GLib.
    const std::unique_ptr<GMainContext, ContextUnref> context(g_main_context_new());
    // Must come before the lookup starts, because GLib delivers an asynchronous result to the
    // context that was the thread's default at that moment.
    g_main_context_push_thread_default(context.get());
    const std::unique_ptr<GCancellable, ObjectUnref> cancellable(g_cancellable_new());

    auto state = std::make_shared<ProbeState>();
    // A second share on the heap, since a C callback can carry only a raw pointer. OnProbeLookup
    // becomes its owner once it is released.
    auto callbackState = std::make_unique<ProbeHandle>(state);
    secret_password_lookup(Schema(), cancellable.get(), OnProbeLookup, callbackState.release(), kAttribute,
                           kProbeName, nullptr);

    bool gaveUp = false;
    {
        // Two timers bound the wait. With a timeout of 2000 ms the lookup is cancelled at 2000 and
        // abandoned at 2500, if the cancellation brought no callback by then. The inner scope
        // destroys both before the context is popped.
        const std::unique_ptr<GSource, SourceDestroy> cancelTimer(AddTimer(
            context.get(), timeout,
            [](gpointer data) -> gboolean {
                g_cancellable_cancel(static_cast<GCancellable*>(data));
                return G_SOURCE_REMOVE;
            },
            cancellable.get()));
        const std::unique_ptr<GSource, SourceDestroy> giveUpTimer(AddTimer(
            context.get(), timeout + kCancelGrace,
            [](gpointer data) -> gboolean {
                *static_cast<bool*>(data) = true;
                return G_SOURCE_REMOVE;
            },
            &gaveUp));
        // Sleeps until a source is ready instead of spinning; the give-up timer makes sure that
        // something wakes it.
        while (!state->done && !gaveUp)
            g_main_context_iteration(context.get(), TRUE);
    }
    g_main_context_pop_thread_default(context.get());
    // If libsecret never called back, its callback keeps its share of the state; nothing dangles.
    return state->done && state->answered;
}

// A missing secret and a failed lookup both give nullopt, so callers cannot tell them apart. An
// empty but non-null password comes back as an empty string.
std::optional<std::string> SecretServiceCredentials::Get(const std::string& name) {
    GError* rawError = nullptr;
    const std::unique_ptr<gchar, PasswordFree> password(
        secret_password_lookup_sync(Schema(), nullptr, &rawError, kAttribute, name.c_str(), nullptr));
    const ErrorPtr error(rawError);
    if (error != nullptr || password == nullptr)
        return std::nullopt;
    return std::string(password.get());
}

Result<void> SecretServiceCredentials::Set(const std::string& name, const std::string& secret) {
    // The label is what keyring tools display; lookups go by the attribute instead.
    const std::string label = "Morvik: " + name;
    GError* rawError = nullptr;
    const gboolean stored =
        secret_password_store_sync(Schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(),
                                   nullptr, &rawError, kAttribute, name.c_str(), nullptr);
    const ErrorPtr error(rawError);
    // The error may be null here when the store returns FALSE without one; FromGError then leaves
    // out the detail.
    if (!stored || error != nullptr)
        return FromGError("the Secret Service did not store \"" + name + "\"", error.get());
    return {};
}

// Deleting a name that is not stored succeeds, so a repeated delete does no harm.
Result<void> SecretServiceCredentials::Delete(const std::string& name) {
    GError* rawError = nullptr;
    // FALSE with no error only means there was nothing to delete.
    secret_password_clear_sync(Schema(), nullptr, &rawError, kAttribute, name.c_str(), nullptr);
    const ErrorPtr error(rawError);
    if (error != nullptr)
        return FromGError("the Secret Service did not delete \"" + name + "\"", error.get());
    return {};
}

} // namespace morvik::platform
