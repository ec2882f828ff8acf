// The calculator protocol: opens the entry form for a calculator or
// validator, waits on EntryState, computes and echoes each input, and closes
// the form on Esc.
#pragma once

#include <string>

namespace zarn {

class Calculator;
struct ProgramState;

// Runs the calculator of a list entry until the user leaves it.
void RunCalculator(const std::string& listText, ProgramState& state);

// Runs a calculator on the entry form until the user leaves it.
void RunCalculator(Calculator& calculator, ProgramState& state);

}  // namespace zarn
