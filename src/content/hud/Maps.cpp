/*
 * Builds the mini map and the big map, and hands their parts to `ui.maps` and their entry points
 * to `ui.screens`. In both, a masked area holds the map's picture, and a hidden sample marker lies
 * on that picture as a prefab. The mini map puts a turntable between area and picture, while the
 * big map scrolls its picture beside a column with the key, the legend and the zoom. The key M
 * opens the big map from the one and closes it from the other.
 */
#include "content/hud/HudParts.h"

#include "game/gameplay/BigMapImage.h"
#include "game/gameplay/MapLegendElement.h"
#include "game/gameplay/MapMarker.h"

namespace ct {
namespace {

/// An icon on a dark disc, which reads on any part of the map.
Widget AddMarkerSample(Widget map, float size) {
    // A radius of half the size turns the square into a disc. With a size of 34 the radius is 17
    // and the icon about 25 across, which leaves a dark rim.
    const Widget disc =
        map.Picture("Marker", {}, Vec2{size}).Tint(Theme::kBackground.WithAlpha(0.82f)).Radius(size / 2).Hidden();
    // The marker drives the inner icon and not the disc, so a change of its image leaves the
    // background as it is.
    disc.Add<MapMarker>().image = disc.Picture("Icon", {}, Vec2{size * 0.74f});
    disc.Add<CanvasGroup>();  // Fades the whole marker where it lies under the player's arrow.
    return disc;
}

// A hidden row that serves as a prefab. Its component holds the icon and the caption, so they can
// be set without a search by name.
Widget AddLegendSample(Widget legend) {
    const Widget row = legend.Row("Line", 10).Height(32).Hidden();
    MapLegendElement& line = row.Add<MapLegendElement>();
    line.image = row.Picture("Icon", {}, {26, 26});
    line.text = row.Text("Caption", "", TextStyle::Small).Flex().Align(Anchor::kLeft);
    return row;
}

/// The services are painted into the map picture itself, so no marker explains them.
void AddPictureKey(Widget side) {
    // As painted by the map generator.
    const std::tuple<const char*, const char*, Line, uint32_t> kPainted[] = {
        {"FuelStation", "gas-station", GameplayLines::kFuelStation, 0xd9483b},
        {"RepairShop", "wrench", GameplayLines::kRepairShop, 0xee8a24},
        {"CarWash", "car-wash", GameplayLines::kCarWash, 0x2b9fe0}};
    // These rows are fixed and leave no handle. Their colors repeat those in the picture, so the
    // two have to be changed together.
    const Widget key = side.Column("Key", 4);
    for (const auto& [name, icon, caption, color] : kPainted) {
        const Widget row = key.Row(name, 10).Height(32);
        row.Icon("Icon", icon, 26, Color::Hex(color));
        row.Text("Caption", caption, TextStyle::Small).Flex().Align(Anchor::kLeft);
    }
}

}  // namespace

void AddMiniMap(Widget parent, Gameplay_UI& ui) {
    constexpr float kSize = 192;
    HudMaps& maps = ui.maps;
    // Both maps share `HudMaps`, but `AddBigMap` does not set these four fields; they are filled
    // in here.
    maps.carMapSprite = "Hud/Car";
    maps.playerMapSprite = "icon:navigation";
    maps.customMarkerSprite = "icon:map-marker";
    maps.customMarkerColor = Color::Hex(0xff6b9d);

    const Widget frame = parent.Card("MiniMap", Theme::kPanel)
                             .Radius(9)
                             .At(Anchor::kTopLeft, {kHudMargin, kHudMargin})
                             .Size(kSize, kSize);
    // The mask cuts off what sticks out of the frame. That matters once the turntable turns: a
    // square 192 wide is about 272 across its corners.
    const Widget area = frame.Group("Area").Fill(4);
    area.Add<UiMask>();
    const Widget turntable = area.Group("Turntable");
    const Widget picture = turntable.Picture("Picture", {}, Vec2{kSize});
    ui.screens.bigMapButton = WithKey(frame, Key::M).OnClick(ui, &Gameplay_UI::OpenBigMap);
    maps.miniMapParent = frame;
    maps.mapArea = area;
    maps.mapParent = turntable;
    maps.miniMapRT = picture;
    maps.mapImage = picture;
    // A child of the picture, so that the marker moves and turns with the map.
    maps.miniMapMarkerPrefab = AddMarkerSample(picture, 24);
}

void AddBigMap(Widget parent, Gameplay_UI& ui) {
    constexpr float kSideWidth = 300;
    HudMaps& maps = ui.maps;
    const Widget screen = parent.Backdrop("BigMap", Theme::kBackground).Hidden();
    ui.screens.mapScreen = screen;

    // Ends `kSideWidth` short of the right edge, where the column below has the same width, so the
    // map does not run under it.
    const Widget view = screen.Group("View").Fill(0, 0, kSideWidth, 0);
    const Widget picture = view.Picture("Picture", {}, {1, 1});
    picture.As<Image>().blocksTouches = true;
    picture.Add<BigMapImage>();
    view.Add<UiMask>();
    ScrollView& scroll = view.Add<ScrollView>();
    scroll.content = picture;
    scroll.horizontal = true;
    maps.bigMapRT = picture;
    maps.bigMapImage = picture;
    maps.bigMapMarkerPrefab = AddMarkerSample(picture, 34);
    AddHint(view, "Hint", GameplayLines::kMapHint).At(Anchor::kBottom, {0, kHudMargin});

    const Widget side =
        screen.Column("Side").Background(Theme::kPanel, 0).Padding(20).At(Anchor::kRight).Width(kSideWidth);
    // Stretches the column from the bottom to the top of the right edge. The legend's `Flex` needs
    // that height to have spare room to take.
    side.As<UiRect>().SetAnchors(Anchor::kBottomRight, Anchor::kTopRight);
    const Widget head = side.Row("Head");
    head.Text("Title", GameplayLines::kMap, TextStyle::Heading).Flex().Align(Anchor::kLeft);
    WithKey(head.IconButton("Close", "close", kHudButton, ButtonStyle::Normal), Key::M)
        .OnClick(ui, &Gameplay_UI::CloseBigMap);
    // The fixed key first and the markers' legend below it, so that what space is spare lies above the zoom, and
    // not as a hole between the two.
    AddPictureKey(side);
    // The sample goes into the scroll area's "Content", so that rows placed beside it scroll
    // along.
    maps.mapLegendElementPrefab = AddLegendSample(side.Scroll("Legend", false, 4).Flex().Child("Content"));
    const Widget zoom = side.Row("Zoom", 6);
    zoom.Icon("Icon", "magnify");
    maps.bigMapSizeSlider = zoom.Slider("Size").Flex();
    maps.bigMapSizeSlider->onValueChanged.Bind(ui, &Gameplay_UI::SetBigMapSize);
}

}  // namespace ct
