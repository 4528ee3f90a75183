#pragma once

#include "game/gameplay/MapsInfo.h"
#include "platform/scene/Component.h"

namespace ct {

/// What businesses, secrets and speed traps share: each is done once and for good, and none is shown in a mission.
class ActivityPoint : public Component {
protected:
    static constexpr int kGuidLength = 5;

    static bool IsDone(std::string_view keyPrefix, std::string_view guid);
    static void SetDone(std::string_view keyPrefix, std::string_view guid);

    /// Switches the point off if it has nothing to offer, and says whether it stays.
    bool ShowUnless(bool done);
    void AddMapMarkers(const Sprite& sprite, std::string_view legend);

    /// For authoring: changes the current scene's entries in the catalogue, and writes its file.
    static void EditCatalogue(const std::function<void(MapInfo&)>& change);
    /// For authoring: the record with the guid of `info`, which is appended if there is none.
    template <class Info>
    static Info& Listed(std::vector<Info>& list, const Info& info) {
        const auto found = std::ranges::find(list, info.guid, &Info::guid);
        return found != list.end() ? *found : list.emplace_back(info);
    }
};

}  // namespace ct
