/*
 * Gives an asset generator its folders, its reading and writing by resource path, and one way to
 * fail. Main takes the two folders, hands a Generator to the callback and turns a std::exception
 * into a logged error and a failure code, so the callback can let errors pass through.
 */
#include "art/base/Generator.h"

#include "platform/core/Log.h"

namespace ct::art {
namespace {

void Check(bool written) {
    if (!written) throw std::runtime_error("an asset was not written");
}

}  // namespace

int Generator::Main(int argc, char** argv, const std::function<void(const Generator&)>& generate) try {
    if (argc != 3) throw std::runtime_error("expected the designer's asset folder and the output folder");
    Generator generator;
    generator.sources = argv[1];
    generator.output = argv[2];
    generate(generator);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    Log::Error("{}: {}", argv[0], error.what());
    return EXIT_FAILURE;
}

Json Generator::ReadTable(const std::string& name) const {
    // A missing file becomes an empty text, which does not parse either, so both cases end in the
    // same error.
    std::optional<Json> table = Json::Parse(ReadFile(sources / name).value_or(""));
    if (!table) throw std::runtime_error(name + " is missing or is not valid JSON");
    return std::move(*table);
}

ModelData Generator::ReadModel(const std::string& path) const {
    // The ct:: is needed, since the member of the same name hides the free function.
    return ct::ReadModel(output / "Models" / (path + ".glb")).value();
}

ImageData Generator::ReadImage(const std::string& path) const {
    return ReadPng(output / "Textures" / (path + ".png")).value();
}

void Generator::Write(const std::string& path, const ModelData& model) const {
    Check(WriteModel(output / "Models" / (path + ".glb"), model));
}
void Generator::Write(const std::string& path, const ImageData& image) const {
    Check(WritePng(output / "Textures" / (path + ".png"), image));
}
void Generator::Write(const std::string& path, const SoundData& sound) const {
    Check(WriteWav(output / "Sounds" / (path + ".wav"), sound));
}

}  // namespace ct::art
