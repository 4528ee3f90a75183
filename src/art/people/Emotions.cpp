/*
 * Paints eight round faces and writes them out as numbered images. Each face starts from Blank and
 * is layered from the back forwards with a few shared strokes, so the order of calls decides what
 * covers what. Coordinates are pixels with y pointing up: eyes sit at 76, mouths near 40.
 */
#include "art/base/Painter.h"
#include "art/people/Pictures.h"
#include "platform/core/Format.h"

namespace ct::art {
namespace {

constexpr int kPixels = 128;
constexpr Color kYellow = Color::Hex(0xffcf3a);
constexpr Color kBrown = Color::Hex(0x5a3410);
constexpr Color kRed = Color::Hex(0xe8343c);
constexpr Color kTear = Color::Hex(0x4db8ff);
constexpr std::array kEyes{Vec2{44, 76}, Vec2{84, 76}};

Painter Blank(Color color = kYellow) {
    // The transparent ground already has the face's colour, so just its alpha differs from the
    // disc.
    Painter face(kPixels, kPixels, color.WithAlpha(0));
    // The lighter disc sits 3 pixels higher than the dark one, which leaves a rim 2 pixels wide at
    // the top and 8 at the bottom, like a shadow.
    return face.Circle({64, 64}, 61, color * Color{0.92f, 0.74f, 0.5f}).Circle({64, 67}, 56, color);
}

/// A parabola that hangs by `sag` pixels, or arches if that is negative.
void Arc(Painter& face, Vec2 middle, float halfWidth, float sag, float width = 6) {
    // `middle` is halfway between the ends and the vertex. In Happy, a sag of 15 around y = 42
    // puts the ends at 49.5 and the lowest point at 34.5.
    const auto at = [&](float t) { return middle + Vec2{t * halfWidth, sag * (t * t - 0.5f)}; };
    // Ten strokes. The limit is 0.99 because the summed steps may land just short of 1 and would
    // then add an eleventh.
    for (float t = -1; t < 0.99f; t += 0.2f) face.Stroke(at(t), at(t + 0.2f), width, kBrown);
}

void OpenEye(Painter& face, Vec2 eye) { face.Stroke(eye - Vec2{0, 4}, eye + Vec2{0, 4}, 13, kBrown); }

void Grin(Painter& face) {
    const Rect all{0, 0, kPixels, kPixels};
    // Negative inside, and the maximum of two such distances is their overlap: here the half of a
    // disc below y = 54. Adding 3 shrinks it evenly, which keeps teeth and tongue off the edge.
    const auto mouth = [](Vec2 p) { return std::max(Distance(p, {64, 54}) - 32, p.y - 54); };
    face.Fill(all, mouth, kBrown);
    face.Fill(
        all, [&](Vec2 p) { return std::max(mouth(p) + 3, 44 - p.y); }, kWhite);
    face.Fill(
        all,
        [&](Vec2 p) {
            return std::max(mouth(p) + 3, Distance(p, {64, 18}) - 18);
        },
        kRed);
}

void Drop(Painter& face, Vec2 at) {
    face.Circle(at, 9, kTear).Polygon({at + Vec2{-8, 4}, at + Vec2{8, 4}, at + Vec2{0, 19}}, kTear);
}

Painter Happy() {
    Painter face = Blank();
    for (const Vec2& eye : kEyes) OpenEye(face, eye);
    Arc(face, {64, 42}, 27, 15);
    return face;
}

Painter Laughing() {
    Painter face = Blank();
    for (const Vec2& eye : kEyes) Arc(face, eye + Vec2{0, 2}, 11, -9);
    Grin(face);
    for (const float x : {14.f, 114.f}) Drop(face, {x, 54});
    return face;
}

Painter Smitten() {
    Painter face = Blank();
    for (const Vec2& eye : kEyes) {
        // Two circles and a polygon with its point 14 below the eye make a heart.
        face.Circle(eye + Vec2{-7, 7}, 9, kRed).Circle(eye + Vec2{7, 7}, 9, kRed);
        face.Polygon({eye + Vec2{-14, 1.5f}, eye + Vec2{0, -14}, eye + Vec2{14, 1.5f}, eye + Vec2{0, 7}}, kRed);
    }
    Grin(face);
    return face;
}

Painter Cool() {
    constexpr Color kShades = Color::Hex(0x1c1e26);
    Painter face = Blank();
    face.Stroke({12, 86}, {116, 86}, 7, kShades);
    for (const float x : {22.f, 68.f})
        face.Rectangle({x, 62, 38, 28}, kShades, 12).Stroke({x + 9, 76}, {x + 15, 83}, 3, kWhite.WithAlpha(0.6f));
    Arc(face, {68, 38}, 22, 10);
    return face;
}

Painter Winking() {
    Painter face = Blank();
    OpenEye(face, kEyes[0]);
    Arc(face, kEyes[1], 11, -5);
    // The tongue goes first, so that the mouth's line crosses its upper end.
    face.Stroke({74, 32}, {76, 25}, 19, kRed);
    Arc(face, {64, 44}, 27, 12);
    return face;
}

Painter Amazed() {
    Painter face = Blank();
    for (const Vec2& eye : kEyes) {
        face.Circle(eye, 14, kWhite).Circle(eye, 6, kBrown);
        Arc(face, eye + Vec2{0, 24}, 10, -5, 4);
    }
    return face.Stroke({64, 32}, {64, 39}, 24, kBrown);
}

Painter Sad() {
    Painter face = Blank();
    for (const Vec2& eye : kEyes) OpenEye(face, eye - Vec2{0, 4});
    // Brows that rise towards the middle look sad; in Angry they fall towards it.
    face.Stroke({30, 88}, {50, 97}, 5, kBrown).Stroke({98, 88}, {78, 97}, 5, kBrown);
    Arc(face, {64, 36}, 20, -11);
    Drop(face, {96, 44});
    return face;
}

Painter Angry() {
    Painter face = Blank(Color::Hex(0xff6a42));
    for (const Vec2& eye : kEyes) OpenEye(face, eye - Vec2{0, 8});
    face.Stroke({28, 92}, {55, 78}, 7, kBrown).Stroke({100, 92}, {73, 78}, 7, kBrown);
    Arc(face, {64, 34}, 20, -8, 7);
    return face;
}

}  // namespace

void WriteEmotions(const Generator& generator) {
    int id = 0;
    // The position in this list is the number in the file name, Happy being 0 and Angry 7, so a
    // new face belongs at the end.
    for (const auto paint : {Happy, Laughing, Smitten, Cool, Winking, Amazed, Sad, Angry})
        generator.Write(Format("Emotions/Emotion{}", id++), paint().image);
}

}  // namespace ct::art
