#pragma once

#include "platform/ui/Graphic.h"

namespace ct {

/// The HUD's toast. Messages queue up, and each shows for four seconds of game time.
class OnScreenNotification : public Component {
public:
    Ref<Label> text;
    Ref<CanvasGroup> canvasGroup;

    void Show(std::string message) { notificationsQueue.push_back(std::move(message)); }
    void SetAlpha(float alpha) { canvasGroup->alpha = alpha; }

    void Fields(FieldList& fields) override { CT_FIELDS(fields, text, canvasGroup); }
    void OnStart() override { SetAlpha(0); }
    void OnFrame() override;

private:
    std::vector<std::string> notificationsQueue;
    bool showing = false;
    float timer = 0;  ///< s since the message appeared.
};

}  // namespace ct
