#pragma once

#include "platform/ui/UiRect.h"

namespace ct {

class Texture;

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
};

/// A sprite, or without one a plain or rounded rectangle.
class Image : public Graphic {
public:
    enum class Fill { None, Horizontal, Vertical, Radial };

    void Fields(FieldList& fields) override;

    Sprite sprite;
    bool preserveAspect = false;
    float cornerRadius = 0;
    Fill fill = Fill::None;
    float fillAmount = 1;
};

/// UTF-8 text that wraps, and shrinks rather than leave its rectangle.
class Label : public Graphic {
public:
    void Fields(FieldList& fields) override;

    float fontSize = 24;
    bool markup = false;  ///< Whether <b>, <i> and <color=...> count. Never for text from another player.

    const std::string& Text() const { return text; }
    void SetText(std::string_view value);

private:
    std::string text;
};

}  // namespace ct
