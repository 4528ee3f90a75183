#pragma once

namespace ct {

/// The menu's screen. Nothing enters Shop, Settings or DailyReward: the last two are overlays.
enum class MenuState {
    Home,
    Cars,
    Character,
    Tuning,
    House,
    Shop,
    Play,
    Settings,
    BusinessReward,
    WatchAdLevels,
    DailyReward,
};

}  // namespace ct
