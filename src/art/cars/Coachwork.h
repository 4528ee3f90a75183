#pragma once

#include "art/base/ModelBuilder.h"
#include "art/cars/CarDesign.h"
#include "art/cars/Carving.h"

namespace ct::art {

/// Builds one car's model. It works on the right half, and mirrors that at the end. Beside the meshes, the model has a
/// named node for everything that the game mounts on the car.
class Coachwork {
public:
    static ModelData Build(const CarDesign& design);

private:
    explicit Coachwork(const CarDesign& design);

    /// Where the uncut skin lies, seen from the right, from an end (1 or -1) and from above.
    Vec3 OnSide(float z, float y) const;
    Vec3 OnEnd(float x, float y, float direction) const;
    Vec3 OnTop(float x, float z) const;
    /// A copy of the skin, as trim.
    void Stick(const Region& region, Color color, const std::string& material = "Lit", int layer = 1);
    Region EndRegion(const Outline& outline, float direction) const;

    void CutWindows();
    void CutArch(float z);
    void CutHood();
    void AddSeam(const Region& region);
    void AddSides();
    void AddTailSeams();
    void AddScreenFittings();
    void AddEnd(const EndDesign& end, const std::string& name);
    void AddFeature(const Feature& feature, float direction);
    void AddBumper(const EndDesign& end);
    void AddExtras();
    void AddBed();
    void AddPopUpLamps();
    void AddOffroadGear();
    void AddAnchors();
    void AddCollider();
    void Finish();

    const CarDesign& design;
    ModelBuilder builder;
    const Shape skin;  ///< The body, uncut.
    const Shape cabinSkin;
    Shape body, cabin, hood, glass;
    Shape trim;        ///< Whatever is not painted.
    Shape unmirrored;  ///< Trim that is made whole.
    Shape lining;      ///< The inside of roof and pillars.
    Vec3 hoodHinge;
};

/// How far a car's middle level of detail may stray from its full meshes: under half a pixel from where it shows.
constexpr float kMidErrorMetres = 0.002f;
/// The share of triangles that the middle level aims for.
constexpr float kMidShare = 0.5f;

/// Dashboard, seats, steering wheel, and the dials for each driving side; the cabin also at the middle level.
void AddInterior(ModelBuilder& builder, const CarDesign& design, Shape lining);
/// Solid axles with their springs and driveshafts.
void AddLiveAxles(ModelBuilder& builder, const CarDesign& design);
/// What one sees under an open hood: 0.6 m wide, with its top at y = 0.
Shape EngineBlock();

}  // namespace ct::art
