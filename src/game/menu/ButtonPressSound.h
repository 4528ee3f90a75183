#pragma once

#include "platform/audio/Audio.h"

namespace ct {

/// The click of the button on its object.
class ButtonPressSound : public Component {
public:
    std::shared_ptr<AudioClip> clip;  ///< None is silent.
    float volume = 0.5f;

    void OnClick() const;

    void Fields(FieldList& fields) override;

private:
    /// One for all: a click often hides its button, which would cut a source of its own short.
    static inline Ref<AudioSource> source;
};

}  // namespace ct
