#pragma once

#include <string_view>

// Measures a stretch of the thread that runs the frames: its processor time, with its waits for drawings made ahead on
// other threads, and the instructions it runs where they can be counted. Under callgrind, each measurement is a dump
// of the profile, whose count is read back (callgrind.out.PID.N in the working folder, as callgrind names it unless
// told otherwise; its instructions are those of every thread); elsewhere it is the processor's own count for this
// thread, which some machines do not give. Counts hardly feel what else the machine is doing; times do.
class Meter {
 public:
  struct Reading {
    double ms = 0;
    double instructions = -1;  // where they could not be counted
  };

  void Begin();
  Reading End(std::string_view what);  // `what` names the dump

  // What happens while one lives counts in no measurement: the bench's own work inside a frame.
  class Leave {
   public:
    Leave();
    Leave(const Leave&) = delete;
    ~Leave();

   private:
    double ms;
    double instructions;
  };

  static bool Counts();  // instructions, on this machine
  static bool UnderCallgrind();
  static void Instrument();  // under callgrind, from now on: until then it only runs the program, and counts nothing
  static double ThreadMs();  // as a measurement counts it, so far
  static double LeftMs();    // that the `Leave`s so far took

 private:
  double ms = 0;
  double instructions = 0;
  double leftMs = 0;
  double leftInstructions = 0;
};
