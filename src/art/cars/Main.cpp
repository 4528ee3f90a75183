// The player's cars and their parts, from the tables in assets/cars.

#include "art/cars/Coachwork.h"
#include "art/cars/Parts.h"

int main(int argc, char** argv) {
    using namespace ct::art;
    return Generator::Main(argc, argv, [](const Generator& generator) {
        std::vector<CarDesign> designs;
        ct::ReadJson(generator.ReadTable("cars/Bodies.json"), designs);
        // The design's name becomes part of the path, so two designs with one name in the table
        // would be written to the same place.
        for (const CarDesign& design : designs) generator.Write("Cars/" + design.name, Coachwork::Build(design));
        WriteWheels(generator);
        WriteAccessories(generator);
        WriteMechanics(generator);
        WriteTextures(generator);
    });
}
