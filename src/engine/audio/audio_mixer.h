#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset.h"

// A volume that sources play through, on their way through its ancestors.
class AudioMixerGroup {
 public:
  static constexpr float kSilent = -80;  // decibels

  void Describe(Fields& fields);

  const std::string& Name() const { return name; }
  float Decibels() const;  // its own level at this moment
  float Gain() const;      // the factor that it and its ancestors apply together

 private:
  friend class AudioMixer;

  float SnapshotDecibels() const;

  std::string name;
  std::string parentName;
  float volume = 0;  // decibels, in every snapshot that does not list the group

  Shared<AudioMixerGroup> parent;
  std::optional<float> setByCode;
  float blendFrom = 0;
  float blendTo = 0;
  double blendStart = 0;  // on the unscaled clock
  float blendSeconds = 0;
};

// A tree of groups, and named snapshots of their levels.
class AudioMixer final : public Asset {
 public:
  void Describe(Fields& fields) override;
  void Check(Problems& problems) const override;
  void OnLoaded() override;

  Shared<AudioMixerGroup> FindGroup(std::string_view name) const;

  // Each group has the parameter "<name>Volume". Once it is set, no snapshot moves that group again.
  // False when there is no such parameter.
  bool SetParameter(std::string_view parameter, float decibels);

  // Blends there from the present levels, on unscaled time. False when there is no such snapshot.
  bool TransitionTo(const std::string& snapshot, float seconds);

 private:
  std::vector<Shared<AudioMixerGroup>> groups;                    // a parent comes before its children
  std::map<std::string, std::map<std::string, float>> snapshots;  // decibels by group
};
