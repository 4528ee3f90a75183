/*
 * Packs pictures into one atlas, in the order given. For each picture, Bin picks a free rectangle
 * and an orientation, then cuts the taken area out of every free rectangle it touches;
 * PackTextures copies the pixels there and records the place as shares of the atlas. The first
 * picture that finds no room ends the whole attempt.
 */
#include "game/tools/Packy.h"

#include <utility>

namespace ct::Packy {
namespace {

struct Box {
    // `high` lies just outside the box, so boxes that only share an edge do not overlap.
    glm::ivec2 low, high;

    glm::ivec2 Size() const { return high - low; }
    bool Holds(const Box& other) const { return glm::min(low, other.low) == low && glm::max(high, other.high) == high; }
    bool Overlaps(const Box& other) const {
        return low.x < other.high.x && low.y < other.high.y && other.low.x < high.x && other.low.y < high.y;
    }
};

/// MaxRects: it keeps every largest free rectangle, and puts each new one into that which it fills best.
class Bin {
public:
    explicit Bin(glm::ivec2 size) : free{{{}, size}} {}

    std::optional<Box> Insert(glm::ivec2 size) {
        std::optional<Box> best;
        std::pair<int, int> leastWaste;
        for (const Box& room : free) {
            for (const glm::ivec2& turned : {size, glm::ivec2(size.y, size.x)}) {
                const glm::ivec2 spare = room.Size() - turned;
                // Compared by leftover area first, then by the narrower spare side, which is
                // negative when the picture does not fit. A 40x60 picture in a 100x50 room fails
                // upright by -10, but turned it gives {2600, 10}.
                const std::pair waste{room.Size().x * room.Size().y - size.x * size.y, std::min(spare.x, spare.y)};
                if (waste.second < 0 || (best && waste >= leastWaste)) continue;
                best = Box{room.low, room.low + turned};
                leastWaste = waste;
            }
        }
        if (best) Occupy(*best);
        return best;
    }

private:
    void Occupy(const Box& taken) {
        // The list is emptied first, so that Keep can refill it while the old rooms are walked.
        for (const Box& room : std::exchange(free, {})) {
            if (!room.Overlaps(taken)) {
                Keep(room);
                continue;
            }
            // Leaves up to four strips, which may overlap each other. Taking 4x3 from the corner
            // of a 10x10 room leaves 6x10 beside it and 10x7 above; the two strips before it are
            // empty, and Keep drops them.
            for (const int axis : {0, 1}) {
                Box before = room, after = room;
                before.high[axis] = taken.low[axis];
                after.low[axis] = taken.high[axis];
                Keep(before), Keep(after);
            }
        }
    }

    void Keep(const Box& room) {
        if (room.Size().x <= 0 || room.Size().y <= 0) return;
        if (std::ranges::any_of(free, [&](const Box& other) { return other.Holds(room); })) return;
        std::erase_if(free, [&](const Box& other) { return room.Holds(other); });
        free.push_back(room);
    }

    std::vector<Box> free;
};

}  // namespace

std::optional<std::vector<Rect>> PackTextures(ImageData& texture, std::span<const ImageData> textures, int width,
                                              int height, float& efficiency) {
    Bin bin({width, height});
    // Filled aside and moved into `texture` only at the end, so a failure leaves the caller's
    // picture alone.
    ImageData atlas(width, height);
    std::vector<Rect> places;
    efficiency = 0;
    for (const ImageData& source : textures) {
        const std::optional<Box> box = source.pixels.empty() ? std::nullopt : bin.Insert({source.width, source.height});
        if (!box) {
            efficiency = -1;
            return std::nullopt;
        }
        const bool turned = box->Size().x != source.width;
        // For a turned picture of 4x2, the 2x4 box takes its pixel (0, 0) from (3, 0) and its
        // pixel (1, 3) from (0, 1).
        for (int y = 0; y < box->Size().y; ++y) {
            for (int x = 0; x < box->Size().x; ++x)
                atlas.At(box->low.x + x, box->low.y + y) =
                    turned ? source.At(source.width - 1 - y, x) : source.At(x, y);
        }
        const Vec2 corner = Vec2(box->low) / Vec2(width, height), size = Vec2(box->Size()) / Vec2(width, height);
        places.push_back({corner.x, corner.y, size.x, size.y});
        efficiency += size.x * size.y;
    }
    texture = std::move(atlas);
    return places;
}

}  // namespace ct::Packy
