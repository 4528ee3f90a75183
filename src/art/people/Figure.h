#pragma once

#include "art/people/Skeleton.h"

namespace ct::art {

enum class Build { Broad, Slim };
enum class Feature { None, Beard, Glasses, Earrings, Freckles };
enum class HairStyle { Crop, Quiff, Curls, Spikes, Knot, Ponytail, Bob, Long, Buns };
enum class TopStyle { TShirt, Hoodie, Jacket, Waistcoat, Racing };
enum class BottomStyle { Jeans, Shorts, Suit, Track, Cargo };

struct Person {
    Build build;
    Color skin;
    Color eyes;
    Color brows;
    Feature feature = Feature::None;
    bool cheap = false;  ///< For the crowd: few triangles and no small details.
};

// Each is bound to the skeleton. A top includes the arms and a bottom the legs, so that no skin can poke through cloth.

Shape Head(const Person& person);
/// In greys, to be tinted.
Shape Hair(HairStyle style, bool cheap);
Shape Hands(const Person& person);
Shape Top(const Person& person, TopStyle style, Color cloth);
Shape Bottom(const Person& person, BottomStyle style, Color cloth);

}  // namespace ct::art
