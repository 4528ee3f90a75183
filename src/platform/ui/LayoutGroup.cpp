/*
 * Measures and places the children of a row, column or grid. ContentWidth and ContentHeight tell
 * how much room the children want, and Arrange writes a rectangle and the given version into each.
 * They all go through EachChild, so they count the same children, and heights are asked for only
 * once WidthOf has settled the width. A grid divides by columns, which must not be 0.
 */
#include "platform/ui/UiRect.h"

namespace ct {

void LayoutGroup::Fields(FieldList& fields) {
    CT_FIELDS(fields, kind, spacing, padding, alignment, columns, rowHeight);
}

template <class Visit>
void LayoutGroup::EachChild(Visit visit) const {
    for (const SceneObject* child : Object().Children()) {
        if (const UiRect* rect = child->ActiveSelf() ? UiRect::Of(child) : nullptr; rect && !rect->ignoreLayout)
            visit(*rect);
    }
}

/// What is left of `room` once the children that do not flex have their lengths, and the sum of the others' shares.
template <class Length>
std::pair<float, float> LayoutGroup::SpareAndFlex(float room, Length length) const {
    // Every child takes off one spacing, though there is one gap fewer; the extra one here makes
    // up for it. Three children of 20 in 100 with a spacing of 10 leave 110 - 90 = 20. Less than 0
    // means that they do not fit.
    float spare = room + spacing, flex = 0;
    EachChild(
        [&](const UiRect& child) { spare -= spacing + (child.flex > 0 ? 0 : length(child)), flex += child.flex; });
    return {spare, flex};
}

float LayoutGroup::WidthOf(const UiRect& child, float innerWidth) const {
    // An inner width of 320 with 3 columns and a spacing of 10 gives 330 / 3 - 10 = 100.
    if (kind == Kind::Grid) return (innerWidth + spacing) / static_cast<float>(columns) - spacing;
    if (kind == Kind::Column) return child.sizeDelta.x > 0 ? child.sizeDelta.x : innerWidth;
    const auto [spare, flex] = SpareAndFlex(innerWidth, [](const UiRect& it) { return it.PreferredWidth(); });
    // With 90 to spare, flex 1 and flex 2 get 30 and 60.
    if (child.flex > 0) return std::max(spare, 0.f) * child.flex / flex;
    if (spare >= 0 || child.sizeDelta.x > 0) return child.PreferredWidth();
    // Too wide: what has no size of its own gives way, so that its text shrinks rather than spills.
    float yielding = 0;
    // If a row is 50 too wide and the yielding children prefer 60 and 40, half of their 100
    // remains, so they get 30 and 20.
    EachChild([&](const UiRect& it) { yielding += it.flex > 0 || it.sizeDelta.x > 0 ? 0 : it.PreferredWidth(); });
    return child.PreferredWidth() * InverseLerp(0, yielding, yielding + spare);
}

float LayoutGroup::ContentWidth() const {
    // Starting at minus one spacing leaves the gaps between children only; without children the
    // sum stays below 0 and is raised to 0.
    float sum = -spacing, widest = 0;
    EachChild([&](const UiRect& child) {
        sum += child.PreferredWidth() + spacing, widest = std::max(widest, child.PreferredWidth());
    });
    const float across = kind == Kind::Grid ? static_cast<float>(columns) : 1;
    return (kind == Kind::Row ? std::max(sum, 0.f) : (widest + spacing) * across - spacing) + 2 * padding.x;
}

float LayoutGroup::ContentHeight(float width) const {
    float sum = -spacing, tallest = 0;
    int count = 0;
    EachChild([&](const UiRect& child) {
        const float height =
            kind == Kind::Grid ? rowHeight : child.PreferredHeight(WidthOf(child, width - 2 * padding.x));
        // Only the first child of each grid row adds height: 7 children in 3 columns count at 0, 3
        // and 6.
        if (kind != Kind::Grid || count++ % columns == 0) sum += height + spacing;
        tallest = std::max(tallest, height);
    });
    return (kind == Kind::Row ? tallest : std::max(sum, 0.f)) + 2 * padding.y;
}

void LayoutGroup::Arrange(Vec2 size, uint64_t version) const {
    const Vec2 inner = size - 2.f * padding;
    const auto widthOf = [&](const UiRect& child) { return WidthOf(child, inner.x); };
    const auto heightOf = [&](const UiRect& child) { return child.PreferredHeight(widthOf(child)); };
    // Callers work inside the padding, with y growing upwards; the padding is added here.
    const auto place = [&](const UiRect& child, Rect area) {
        child.placed = {area.x + padding.x, area.y + padding.y, area.width, area.height};
        child.placedVersion = version;
    };
    if (kind == Kind::Row) {
        // Uses the widths after yielding, so a row that was squeezed to fit has nothing left to
        // align.
        const auto [spare, flex] = SpareAndFlex(inner.x, widthOf);
        float x = flex > 0 ? 0 : spare * alignment.x;
        EachChild([&](const UiRect& child) {
            const float width = widthOf(child), height = child.sizeDelta.y > 0 ? child.sizeDelta.y : inner.y;
            place(child, {x, (inner.y - height) * alignment.y, width, height});
            x += width + spacing;
        });
    } else if (kind == Kind::Column) {
        const auto [spare, flex] = SpareAndFlex(inner.y, heightOf);
        // Columns fill from the top down. With 40 to spare and an alignment of 0.5, the first
        // child starts 20 below the top.
        float top = inner.y - (flex > 0 ? 0 : spare * (1 - alignment.y));
        EachChild([&, spare = spare, flex = flex](const UiRect& child) {
            const float width = widthOf(child),
                        height = child.flex > 0 ? std::max(spare, 0.f) * child.flex / flex : heightOf(child);
            place(child, {(inner.x - width) * alignment.x, top - height, width, height});
            top -= height + spacing;
        });
    } else {
        int index = 0;
        EachChild([&](const UiRect& child) {
            // Whole-number division: index 4 in 3 columns is the second cell of the second row.
            const Vec2 cell(index % columns, index / columns);
            place(child, {cell.x * (widthOf(child) + spacing), inner.y - rowHeight - cell.y * (rowHeight + spacing),
                          widthOf(child), rowHeight});
            ++index;
        });
    }
}

}  // namespace ct
