#pragma once

// Throws std::runtime_error, with one line saying why and naming the
// display, when the program is to show its windows on an X display that is
// not set or does not answer: Qt would abort there instead of saying so.
void RequireDisplay();
