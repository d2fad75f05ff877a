/*
 * Decides at the start of a drag who gets it, the list or its ancestors, and keeps that choice in
 * routeToParent_ until the drag ends.
 */
#include "ui/scroll/OneDirectionScrollRect.h"

#include <cmath>

using engine::PointerEventData;

void OneDirectionScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    // The axis is not known yet, so the ancestors and the list both prepare.
    DoForParents<engine::IInitializePotentialDragHandler>(
        [&eventData](engine::IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(eventData); });
    ScrollRect::OnInitializePotentialDrag(eventData);
}

void OneDirectionScrollRect::OnBeginDrag(PointerEventData& eventData) {
    const float dx = std::fabs(eventData.delta.x);
    const float dy = std::fabs(eventData.delta.y);
    // On a vertical-only list a first delta of (12, 5) goes to the ancestors and (5, 12) stays;
    // with both axes on, nothing is routed.
    if ((!Horizontal() && dx > dy) || (!Vertical() && dx < dy)) {
        routeToParent_ = true;
        DoForParents<engine::IBeginDragHandler>([&eventData](engine::IBeginDragHandler& h) { h.OnBeginDrag(eventData); });
        return;
    }
    routeToParent_ = false;
    ScrollRect::OnBeginDrag(eventData);
}

void OneDirectionScrollRect::OnDrag(PointerEventData& eventData) {
    if (routeToParent_) {
        DoForParents<engine::IDragHandler>([&eventData](engine::IDragHandler& h) { h.OnDrag(eventData); });
    } else {
        ScrollRect::OnDrag(eventData);
    }
}

void OneDirectionScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (routeToParent_) {
        DoForParents<engine::IEndDragHandler>([&eventData](engine::IEndDragHandler& h) { h.OnEndDrag(eventData); });
    } else {
        ScrollRect::OnEndDrag(eventData);
    }
    // Once a drag has ended, RouteToParent reads false.
    routeToParent_ = false;
}
