#pragma once

#include "platform/core/Curve.h"
#include "platform/core/Fields.h"
#include "platform/core/Format.h"

namespace ct::art {

/// A lamp, grille or strip, as seen from the front or from behind. Only the right half of the car is given.
struct Feature {
    std::string kind;  ///< head, round, tail, roundTail, amber, reverse, grille, black, chrome.
    Vec4 area;         ///< Inner x, bottom y, outer x, top y.
    float round = 0.025f;
    float slant = 0;  ///< How much higher the outer end lies.
    float taper = 0;  ///< How much higher than that the outer end's bottom lies.

    void Fields(FieldList& fields) { CT_FIELDS(fields, kind, area, round, slant, taper); }
};

/// The nose or the tail.
struct EndDesign {
    float z = 0;
    float corner = 0.3f;  ///< Radius, seen from above.
    float edge = 0.08f;   ///< Radius of the top edge.
    float bow = 0.1f;     ///< How far the corners lie behind the middle.
    float rake = 0.1f;    ///< How far the top lies behind the bumper.
    float chin = 0.05f;   ///< How much higher than the sills the underside ends.
    float plateHeight = 0.4f;
    std::string bumper;  ///< "black" or "chrome" for a separate bar.
    std::vector<Feature> features;

    void Fields(FieldList& fields) {
        CT_FIELDS(fields, z, corner, edge, bow, rake, chin, plateHeight, bumper, features);
    }
};

/// The glasshouse. Places are z on the centre line.
struct CabinDesign {
    float cowl = 0, roofFront = 0, roofRear = 0, deck = 0;
    float roof = 0;          ///< Height.
    float roofWidth = 0.7f;  ///< Share of the car's.
    float roofArch = 0.04f;  ///< How much lower its ends lie.
    float bow = 0.2f;        ///< Of the windscreen's foot.
    Vec2 glassEnd;           ///< Where the side glass ends, at its bottom and at its top.
    std::vector<float> pillars;
    std::vector<float> doorEnds;
    float seat = 0;
    float recline = 20;  ///< Degrees.
    bool rearSeats = true;
    bool blackRoof = false;

    void Fields(FieldList& fields) {
        CT_FIELDS(fields, cowl, roofFront, roofRear, deck, roof, roofWidth, roofArch, bow, glassEnd, pillars, doorEnds,
                  seat, recline, rearSeats, blackRoof);
    }
};

/// One car of assets/cars/Bodies.json, in metres. The origin lies on the ground, midway between the axles.
struct CarDesign {
    std::string name;
    float width = 1.8f;
    float wheelbase = 2.6f;
    float wheelRadius = 0.32f;
    float tireWidth = 0.22f;
    float archGap = 0.05f;
    float clearance = 0.2f;
    Curve belt;             ///< The height of the shoulder, over z.
    float crown = 0.05f;    ///< How much higher the middle of hood and boot lies.
    float tuck = 1;         ///< How much the flanks curve: 0 is a slab.
    float haunches = 0;     ///< How much narrower the waist is than the wings, on each side.
    bool cladding = false;  ///< Black arches and sills.
    CabinDesign cabin;
    EndDesign front, rear;
    Color interior = Color::Hex(0x3a3d44);
    std::vector<std::string> extras;

    bool Has(std::string_view extra) const { return std::ranges::find(extras, extra) != extras.end(); }
    float HalfWidth() const { return width / 2; }
    float Track() const { return width - tireWidth - (Has("liveAxles") ? -0.2f : 0.01f); }
    float Belt(float z) const { return belt.Evaluate(z); }
    /// From the hip joint to the top of the driver's head.
    float DriverHeight() const { return Lerp(0.76f, 0.7f, InverseLerp(20, 32, cabin.recline)); }
    /// Of a driver on the right.
    Vec3 Hip() const {
        return {width * 0.195f, std::min(cabin.roof - 0.09f - DriverHeight(), Belt(cabin.cowl) - 0.27f), cabin.seat};
    }

    void Fields(FieldList& fields) {
        CT_FIELDS(fields, name, width, wheelbase, wheelRadius, tireWidth, archGap, clearance, belt, crown, tuck,
                  haunches, cladding, cabin, front, rear, interior, extras);
    }
};

}  // namespace ct::art
