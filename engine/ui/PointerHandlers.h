#pragma once
// The pointer handler interfaces. A component that derives from one receives that event when the
// pointer acts on its object or on a child without a handler of its own: the event system sends each
// event to the nearest live handler up the parent chain from the object hit.
//
//   OnPointerDown    pressed on it;
//   OnPointerUp      the press it received ended (released anywhere, or turned into a drag elsewhere);
//   OnPointerClick   pressed and released on it without dragging;
//   OnInitializePotentialDrag   a press began that may become its drag;
//   OnBeginDrag, OnDrag, OnEndDrag   the press moved past the drag threshold, then each move, then release.

#include "engine/ui/PointerEventData.h"

namespace morvik::engine::ui {

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& event) = 0;
};

class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& event) = 0;
};

class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& event) = 0;
};

class IInitializePotentialDragHandler {
public:
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& event) = 0;
};

class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& event) = 0;
};

class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& event) = 0;
};

class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& event) = 0;
};

} // namespace morvik::engine::ui
