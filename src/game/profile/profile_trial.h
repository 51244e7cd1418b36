#pragma once

namespace Varrow {

enum class TrialLevelState { Lock = 0, Unlock = 1, RewardReady = 2, RewardClaimed = 3 };

}  // namespace Varrow

// Chapters get their trial states in order: setting one beyond the next new chapter throws std::out_of_range.
namespace Profile::Trial {

void UnlockTrialMode(int chapterIndex);  // the first trial open and the others locked, whatever they were
// False for a negative chapter or a trial that is not 0 to 2.
bool SetTrialState(int chapterIndex, int trialIndex, Varrow::TrialLevelState state);
bool HasTrials(int chapterIndex);
// Throws std::out_of_range for a chapter without trial states, or a trial that is not 0 to 2.
Varrow::TrialLevelState GetTrailState(int chapterIndex, int trialIndex);
// Gives every cleared chapter (those below the head) that has no trial states yet the states that clearing it gives:
// the first trial open and the others locked. A record from before the trials, or an edited one, lists fewer.
void CompleteClearedChapters();

}  // namespace Profile::Trial
