#pragma once

#include "platform/scene/Component.h"

namespace ct {

/// A line of points in the world, with the operations that an author draws it with. Roads and footpaths are such lines.
class Waypoints : public Component {
public:
    std::vector<Vec3> points;  ///< In world space.
    bool oneWay = false;       ///< The line is open; otherwise its last point leads to its first.
    Color color = kWhite;      ///< In the editor.

    int Count() const { return static_cast<int>(points.size()); }
    /// The neighbours of a point, around the ends.
    int After(int index) const { return (index + 1) % Count(); }
    int Before(int index) const { return (index + Count() - 1) % Count(); }

    void Reverse();
    void CreatePoint(Vec3 position) { points.push_back(position); }
    void DeletePoint(int index);
    void InsertAfter(int index);
    void InsertBefore(int index);

    void Fields(FieldList& fields) override;

protected:
    /// Halves segments until none is longer than `longest` metres, and returns the new points.
    std::vector<Vec3> SplitLongSegments(float longest);

private:
    bool Has(int index) const { return index >= 0 && index < Count(); }

    int selectedPoint = 0;  ///< What the inspector's buttons work on.
};

}  // namespace ct
