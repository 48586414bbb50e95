#pragma once
#include <functional>

class TObject;

// The event types of the library. An event fires after the state change it
// reports; its first argument is always the sender.

// An event that carries only its sender.
using TNotifyEvent = std::function<void(TObject* sender)>;

enum TMouseButton : unsigned char { mbLeft, mbRight, mbMiddle };
enum TShiftFlag : unsigned { ssShift = 1, ssAlt = 2, ssCtrl = 4, ssLeft = 8, ssRight = 16, ssDouble = 64 };
using TShiftState = unsigned;
using TMouseEvent = std::function<void(TObject* sender, TMouseButton button, TShiftState shift, int x, int y)>;
using TMouseMoveEvent = std::function<void(TObject* sender, TShiftState shift, int x, int y)>;

// A typed character, one UTF-16 unit: the handler may replace it, or set it
// to 0 to discard it.
using TKeyChar = char16_t;
using TKeyPressEvent = std::function<void(TObject* sender, TKeyChar& key)>;

// A size a control is about to take: the handler may change it, or set
// resize to false to keep the size the control has.
using TCanResizeEvent = std::function<void(TObject* sender, int& newWidth, int& newHeight, bool& resize)>;
// The limits of that size, from the control's constraints (0: no limit):
// the handler may change them for this one resize.
using TConstrainedResizeEvent =
    std::function<void(TObject* sender, int& minWidth, int& minHeight, int& maxWidth, int& maxHeight)>;

enum TCloseAction : unsigned char { caNone, caHide, caFree, caMinimize };
using TCloseEvent = std::function<void(TObject* sender, TCloseAction& action)>;
