// The players' characters, the crowd, their motions, and the pictures of what they carry and show.

#include "art/base/Finishing.h"
#include "art/base/Painter.h"
#include "art/base/Photograph.h"
#include "art/people/Figure.h"
#include "art/people/Motions.h"
#include "art/people/Pictures.h"
#include "platform/core/Format.h"

namespace ct::art {
namespace {

// The number of styles of hair, top and bottom alike. The colour arrays take their size from it,
// but the two hair lists do not, and they need at least this many entries.
constexpr int kVariants = 5;

struct Character {
    Person person;
    std::array<uint32_t, kVariants> tops;  ///< The colour of each style.
    std::array<uint32_t, kVariants> bottoms;
};

// The index is the number in the written file's name, and the crowd and the gesture icons refer to
// entries by it, so reordering changes them too.
constexpr Character kCharacters[] = {
    {{Build::Broad, Color::Hex(0xf0bd96), Color::Hex(0x3f7fb8), Color::Hex(0x4a3020)},
     {0x2f9e8f, 0xe8792c, 0x7a4a2c, 0x33406a, 0xd8342e},
     {0x3e629a, 0xd9c08c, 0x363a48, 0x26304e, 0x66744a}},
    {{Build::Slim, Color::Hex(0xf8d2b6), Color::Hex(0x4a9a5c), Color::Hex(0x7a4626), Feature::Freckles},
     {0xf2708a, 0x9a7ad8, 0x4a7cba, 0x2e6a58, 0x22a8d8},
     {0x4f7fbe, 0xf0ece0, 0x2e3038, 0xc8457a, 0xb89c6a}},
    {{Build::Broad, Color::Hex(0x93603f), Color::Hex(0x4a2c18), Color::Hex(0x261c18), Feature::Beard},
     {0xf4c534, 0x3aa860, 0x30333c, 0x7c2a3a, 0x2a5fd0},
     {0x2f4468, 0xc8503c, 0x8a8e98, 0x2c2e34, 0xa89060}},
    {{Build::Slim, Color::Hex(0xb87e54), Color::Hex(0x5a3418), Color::Hex(0x241a18), Feature::Earrings},
     {0x7a52c8, 0xf6c840, 0xc4323a, 0x34363e, 0xf07a28},
     {0x2e3a56, 0x5a8ccc, 0xe6dcc6, 0x1f8f8a, 0x56624a}},
    {{Build::Broad, Color::Hex(0xe6b888), Color::Hex(0x3a2a20), Color::Hex(0x2c2624), Feature::Glasses},
     {0xd8504a, 0x5a86c8, 0x5c6e40, 0x8a6a48, 0x1f9a54},
     {0x50565f, 0x3c5c84, 0x2c3658, 0xb0302e, 0x3e424a}},
};

constexpr std::array kBroadHair{HairStyle::Quiff, HairStyle::Crop, HairStyle::Curls, HairStyle::Spikes,
                                HairStyle::Knot};
constexpr std::array kSlimHair{HairStyle::Ponytail, HairStyle::Bob, HairStyle::Curls, HairStyle::Long, HairStyle::Buns};

Shape Bare(const Person& person) { return Head(person) += Hands(person); }

// Multiplying keeps whatever light and dark the corners already have: a white corner takes the
// tint itself, a grey one a darker version of it.
Shape Tinted(Shape shape, Color tint) {
    return shape.EachCorner([&](Corner& corner) { corner.color = corner.color.ToColor() * tint; });
}

/// Each mesh has a coarser twin, "Coarse" + its name, for when the character is far away.
ModelData CharacterModel(const Character& character) {
    // Within a third of a pixel from as near as the twins show.
    constexpr float kCoarseShare = 0.4f, kCoarseErrorMetres = 0.004f;
    // The material has to carry the hair's colour, since hair meshes are added untinted. With the
    // body and five each of hair, top and bottom there are 16 meshes, or 32 with their twins.
    const Person& person = character.person;
    ModelBuilder builder;
    builder.Define({"Hair", "Lit", {{"_Color", person.brows}}});
    const std::vector<int> joints = AddSkeleton(builder);
    const auto add = [&](const std::string& name, const Shape& shape) {
        builder.AddSkinned(name, shape, joints);
        builder.AddSkinned("Coarse" + name, Simplified(shape, kCoarseShare, kCoarseErrorMetres), joints);
    };
    add("Body", Bare(person));
    for (int i = 0; i < kVariants; ++i) {
        // The same number selects a different hairstyle for each build, so "Hair0" is a quiff on a
        // broad character and a ponytail on a slim one.
        const HairStyle hair = (person.build == Build::Broad ? kBroadHair : kSlimHair)[i];
        add(Format("Hair{}", i), Hair(hair, false).Use("Hair"));
        add(Format("Top{}", i), Top(person, TopStyle{i}, Color::Hex(character.tops[i])));
        add(Format("Bottom{}", i), Bottom(person, BottomStyle{i}, Color::Hex(character.bottoms[i])));
    }
    return builder.model;
}

struct Passerby {
    int likeCharacter;
    HairStyle hair;
    uint32_t hairColor;
    TopStyle top;
    BottomStyle bottom;
};

// `likeCharacter` is an index into kCharacters, which supplies the build, the features and the
// colour of the bottoms; hair and styles are chosen here.
constexpr Passerby kCrowd[] = {
    {0, HairStyle::Crop, 0x5a3a22, TopStyle::Jacket, BottomStyle::Jeans},
    {1, HairStyle::Ponytail, 0xe0b460, TopStyle::TShirt, BottomStyle::Jeans},
    {2, HairStyle::Crop, 0x221a18, TopStyle::TShirt, BottomStyle::Shorts},
    {3, HairStyle::Bob, 0x2a1c18, TopStyle::Hoodie, BottomStyle::Suit},
};

/// One mesh and one material. Its top has no alpha, which marks it for the shader's "_ClothColor".
ModelData PedestrianModel(const Passerby& passerby) {
    const Character& like = kCharacters[passerby.likeCharacter];
    Person person = like.person;
    // This must be set before any part is made, because the body, top and bottom are all built
    // from this copy.
    person.cheap = true;
    Shape figure = Bare(person);
    // The hair's colour is put into its corners here, as a separate hair material would break the
    // single mesh and material.
    figure += Tinted(Hair(passerby.hair, true), Color::Hex(passerby.hairColor));
    figure += Top(person, passerby.top, kWhite.WithAlpha(0));
    // The style's enum value doubles as the index of its colour, so it must stay below kVariants.
    figure += Bottom(person, passerby.bottom, Color::Hex(like.bottoms[static_cast<int>(passerby.bottom)]));
    ModelBuilder builder;
    builder.AddSkinned("Body", figure, AddSkeleton(builder));
    return builder.model;
}

void WriteGestureIcons(const Generator& generator) {
    // One phase for each gesture, in the order of their ids, chosen where the pose is near its
    // extreme. The bow is deepest at 0.5, and at 0.08 the cheer's wave is at sin(86 degrees),
    // almost its highest.
    constexpr float kTellingPhases[kGestureCount] = {0.05f, 0.04f, 0.08f, 0.5f, 0.08f};
    const Person& person = kCharacters[0].person;
    Shape figure = Bare(person);
    figure += Tinted(Hair(HairStyle::Quiff, false), Color::Hex(0x8a5a30));
    figure += Top(person, TopStyle::Hoodie, Color::Hex(0xffa030));
    figure += Bottom(person, BottomStyle::Jeans, Color::Hex(0x5a86c8));
    for (int id = 0; id < kGestureCount; ++id) {
        // The bow folds forwards, so it is seen from 40 degrees further round than the others. The
        // frame is the same square for all of them, from height 0.72 to 2.02, which leaves room
        // for raised hands.
        const PhotoSettings settings{{160, 160}, id == 3 ? 235.f : 195.f, 0, Rect{-0.65f, 0.72f, 1.3f, 1.3f}};
        generator.Write(Format("Gestures/Gesture{}", id),
                        Photograph(Posed(figure, Gesture(id, kTellingPhases[id])), settings));
    }
}

ImageData BlobShadow() {
    // Opacity falls from 0.5 at the centre to 0 at a distance of 1 / 2.1, about 0.476. That is
    // just inside the edge at 0.5, so the square outline of the picture does not show.
    const auto shade = [](Vec2 uv) { return kBlack.WithAlpha(SmoothStep(0.5f, 0, Distance(uv, Vec2{0.5f}) * 2.1f)); };
    return Painter(64, 64).Shade(shade).image;
}

void Generate(const Generator& generator) {
    for (size_t id = 0; id < std::size(kCharacters); ++id)
        generator.Write(Format("Characters/Character{}", id), CharacterModel(kCharacters[id]));
    for (size_t id = 0; id < std::size(kCrowd); ++id)
        generator.Write(Format("Characters/Pedestrian{}", id), PedestrianModel(kCrowd[id]));
    // The clips are written once, apart from the meshes, and suit every model here because all get
    // their joints from AddSkeleton.
    generator.Write("Characters/Motions", Motions());
    generator.Write("Characters/Shadow", BlobShadow());
    WriteGestureIcons(generator);
    WriteEmotions(generator);
    WriteItemIcons(generator);
}

}  // namespace
}  // namespace ct::art

int main(int argc, char** argv) { return ct::art::Generator::Main(argc, argv, ct::art::Generate); }
