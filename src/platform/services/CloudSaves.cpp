/*
 * Stores saved games as files in the cloud folder and picks among the copies that syncing leaves
 * there. SignIn, Open and Read answer through Services::Later, while Commit and Delete act inside
 * the call. Open hands back a SavedGame that names the chosen file, which Read then loads. Commit
 * writes the main file before it removes the other versions, so a failed write leaves them all in
 * place.
 */
#include "platform/services/CloudSaves.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/services/Services.h"

namespace ct::CloudSaves {
namespace {

constexpr std::string_view kExtension = ".save";

bool signedIn = false;

Path MainFile(const std::string& name) { return Services::Settings().CloudDir() / (name + std::string(kExtension)); }

// Matches by the start of the name, so "slot (1).save" counts as a version beside "slot.save". A
// folder that cannot be opened sets `error` and gives an empty list.
std::vector<Path> Versions(const std::string& name, std::error_code& error) {
    std::vector<Path> files;
    for (const auto& entry : std::filesystem::directory_iterator(Services::Settings().CloudDir(), error)) {
        if (entry.path().filename().string().starts_with(name) && entry.path().extension() == kExtension)
            files.push_back(entry.path());
    }
    return files;
}

void RemoveVersions(const std::string& name, const Path& kept) {
    std::error_code error;
    for (const Path& file : Versions(name, error)) {
        if (file != kept && !std::filesystem::remove(file, error)) Log::Warning("Cannot remove {}", file.string());
    }
}

Json HeaderOf(std::string_view bytes) { return Json::Parse(bytes.substr(0, bytes.find('\n'))).value_or(Json()); }

/// Nothing for a header that is damaged or does not say.
std::optional<double> PlayedSecondsOf(const Json& header) {
    const Json& seconds = header["playedSeconds"];
    // A NaN would lose every comparison of ranks and an infinite time would win them all, so both
    // count as not said.
    if (!seconds.IsNumber() || !std::isfinite(seconds.Double()) || seconds.Double() < 0) return std::nullopt;
    return seconds.Double();
}

std::optional<SavedGame> LongestPlayed(const std::string& name) {
    constexpr double kUnreadable = -1;  // Below any played time, so that any readable version wins.
    std::error_code error;
    // With no version found this is the answer: the name, no time played and an empty file, which
    // Read takes for empty content.
    SavedGame best{name};
    double bestRank = -kInfinity;
    for (const Path& file : Versions(name, error)) {
        const std::optional<std::string> bytes = ReadFile(file);
        // One unreadable file fails the whole answer, since it may be the longest played, and a
        // commit on top of another version would remove it.
        if (!bytes) return std::nullopt;
        const Json header = HeaderOf(*bytes);
        const std::optional<double> played = PlayedSecondsOf(header);
        // Times of 50, damaged and 120 rank as 50, -1 and 120, and the last wins. A damaged file
        // on its own still beats the initial minus infinity. On a tie the first one found stays.
        if (const double rank = played.value_or(kUnreadable); rank > bestRank) {
            bestRank = rank;
            best = {name, played.value_or(0), header["description"].String(), file};
        }
    }
    return error ? std::nullopt : std::optional(best);
}

}  // namespace

void SignIn(Action<SignInStatus> answer) {
    Services::Later([answer = std::move(answer)] {
        std::error_code error;
        std::filesystem::create_directories(Services::Settings().CloudDir(), error);
        signedIn = !error;
        if (error)
            Log::Warning("Cannot use the cloud folder {}: {}", Services::Settings().CloudDir().string(),
                         error.message());
        answer(signedIn ? SignInStatus::Success : SignInStatus::InternalError);
    });
}

bool IsSignedIn() { return signedIn; }

void Open(std::string name, Action<std::optional<SavedGame>> answer) {
    Services::Later([name = std::move(name), answer = std::move(answer)] { answer(LongestPlayed(name)); });
}

void Read(const SavedGame& game, Action<std::optional<std::string>> answer) {
    Services::Later([file = game.file, answer = std::move(answer)] {
        std::optional<std::string> bytes = file.empty() ? std::string() : ReadFile(file);
        // In "{}\nabc" the break is at 2, so 3 bytes go and "abc" is left. Without a break, npos +
        // 1 wraps to 0 and nothing is cut.
        if (bytes) bytes->erase(0, bytes->find('\n') + 1);
        answer(bytes);
    });
}

void Commit(const SavedGame& game, std::string_view content) {
    const Json header = Json::Object({{"playedSeconds", game.playedSeconds}, {"description", game.description}});
    // The header has to stay on one line, because reading cuts at the first break; breaks in the
    // content do no harm.
    if (!WriteFile(MainFile(game.name), Format("{}\n{}", header.Dump(), content)))
        return Log::Warning("Cannot write {}", MainFile(game.name).string());
    RemoveVersions(game.name, MainFile(game.name));
}

// The empty path equals no file, so every version goes.
void Delete(const SavedGame& game) { RemoveVersions(game.name, {}); }

}  // namespace ct::CloudSaves
