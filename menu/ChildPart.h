#pragma once
// ChildPart<T>: the component T of the object at path below a row or card, as a handle; empty when the
// path leads nowhere or the object lacks it.

#include "engine/GameObject.h"
#include "engine/Handle.h"

#include <string_view>

namespace morvik::menu {

template <typename T>
engine::Handle<T> ChildPart(engine::GameObject& parent, std::string_view path) {
    auto* object = parent.Find(path);
    auto* part = object ? object->GetComponent<T>() : nullptr;
    return part ? engine::Handle<T>(*part) : engine::Handle<T>{};
}

} // namespace morvik::menu
