#pragma once
// AssertMainThread: the first line of every engine mutator (objects, components, scenes, routines,
// systems). The tree is the main thread's alone; in a debug build (NDEBUG not defined) a call from any other
// thread prints what was called and how to fix it, then aborts. Release builds compile it away.

namespace morvik::engine {

#ifndef NDEBUG
// `what` names the mutator, e.g. "GameObject::SetParent".
void AssertMainThread(const char* what);
#else
inline void AssertMainThread(const char* /*what*/) {}
#endif

} // namespace morvik::engine
