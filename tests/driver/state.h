#pragma once

#include <string>
#include <vector>

#include "engine/assets/json.h"
#include "engine/core/ref.h"

class Text;

// What `state` prints and `expect` looks into.
Json GameStateAsJson();
Json BattleAsJson();  // null before the first battle

// The labels with a text that a player can see, in drawing order.
std::vector<Ref<Text>> VisibleLabels();

// A few indented lines for the report of a failure.
std::string DescribeScreen();
