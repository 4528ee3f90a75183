#pragma once

#include "platform/audio/Audio.h"

namespace ct {

/// Fades in one track for each visit to the menu: the one after the track of the last visit.
class MenuMusicController : public Component {
public:
    Ref<AudioSource> source;
    std::vector<std::shared_ptr<AudioClip>> tracks;
    Curve volumeCurve;  ///< Over the seconds since the track began.

    void Fields(FieldList& fields) override { CT_FIELDS(fields, source, tracks, volumeCurve); }
    void OnStart() override;
    void OnFrame() override;

private:
    void OnSettingsChanged();

    float t = 0;
    bool musicEnabled = false;
};

}  // namespace ct
