/*
 * Edits a line of world points by index, for the buttons it registers as well as for derived
 * classes. The operations that take an index ignore one out of range, so the buttons do nothing on
 * an empty line.
 */
#include "game/world/Waypoints.h"

namespace ct {
namespace {

constexpr Vec3 kInsertionOffset{0, 0, 2};
constexpr size_t kMostInsertions = 1000;

}  // namespace

void Waypoints::Reverse() { std::ranges::reverse(points); }

void Waypoints::DeletePoint(int index) {
    if (Has(index)) points.erase(points.begin() + index);
}

void Waypoints::InsertAfter(int index) {
    if (Has(index)) points.insert(points.begin() + index + 1, points[index] + kInsertionOffset);
}

void Waypoints::InsertBefore(int index) {
    if (Has(index)) points.insert(points.begin() + index, points[index] - kInsertionOffset);
}

std::vector<Vec3> Waypoints::SplitLongSegments(float longest) {
    std::vector<Vec3> added;
    // An open line has one segment fewer than points. The index stays put after a split, so the
    // first half is measured again: 10 m with a limit of 3 gains 5, 2.5, then 7.5. The cap ends
    // the loop for a limit of zero or less.
    for (int from = 0; from < Count() - (oneWay ? 1 : 0) && added.size() < kMostInsertions;) {
        const Vec3 a = points[from], b = points[After(from)];
        if (Distance(a, b) > longest) {
            added.push_back((a + b) / 2.f);
            points.insert(points.begin() + from + 1, added.back());
        } else {
            ++from;
        }
    }
    return added;
}

void Waypoints::Fields(FieldList& fields) {
    CT_FIELDS(fields, points, oneWay, color);
    CT_STATE_FIELDS(fields, selectedPoint);
    fields.Button("Reverse", [this] { Reverse(); });
    fields.Button("CreatePoint", [this] { CreatePoint(Position()); });
    fields.Button("DeletePoint", [this] { DeletePoint(selectedPoint); });
    fields.Button("InsertAfter", [this] { InsertAfter(selectedPoint); });
    fields.Button("InsertBefore", [this] { InsertBefore(selectedPoint); });
}

}  // namespace ct
