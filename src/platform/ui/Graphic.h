#pragma once

#include "platform/ui/TextLayout.h"
#include "platform/ui/UiRect.h"

namespace ct {

class QuadBatch;

/// A picture for a widget, by name: a texture's resource path ("Ui/Maps/City") or an icon of the icon font
/// ("icon:gas-station"). In JSON it is that name. It can also be a texture made in the running game.
struct Sprite {
    Sprite() = default;
    Sprite(std::string name) : name(std::move(name)) {}
    Sprite(const char* name) : name(name) {}
    Sprite(std::shared_ptr<Texture> texture) : texture(std::move(texture)) {}

    explicit operator bool() const { return texture || !name.empty(); }
    bool operator==(const Sprite&) const = default;
    Json ToJson() const { return name; }
    void FromJson(const Json& json) { name = json.String(); }

    std::string name;
    std::shared_ptr<Texture> texture;
};

/// A widget that is drawn while it is enabled.
class Graphic : public Component {
public:
    void Fields(FieldList& fields) override;
    bool IsFacility() const override { return true; }

    Color color = kWhite;
    bool blocksTouches = false;
    bool maskable = true;

    virtual void Draw(QuadBatch& batch, Rect area, Color tint) = 0;
};

/// A sprite, or without one a plain or rounded rectangle.
class Image : public Graphic {
public:
    enum class Fill { None, Horizontal, Vertical, Radial };

    void Fields(FieldList& fields) override;

    Sprite sprite;
    bool preserveAspect = false;
    bool cover = false;      ///< A picture keeps its shape and is cropped to fill the rectangle.
    float cornerRadius = 0;  ///< For a picture, the border that is not stretched.
    float outline = 0;       ///< Draws only a rim of this width.
    Fill fill = Fill::None;  ///< From the left, the bottom, or clockwise from the top.
    float fillAmount = 1;

    void Draw(QuadBatch& batch, Rect area, Color tint) override;

private:
    void DrawPart(QuadBatch& batch, Rect area, Rect uv, Color shown) const;

    Sprite loaded;
};

/// UTF-8 text that wraps, and shrinks rather than leave its rectangle.
class Label : public Graphic {
public:
    void Fields(FieldList& fields) override;

    float fontSize = 24;
    Font font = Font::Regular;
    Vec2 alignment{0.5f};  ///< (0, 1) is the top left.
    bool wrap = true;
    bool shadow = false;  ///< For text that lies straight on the scene.
    int caret = -1;       ///< The letter before which a field's caret stands.
    bool markup = false;  ///< Whether <b>, <i> and <color=...> count. Never for text from another player.

    const std::string& Text() const { return text; }
    void SetText(std::string_view value);

    /// At its full size, wrapped to `width`.
    Vec2 Measure(float width);
    /// Below 1 when the text had to shrink; 0 when it does not fit even then.
    float FittedScale();
    void Draw(QuadBatch& batch, Rect area, Color tint) override;

private:
    TextLayout& Layout();

    std::string text;
    TextLayout layout;
};

}  // namespace ct
