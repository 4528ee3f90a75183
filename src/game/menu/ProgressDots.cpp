/*
 * Builds a row of dots from a hidden prefab and colours them by progress.
 */
#include "game/menu/ProgressDots.h"

#include "platform/ui/Rows.h"

namespace ct {

void ProgressDots::Setup(int dotsCount, int progress) {
    dotPrefab->Object().SetActive(false);
    DestroyRows(spawnedDots);
    for (int i = 0; i < dotsCount; ++i) spawnedDots.push_back(AddRowLike(*dotPrefab));
    UpdateDots(progress);
}

void ProgressDots::UpdateDots(int progress) {
    // The dot at index progress is lit too: progress 1 lights two dots, and -1 lights none.
    for (int i = 0; i < std::ssize(spawnedDots); ++i)
        spawnedDots[i]->color = i <= progress ? activeDotColor : inactiveDotColor;
}

}  // namespace ct
