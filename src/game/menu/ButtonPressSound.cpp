/*
 * Plays the clip of the button on the same object through one shared source, which is made on the
 * first audible click and then kept across scene loads.
 */
#include "game/menu/ButtonPressSound.h"

#include "platform/ui/Controls.h"

namespace ct {

void ButtonPressSound::Fields(FieldList& fields) {
    CT_OPTIONAL_FIELDS(fields, clip);
    CT_FIELDS(fields, volume);
}

void ButtonPressSound::OnClick() const {
    const Button& button = *Get<Button>();
    if (!clip || !button.virtualAxis.empty() || !button.virtualButton.empty()) return;  // Pedals do not click.
    if (!source) {
        source = SceneObject::Create("ButtonSounds").Add<AudioSource>();
        source->Object().KeepAcrossLoads();
    }
    source->PlayOneShot(clip, volume);
}

}  // namespace ct
