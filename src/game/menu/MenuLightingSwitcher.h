/*
 * Holds one fog setting for the garage and one for the house, and writes the wanted one into the
 * scene's environment when MenuController enters Home or House.
 */
#pragma once

#include "platform/render/Graphics.h"
#include "platform/scene/Component.h"

namespace ct {

struct MenuLightingScenario {
    Color fogColor;
    float fogIntensity = 0;  ///< Per metre.

    void Fields(FieldList& fields) { CT_FIELDS(fields, fogColor, fogIntensity); }
};

/// Switches the menu's air between the garage's and the house site's.
class MenuLightingSwitcher : public Component {
public:
    // MenuController tests this before use, so a menu without a switcher keeps its fog.
    static inline Ref<MenuLightingSwitcher> Instance;

    MenuLightingScenario garageLighting, houseLighting;

    void ToGarageLighting() const { EnableScenario(garageLighting); }
    void ToHouseLighting() const { EnableScenario(houseLighting); }
    // Takes effect at once, without a blend.
    static void EnableScenario(const MenuLightingScenario& scenario) {
        Graphics::SceneEnvironment().fogColor = scenario.fogColor;
        Graphics::SceneEnvironment().fogDensity = scenario.fogIntensity;
    }

    void Fields(FieldList& fields) override { CT_FIELDS(fields, garageLighting, houseLighting); }
    void OnCreate() override { Instance = this; }
};

}  // namespace ct
