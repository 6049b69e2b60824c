/*
 * Looks up objects and components by path for a controller and gathers what goes wrong as text
 * instead of stopping at the first problem. Resolve finds the object or appends an error; Bind and
 * Pool build on it, while Lacks and Fail append errors of their own. Finish joins the list, and
 * m_handedOver remembers how much of it the caller has received.
 */
#include "engine/ui/LayoutBinder.h"

#include "engine/Log.h"
#include "engine/ui/LayoutTree.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace morvik::engine::ui {

namespace {

// "morvik::engine::ui::Text" -> "Text".
std::string ShortTypeName(const std::type_info& type) {
    int status = 0;
    // __cxa_demangle returns a malloc'd buffer, so it must be released with free, not delete.
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    auto colon = name.rfind("::");
    return colon == std::string::npos ? name : name.substr(colon + 2);
}

} // namespace

LayoutBinder::LayoutBinder(LayoutTree& tree) : m_tree(tree), m_source(tree.source()) {}

LayoutBinder::~LayoutBinder() {
    // Finish sets m_handedOver to the error count, so errors recorded after the last Finish are
    // still logged here.
    for (size_t i = m_handedOver; i < m_errors.size(); ++i)
        Log::Error(m_errors[i] + " (a binding error nobody checked)");
}

GameObject& LayoutBinder::root() const {
    return m_tree.gameObject();
}

std::string LayoutBinder::FullPath(std::string_view path) const {
    return path.empty() ? root().name() : root().name() + "/" + std::string(path);
}

GameObject* LayoutBinder::Resolve(std::string_view path) {
    if (GameObject* object = root().Find(path))
        return object;
    // Name the deepest part of the path that does exist, which is usually where the typo is.
    std::string_view found;
    // Tries each prefix that ends before a slash and keeps the longest one found. For
    // "Header/row/txt" where only Header exists, the message says that Header has no child
    // "row/txt".
    for (auto slash = path.find('/'); slash != std::string_view::npos; slash = path.find('/', slash + 1))
        if (root().Find(path.substr(0, slash)))
            found = path.substr(0, slash);
    std::string where = found.empty() ? root().name() : FullPath(found);
    m_errors.push_back("Layout: " + m_source + ": no node \"" + FullPath(path) + "\" (\"" + where +
                       "\" has no child \"" + std::string(path.substr(found.empty() ? 0 : found.size() + 1)) +
                       "\")");
    return nullptr;
}

void LayoutBinder::Lacks(std::string_view path, const std::type_info& type) {
    m_errors.push_back("Layout: " + m_source + ": node \"" + FullPath(path) + "\" has no " +
                       ShortTypeName(type));
}

void LayoutBinder::Fail(std::string_view path, std::string_view problem) {
    m_errors.push_back("Layout: " + m_source + ": node \"" + FullPath(path) + "\": " + std::string(problem));
}

RowPool LayoutBinder::Pool(std::string_view path) {
    GameObject* rowTemplate = Bind<GameObject>(path);
    return rowTemplate ? RowPool(m_tree, *rowTemplate) : RowPool();
}

Result<void> LayoutBinder::Finish() {
    // The list itself is kept, so ok() stays false and a second call returns the same errors
    // again.
    m_handedOver = m_errors.size();
    if (m_errors.empty())
        return {};
    std::string all;
    for (const auto& error : m_errors)
        all += (all.empty() ? "" : "\n") + error;
    return MakeError(std::move(all));
}

} // namespace morvik::engine::ui
