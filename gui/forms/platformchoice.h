#pragma once

// Puts the program on Qt's xcb platform (XWayland on a Wayland desktop)
// unless the user chose a platform in QT_QPA_PLATFORM. On Wayland a program
// may not place its own top-level windows, and the popups must open where
// the board puts them. Call before Qt starts; a no-op when the user chose.
void ChooseWindowPlatform();
