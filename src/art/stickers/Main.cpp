// The stickers' pictures and thumbnails. assets/data/StickersSettings.json lists them for the game.

#include "art/stickers/Sheets.h"

int main(int argc, char** argv) {
    using namespace ct::art;
    return Generator::Main(argc, argv, [](const Generator& generator) {
        const auto write = [&](const std::string& category, const Sheet& sheet) {
            for (const auto& [name, stencil] : sheet) {
                // A sticker's name in its sheet becomes its file name, so renaming one moves its
                // pictures: "Twin" of the stripes goes to Stickers/Stripes/Twin, and its thumbnail
                // to Stickers/Stripes/Twin_mini.
                const std::string path = "Stickers/" + category + "/" + name;
                generator.Write(path, stencil.Picture());
                generator.Write(path + "_mini", stencil.Thumbnail());
            }
        };
        write("Shapes", Shapes());
        write("Stripes", Stripes());
        write("Flames", Flames());
        write("Numbers", Numbers(generator));
        write("Emblems", Emblems());
    });
}
