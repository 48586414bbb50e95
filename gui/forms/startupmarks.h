#pragma once

#include <string>

// Start-up marks for scripts/bench. Only when the environment variable
// QK_STARTUP_MARKS is 1 does the program print one line per mark on standard
// output, "startup-mark <name>", flushed at once; otherwise these do nothing.
// The benchmark script notes when each line arrives.

// Prints the mark now.
void ReportStartupMark(const std::string& name);

// Prints the mark at the next moment the message loop goes idle with every
// form of the application painted, i.e. once what was just shown is on screen.
void ReportStartupMarkOncePainted(const std::string& name);
