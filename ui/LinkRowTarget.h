#pragma once
// LinkRowTarget<Link>: a scene's RowButtonTarget whose requests go out on that scene's link (the menu
// link or the game link, each holding its socket in `w`). The scene's own part says how it shows the
// waiting indicator and which screens take a clicked row.

#include "engine/Handle.h"
#include "ui/RowButtonTarget.h"

#include <string>

namespace morvik::ui {

template <typename Link>
class LinkRowTarget : public RowButtonTarget {
public:
    engine::Handle<Link> link;

    bool HasLink() const override {
        auto* l = link.Get();
        return l && l->w;
    }
    void SendLine(const std::string& line) override {
        if (auto* l = link.Get(); l && l->w)
            l->w->SendString(line);
    }
};

} // namespace morvik::ui
