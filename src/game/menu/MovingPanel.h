/*
 * Eases a panel along one axis: Toggle only flips `open`, and each frame Slide covers a share of
 * the way that remains, so a flip halfway simply turns the panel round.
 */
#pragma once

#include "game/menu/Axis.h"
#include "platform/ui/UiRect.h"

namespace ct {

/// A panel that slides between two anchored coordinates.
class MovingPanel : public Component {
public:
    Axis axis = Axis::Horizontal;
    float openCoord = 0, closedCoord = 0;
    bool openOnStart = false;
    bool open = false;

    void Toggle() { open = !open; }

    void Fields(FieldList& fields) override {
        CT_FIELDS(fields, axis, openCoord, closedCoord, openOnStart);
        CT_STATE_FIELDS(fields, open);
    }
    void OnStart() override {
        rt = Get<UiRect>();
        open = openOnStart;
        // The whole way at once, so the panel starts in place.
        Slide(1);
    }
    void OnFrame() override { Slide(kRate * Time::Delta()); }

private:
    static constexpr float kRate = 10;  ///< Share of the remaining way per second.

    void Slide(float share) {
        Vec2 position = rt->AnchoredPosition();
        float& coordinate = position[static_cast<int>(axis)];
        // At 0.02 s a frame the share is 0.2: from 0 towards 100 it reaches 20, then 36.
        coordinate = Lerp(coordinate, open ? openCoord : closedCoord, share);
        rt->SetAnchoredPosition(position);
    }

    Ref<UiRect> rt;
};

}  // namespace ct
