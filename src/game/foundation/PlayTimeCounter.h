#pragma once

#include "platform/scene/Component.h"

namespace ct {

/// Counts the play time over all runs, by which the local save and the cloud copy are compared.
class PlayTimeCounter : public Component {
public:
    static inline Ref<PlayTimeCounter> Instance;
    double playTime = 0;                  ///< Seconds.
    float saveToPlayerPrefsInterval = 3;  ///< Seconds; well under the lead that makes a cloud copy count as newer.

    void Fields(FieldList& fields) override;
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnQuit() override;

private:
    float saveTimer = 0;
    bool started = false;
};

}  // namespace ct
