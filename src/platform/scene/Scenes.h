#pragma once

#include "platform/scene/Component.h"

namespace ct {

/// Scenes are code: a function that puts objects together. A content file registers its own,
///
///     const SceneEntry kMenu("Menu", 2, BuildMenu);
///
/// Nothing wakes before the function returns. Then every OnCreate runs, and later every OnStart, in hierarchy order.
/// `readAhead`, given the scene's name, starts reading on other threads the largest files that `build` will want, so
/// that a loading screen can go on moving while they are read.
struct SceneEntry {
    SceneEntry(std::string name, int index, std::function<void()> build,
               std::function<void(const std::string&)> readAhead = {});
    /// A scene that has no index.
    SceneEntry(std::string name, std::function<void()> build) : SceneEntry(std::move(name), -1, std::move(build)) {}
};

namespace Scenes {

/// Replaces the current scene at the end of the frame; the last request wins. An unknown scene is logged. With
/// `afterSeconds`, of real time, at the end of the first frame after those: the current scene goes on meanwhile, as
/// the next one's files are read ahead.
void Load(std::string_view name, float afterSeconds = 0);
void Load(int index);
/// From the request until the scene is built.
bool IsLoadPending();
/// Whether the scene is built at the end of this frame.
bool IsLoadDue();
bool Exists(std::string_view name);
std::vector<std::string> Names();
/// During a load, it is already the new scene's while that is built and woken.
const std::string& CurrentName();
int CurrentIndex();

/// Starts the scene's reading ahead, while the current one is still shown; false when it reads nothing ahead. What it
/// reads is kept until the next scene has been built.
bool ReadAhead(std::string_view name);

/// Keeps an asset until the next scene has been built, so that a scene that is still shown can start reading, on other
/// threads, what the next one will want on its first frame.
void KeepForNextScene(std::shared_ptr<const void> asset);

/// The old scene's objects are gone and the new one is about to be built: facilities reset what a scene sets.
inline Event<> OnUnloaded;
/// With the new scene's name: after its OnCreate calls and before any OnStart.
inline Event<std::string> OnChanged;

/// The engine's step.
void LoadPending();

}  // namespace Scenes
}  // namespace ct
