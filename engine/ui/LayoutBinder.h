#pragma once
// LayoutBinder: binds a controller's fields to the objects of a tree built from a layout file, by path
// below the tree's root ("Header/txt_coins"). A path that leads nowhere, or to an object without the
// component asked for, is an error naming the file and the full path; the binder collects them all.
//
// The errors are hard to miss: Finish hands them over as one Result, and a binder dropped with errors
// that nobody took logs each of them as an error. Main thread only.

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/RowPool.h"
#include "platform/Result.h"

#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace morvik::engine::ui {

class LayoutTree;

class LayoutBinder {
public:
    explicit LayoutBinder(LayoutTree& tree);
    LayoutBinder(const LayoutBinder&) = delete;
    LayoutBinder& operator=(const LayoutBinder&) = delete;
    ~LayoutBinder();

    // The component of type T (or, for GameObject, the object itself); nullptr after recording an error.
    template <typename T>
    T* Bind(std::string_view path) {
        GameObject* object = Resolve(path);
        if constexpr (std::is_same_v<T, GameObject>) {
            return object;
        } else {
            T* component = object ? object->GetComponent<T>() : nullptr;
            if (object && !component)
                Lacks(path, typeid(T));
            return component;
        }
    }
    template <typename T>
    void Bind(Handle<T>& field, std::string_view path) {
        field = Handle<T>(Bind<T>(path));
    }
    // A pool whose rows copy the template node at `path`; empty (and an error) when there is none.
    RowPool Pool(std::string_view path);

    GameObject& root() const;
    LayoutTree& tree() const { return m_tree; }
    // Records a problem the caller found at `path` (below the root), such as a bad setting.
    void Fail(std::string_view path, std::string_view problem);
    const std::string& source() const { return m_source; }
    bool ok() const { return m_errors.empty(); }
    // Every error so far, one a line, as one Result; the binder no longer reports those itself.
    [[nodiscard]] Result<void> Finish();

private:
    GameObject* Resolve(std::string_view path);
    void Lacks(std::string_view path, const std::type_info& type);
    std::string FullPath(std::string_view path) const;

    LayoutTree& m_tree;
    std::string m_source;
    std::vector<std::string> m_errors;
    size_t m_handedOver = 0;
};

} // namespace morvik::engine::ui
