#pragma once

#include "platform/scene/Component.h"

namespace ct {

class AudioSource;

/// A background loop that starts somewhere in its clip and fades in to the volume that its source was given.
class AmbientSound : public Component {
public:
    Ref<AudioSource> source;
    float targetVolume = 0;
    float vol = 0;  ///< How far the fade has come, 0..1.

    /// For authoring: takes the source on this object.
    void Reset();

    void Fields(FieldList& fields) override;
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace ct
