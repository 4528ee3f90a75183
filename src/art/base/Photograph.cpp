/*
 * Draws a shape without a graphics device. A copy of the shape is turned into the camera's view,
 * its x and y are stretched to a picture with several samples across each final pixel, and its
 * faces are rasterised against one shared depth buffer. Resolve then averages the samples, whose
 * alpha tells covered from empty, into the result.
 */
#include "art/base/Photograph.h"

namespace ct::art {
namespace {

constexpr float kFitMargin = 1.08f;
const Vec3 kToLight = glm::normalize(Vec3{-0.45f, 0.7f, -0.55f});

Rect Fit(const Bounds& bounds, Vec2 pictureSize) {
    // Metres per pixel on each axis; the larger one rules, so that both axes fit. Bounds of 2 by 1
    // m in a square picture give a frame of 2.16 by 2.16 m.
    const Vec2 needed = Vec2(bounds.Size()) / pictureSize;
    const Vec2 size = pictureSize * std::max(needed.x, needed.y) * kFitMargin;
    return {bounds.Center().x - size.x / 2, bounds.Center().y - size.y / 2, size.x, size.y};
}

float Turning(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

/// `face` is given in the pixels of `image`.
void Rasterise(const Face& face, const PhotoSettings& settings, ImageData& image, std::vector<float>& depths) {
    const auto& [a, b, c] = face.corners;
    const float area = Turning(a.position, b.position, c.position);
    // Faces run clockwise from the front, so a visible one has a negative area. Flat ones go too,
    // as they would divide by zero below.
    if (area >= 0) return;
    const glm::ivec2 low = glm::max(Vec2(glm::min(a.position, glm::min(b.position, c.position))), 0.f);
    const glm::ivec2 high =
        glm::min(Vec2(glm::max(a.position, glm::max(b.position, c.position))), Vec2(image.width, image.height) - 1.f);
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            const Vec2 at = Vec2(x, y) + 0.5f;
            // A corner's weight is the share of the area opposite to it. Inside the face all three
            // are negative over negative, hence positive, and they sum to 1.
            const Vec3 share = Vec3(Turning(b.position, c.position, at), Turning(c.position, a.position, at),
                                    Turning(a.position, b.position, at)) /
                               area;
            const auto mixed = [&](auto ofA, auto ofB, auto ofC) {
                return ofA * share.x + ofB * share.y + ofC * share.z;
            };
            const float depth = mixed(a.position.z, b.position.z, c.position.z);
            float& nearest = depths[static_cast<size_t>(y) * image.width + x];
            // Smaller z is nearer. At equal depth the later face wins.
            if (std::min({share.x, share.y, share.z}) < 0 || depth > nearest) continue;
            nearest = depth;
            Color color = mixed(a.color.ToColor(), b.color.ToColor(), c.color.ToColor());
            if (settings.paint)
                color = color * settings.paint(face.material, mixed(a.uv, b.uv, c.uv), mixed(a.uv2, b.uv2, c.uv2));
            const float facing = Dot(Normalized(mixed(a.normal, b.normal, c.normal)), kToLight);
            // A surface gets 1.08 when it faces the light, 0.66 edge-on and 0.54 facing away. The
            // alpha of 1 marks the sample as covered for Resolve.
            image.At(x, y) = color.Shaded(0.66f + 0.12f * facing + 0.3f * std::max(facing, 0.f)).WithAlpha(1);
        }
    }
}

/// What stays transparent takes the mean colour, so that filtering draws no dark rim.
ImageData Resolve(const ImageData& samples, int across) {
    ImageData image(samples.width / across, samples.height / across);
    Color total;
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            Color sum;
            for (int i = 0; i < across * across; ++i)
                sum = sum + samples.At(x * across + i % across, y * across + i / across).ToColor();
            // Dividing by the covered samples alone keeps edges from darkening: with 4 of 9
            // covered, the pixel takes the mean of those 4 and an alpha of 0.44.
            if (sum.a > 0)
                image.At(x, y) = sum.Shaded(1 / sum.a).WithAlpha(sum.a / static_cast<float>(across * across));
            total = total + sum;
        }
    }
    for (Color32& pixel : image.pixels) {
        if (pixel.a == 0) pixel = total.Shaded(1 / std::max(total.a, 1.f)).WithAlpha(0);
    }
    return image;
}

}  // namespace

ImageData Photograph(Shape shape, const PhotoSettings& settings) {
    // Turning the shape by the inverse of the camera's rotation leaves the view along +z, so
    // kToLight stays fixed to the camera, not to the shape.
    shape.Transform(Compose({}, Inverse(Euler(settings.pitch, settings.yaw, 0))));
    const Rect frame = settings.frame.value_or(Fit(shape.ComputeBounds(), settings.size));
    ImageData samples(settings.size.x * settings.samples, settings.size.y * settings.samples);
    shape.EachCorner([&](Corner& it) {
        it.position = {(Vec2(it.position) - frame.Min()) / frame.Size() * Vec2(samples.width, samples.height),
                       it.position.z};
    });
    std::vector<float> depths(samples.pixels.size(), kInfinity);
    for (const Face& face : shape.faces) Rasterise(face, settings, samples, depths);
    return Resolve(samples, settings.samples);
}

}  // namespace ct::art
