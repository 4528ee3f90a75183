#pragma once

#include <optional>

#include "platform/core/Event.h"
#include "platform/core/Files.h"

namespace ct {

enum class SignInStatus { Success, InternalError, Canceled };

/// What is known of a saved game without reading it.
struct SavedGame {
    std::string name;
    /// 0 for a file whose header is damaged or does not say: it counts as the oldest, and the next commit replaces it.
    double playedSeconds = 0;
    std::string description;
    Path file;  ///< Empty while nothing has been committed.
};

/// Saved games in a folder, which a syncing program can carry between machines. A file is a line of JSON with the
/// played time and the description, and then the content. Where syncing left several versions, the longest played
/// counts.
namespace CloudSaves {

/// Succeeds when the folder can be used.
void SignIn(Action<SignInStatus> answer);
bool IsSignedIn();

/// Each answers with nothing when it failed.
void Open(std::string name, Action<std::optional<SavedGame>> answer);
void Read(const SavedGame& game, Action<std::optional<std::string>> answer);
/// In one step; it replaces every version.
void Commit(const SavedGame& game, std::string_view content);
void Delete(const SavedGame& game);

}  // namespace CloudSaves
}  // namespace ct
