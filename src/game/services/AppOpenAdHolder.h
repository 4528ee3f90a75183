#pragma once

#include "platform/services/Ads.h"

namespace ct {

/// The ad that greets the player on opening the game or coming back to it.
class AppOpenAdHolder : public Referent {
public:
    static AppOpenAdHolder& Instance();

    bool IsAdAvailable() const { return ad && ad->creative; }
    void LoadAd();
    /// Never over another ad.
    void ShowAdIfAvailable();

private:
    std::shared_ptr<Ad> ad;
    bool isShowingAd = false;
};

}  // namespace ct
