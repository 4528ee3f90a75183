#pragma once

#include "art/base/ModelBuilder.h"
#include "platform/core/Format.h"

namespace ct::art {

constexpr Color kPlastic = Color::Hex(0x26282c);
constexpr Color kShadowed = Color::Hex(0x101113);
constexpr Color kSteel = Color::Hex(0x7d828a);
constexpr Color kChrome = Color::Hex(0xdfe3e8);
constexpr Color kLampRed = Color::Hex(0xc8141e);
constexpr Color kLampAmber = Color::Hex(0xff9c1a);

/// A builder that knows the materials of cars and their parts.
inline ModelBuilder CarModelBuilder() {
    constexpr Color kShowroomRed = Color::Hex(0xc4262e);
    ModelBuilder builder;
    builder.Define({"Paint",
                    "CarPaint",
                    {{"_PaintColor", kShowroomRed}, {"_RimColor", kShowroomRed}, {"_SpecColor", {0.5f, 0.5f, 0.5f}}},
                    {{"_ReflectPower", 0.75f}}});
    builder.Define({"Glass", "Glass", {{"_Color", Color::Hex(0x14202b, 0.62f)}}, {{"_Gloss", 0.9f}}});
    builder.Define({"Gloss", "Lit", {}, {{"_Gloss", 0.65f}}});
    builder.Define({"Lamp", "Lit", {{"_Emission", {0.18f, 0.16f, 0.16f}}}, {{"_Gloss", 0.5f}}});
    // It only darkens the paint, so that a line thinner than a pixel does not break up into black dashes.
    builder.Define({"Seam", "Transparent", {{"_Color", kBlack.WithAlpha(0.36f)}}});
    // It faces down and would get only the ground's light.
    builder.Define({"Lining", "Lit", {{"_Emission", {0.22f, 0.21f, 0.2f}}}});
    builder.Define({"Glow", "Unlit"});
    builder.Define({"Rubber",
                    "CarPaint",
                    {{"_PaintColor", kWhite}, {"_RimColor", kWhite}, {"_SpecColor", {0.1f, 0.1f, 0.1f}}},
                    {{"_ReflectPower", 0}}});
    return builder;
}

}  // namespace ct::art
