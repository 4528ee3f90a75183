// What moves about in a map or waits there to be found: traffic cars, pickups, signs and markers.

#include "art/world/World.h"

int main(int argc, char** argv) {
    return ct::art::Generator::Main(argc, argv, [](const ct::art::Generator& generator) {
        ct::art::WriteTrafficCars(generator);
        ct::art::WriteActivityModels(generator);
    });
}
