#pragma once

#include <functional>

#include "platform/core/ImageData.h"
#include "platform/core/ModelData.h"
#include "platform/core/SoundData.h"

namespace ct::art {

/// Where a generator reads the designer's files and writes its assets, by resource path. A failure throws.
class Generator {
public:
    /// The whole of a generator's main(): the build passes the two folders.
    static int Main(int argc, char** argv, const std::function<void(const Generator&)>& generate);

    Json ReadTable(const std::string& name) const;
    /// What another generator wrote; the build must run that one first.
    ModelData ReadModel(const std::string& path) const;
    ImageData ReadImage(const std::string& path) const;
    void Write(const std::string& path, const ModelData& model) const;
    void Write(const std::string& path, const ImageData& image) const;
    void Write(const std::string& path, const SoundData& sound) const;
    /// "Regular", "Bold" or "Icons".
    Path Font(const std::string& name) const { return output / "Fonts" / (name + ".font"); }

private:
    Path sources;
    Path output;
};

}  // namespace ct::art
