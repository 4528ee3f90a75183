#pragma once

#include "platform/ui/Graphic.h"

namespace ct {

/// Shows the way to the rush-hour target on the HUD. Downtown the towers hide the target's beam from most streets and
/// the mini-map is off in this mode, so a flag with the distance stands over the target while it is in view, and at the
/// edge of the screen, with an arrow turned towards it, while it is not.
class RushHourTargetPointer : public Component {
public:
    Ref<UiRect> marker;  ///< The flag and the distance; moved to where the target is, or towards it.
    Ref<UiRect> arrow;   ///< Points up unturned; a child of the marker, turned to the target.
    Ref<Label> distanceText;
    float edgeMargin = 70;   ///< Pixels kept clear between the marker and the screen's edge.
    float markerHeight = 8;  ///< Metres above the target's foot where the marker stands.
    float arrowRadius = 46;  ///< Pixels from the marker's middle to the arrow's.

    void Fields(FieldList& fields) override;
    void OnLateFrame() override;

    /// Where the marker's middle goes for a point that a camera sees at `onScreen` (pixels, and the distance ahead of
    /// the camera in metres) on a screen of `size`, and whether that is the point itself rather than the way to it.
    struct Placement {
        Vec2 pixel;
        bool inView = false;
        float arrowDegrees = 0;  ///< Counter-clockwise from up.
    };
    static Placement Place(Vec3 onScreen, Vec2 size, float margin);

private:
    int shownMetres = -1;  ///< What the text says, so that it is written only when that changes.
};

}  // namespace ct
