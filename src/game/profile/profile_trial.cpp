/*
 * Keeps the states of a chapter's trials packed in one byte of the record, two bits for each
 * trial, with the chapter index as the position in the list.
 */
#include "game/profile/profile_trial.h"

#include "game/profile/profile.h"

namespace Profile::Trial {
namespace {

using Varrow::TrialLevelState;

constexpr int kStateMask = 3;

bool IsTrial(int trialIndex) { return trialIndex >= 0 && trialIndex < Varrow::kTrialsPerChapter; }
int Shift(int trialIndex) { return 2 * trialIndex; }

}  // namespace

void UnlockTrialMode(int chapterIndex) {
  // This first call appends the byte of a new chapter; the next two then find it there.
  SetTrialState(chapterIndex, 0, TrialLevelState::Unlock);
  SetTrialState(chapterIndex, 1, TrialLevelState::Lock);
  SetTrialState(chapterIndex, 2, TrialLevelState::Lock);
}

bool SetTrialState(int chapterIndex, int trialIndex, TrialLevelState state) {
  if (chapterIndex < 0 || !IsTrial(trialIndex)) return false;
  std::vector<uint8_t>& chapters = Data().trialIndexes;
  if (chapterIndex == std::ssize(chapters)) chapters.push_back(0);
  uint8_t& trials = chapters.at(chapterIndex);
  // Clears the trial's two bits, then puts the new state in. From 1, setting trial 1 to
  // RewardReady gives 1 | 2 << 2 = 9.
  trials = (trials & ~(kStateMask << Shift(trialIndex))) | (static_cast<int>(state) & kStateMask) << Shift(trialIndex);
  return true;
}

bool HasTrials(int chapterIndex) { return chapterIndex >= 0 && chapterIndex < std::ssize(Data().trialIndexes); }

TrialLevelState GetTrailState(int chapterIndex, int trialIndex) {
  if (!HasTrials(chapterIndex) || !IsTrial(trialIndex)) {
    throw std::out_of_range(fmt::format("Chapter index {} has no trial {}", chapterIndex, trialIndex));
  }
  return static_cast<TrialLevelState>(Data().trialIndexes[chapterIndex] >> Shift(trialIndex) & kStateMask);
}

void CompleteClearedChapters() {
  // Each call appends one byte, so the next chapter is again the next free position.
  for (int chapter = std::ssize(Data().trialIndexes); chapter < HeadChapterIndex().value; ++chapter) {
    UnlockTrialMode(chapter);
  }
}

}  // namespace Profile::Trial
