/*
 * Gives the events' categories fixed numbers, written out because they are cast to int on the way
 * to the plug-in: renumbering one changes what is reported.
 */
#pragma once

// The plug-in gets these as numbers.
namespace Nimbra::GameAnalytics {

// Warning goes out as 3, for example; a value-initialized severity is Undefined.
enum class ErrorSeverity { Undefined = 0, Debug = 1, Info = 2, Warning = 3, Error = 4, Critical = 5 };
enum class ProgressionStatus { Undefined = 0, Start = 1, Complete = 2, Fail = 3 };
enum class ResourceFlowType { Undefined = 0, Source = 1, Sink = 2 };
enum class AdAction {
  Undefined = 0,
  Clicked = 1,
  Show = 2,
  FailedShow = 3,
  RewardReceived = 4,
  Request = 5,
  Loaded = 6
};
enum class AdType {
  Undefined = 0,
  Video = 1,
  RewardedVideo = 2,
  Playable = 3,
  Interstitial = 4,
  OfferWall = 5,
  Banner = 6,
  AppOpen = 7
};
enum class AdError {
  Undefined = 0,
  Unknown = 1,
  Offline = 2,
  NoFill = 3,
  InternalError = 4,
  InvalidRequest = 5,
  UnableToPrecache = 6
};

}  // namespace Nimbra::GameAnalytics
