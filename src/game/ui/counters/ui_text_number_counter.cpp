/*
 * Counts a label's number towards a goal, a step a frame. SetNumber records start, goal and
 * distance and enables the component; OnUpdate then moves the number and disables it on arrival.
 * Both the count and the immediate path draw through ShowNumber, which rounds to a whole number
 * first.
 */
#include "game/ui/counters/ui_text_number_counter.h"

#include <cmath>

#include "game/data/helpers/numbers.h"
#include "game/framework/localization/local_text.h"

namespace Varrow {

using Quorvel::Localization::LocalText;

void UiTextNumberCounter::Describe(Fields& fields) {
  fields("textVisual", textVisual).Required();
  fields("duration", duration).Positive();
  fields("speedCurve", speedCurve);
  fields("desiredNumber", desiredNumber);
  fields("useKBM", useKBM);
  fields("useFormat", useFormat);
}

void UiTextNumberCounter::SetNumber(float value, float seconds) {
  duration = seconds;
  // The negated test also sends NaN down the immediate path, away from the division by duration.
  if (!(seconds > 0)) return SetNumberImmediate(value);
  desiredNumber = value;
  // Starting from the number now on show lets a new goal arrive in mid-count without a jump.
  initialNumber = static_cast<float>(currentNumber);
  diffNumber = std::abs(desiredNumber - initialNumber);
  SetEnabled(true);
}

void UiTextNumberCounter::SetNumberImmediate(float value) {
  SetEnabled(false);
  currentNumber = desiredNumber = value;
  ShowNumber();
  diffNumber = std::abs(desiredNumber - initialNumber);
}

void UiTextNumberCounter::OnUpdate() {
  if (!(duration > 0)) return SetNumberImmediate(desiredNumber);
  // With no distance to cover this avoids dividing by zero; the step is then 0 and the count ends
  // in this update.
  if (diffNumber != 0) {
    speedFactor = speedCurve.Evaluate(static_cast<float>(std::abs(currentNumber - initialNumber) / diffNumber));
  }
  // From 100 to 200 in 2 seconds, a 0.1 second frame at factor 1 moves 0.1 / 2 * 100 = 5.
  const float step = speedFactor * Time::UnscaledDelta() / duration * diffNumber;
  const bool rising = initialNumber < desiredNumber;
  currentNumber += rising ? step : -step;
  if (rising ? currentNumber >= desiredNumber : currentNumber <= desiredNumber) {
    currentNumber = desiredNumber;
    SetEnabled(false);
  }
  ShowNumber();
}

void UiTextNumberCounter::ShowNumber() {
  if (!textVisual) textVisual = Get<LocalText>();
  const int number = Math::RoundToInt(static_cast<float>(currentNumber));
  const std::string text = useKBM ? ExtensionMethods::ToKMB(number) : ToText(number);
  if (useFormat) {
    textVisual->SetFormatedText(text);
  } else {
    textVisual->SetText(text);
  }
}

void TextExtensions::SetSlidingNumber(Ref<LocalText> label, float value, float duration) {
  const Ref<UiTextNumberCounter> counter = label->GetNode()->GetOrAdd<UiTextNumberCounter>();
  // This path leaves the counter's stored duration alone, so a later negative duration still finds
  // the last one used.
  if (duration == 0) return counter->SetNumberImmediate(value);
  counter->SetNumber(value, duration > 0 ? duration : counter->Duration());
}

}  // namespace Varrow
