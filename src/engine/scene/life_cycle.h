#pragma once

#include <vector>

#include "engine/scene/node.h"

// Brings objects to life, switches them and destroys them, calling their components' hooks in order.
// The hooks may do all of that in their turn.
class LifeCycle {
 public:
  static std::vector<Node*>& Roots();
  static int& ObjectCount();

  // Brings subtrees in line with their active flags, after a flag or a parent changed.
  static void Refresh(std::span<Node* const> nodes);
  static void Refresh(Node& node);
  // Creates, enables or disables the component, as its flags and its object now ask.
  static void Refresh(Component& component);

  static void Start(Component& component);
  static void StartPending();

  static void DestroyLater(Ref<Node> node, Ref<Component> component, float delay, Clock clock);
  static void Destroy(Node& node);
  static void Destroy(Component& component);
  // The frame's end: destroys what is due, and frees the memory of all that died in the frame.
  static void DestroyDue();

  static void TellPaused(bool paused);
  static void TellQuit();

 private:
  class Batch;

  static void UpdateActive(Node& node, bool parentActive, Batch& changed);
  static void MarkDying(Node& node, Batch& components);
  static void Finish(Component& component);
  static void Bury(Node& node);
  static void TellAll(const std::function<void(Component&)>& tell);
};
