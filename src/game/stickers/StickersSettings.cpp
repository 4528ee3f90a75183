/*
 * Finds stickers by guid and supplies the texture to project for them. The searches run through
 * the categories in order, and a guid that isn't found comes out as -1 or null, not as an error.
 * TextureOf builds on both lookups to choose between a stored picture and rendered text.
 */
#include "game/stickers/StickersSettings.h"

#include "game/stickers/TextStickerCreator.h"
#include "platform/scene/Resources.h"

namespace ct {
namespace {

// The result points into the category's own vector, so it is valid only as long as that vector
// stays unchanged.
const StickerPrefab* FindIn(const StickerCategory& category, std::string_view guid) {
    const auto found = std::ranges::find(category.stickers, guid, &StickerPrefab::prefabGuid);
    return found == category.stickers.end() ? nullptr : &*found;
}

}  // namespace

std::shared_ptr<Texture> StickerPrefab::GetTexture(bool miniature) const {
    return Texture::Load(miniature ? stickerTexPath + "_mini" : stickerTexPath);
}

const StickersSettings& StickersSettings::Shared() { return Resources::Data<StickersSettings>("StickersSettings"); }

void StickersSettings::Fields(FieldList& fields) {
    CT_FIELDS(fields, stickerCategories, highStickersRes, maxNetworkedCarsStickersRes, textStickerRes,
              stickersLayersLimit, stickerProjectorPrefab);
}

const StickerPrefab* StickersSettings::GetStickerPrefab(std::string_view guid) const {
    const int category = GetStickerCategoryId(guid);
    return category < 0 ? nullptr : FindIn(stickerCategories[category], guid);
}

// If two categories hold the same guid, the first one wins, and GetStickerPrefab follows that
// choice.
int StickersSettings::GetStickerCategoryId(std::string_view prefabGuid) const {
    for (size_t id = 0; id < stickerCategories.size(); ++id) {
        if (FindIn(stickerCategories[id], prefabGuid)) return static_cast<int>(id);
    }
    return -1;
}

// The limit only ever lowers the size: 2048 with a limit of 1024 gives 1024, but 512 stays 512.
int StickersSettings::GetStickersAtlasResolution(bool networkedCar) const {
    return networkedCar ? std::min(highStickersRes, maxNetworkedCarsStickersRes) : highStickersRes;
}

std::shared_ptr<Texture> StickersSettings::TextureOf(std::string_view prefabGuid, std::string_view text) const {
    const StickerPrefab* sticker = GetStickerPrefab(prefabGuid);
    if (!sticker) return nullptr;
    // The index can't be -1 here, because the sticker was just found by the same search. For a
    // picture the text is ignored.
    if (!stickerCategories[GetStickerCategoryId(prefabGuid)].textCategory) return sticker->GetTexture(false);
    return TextStickerCreator::Render(textStickerRes, text, sticker->GetFont());
}

}  // namespace ct
