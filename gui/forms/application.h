#pragma once
#include <exception>
#include <functional>
#include <future>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "gui/core/component.h"

class QApplication;
class QImage;
class QString;
class TEventBridge;
class TForm;

using TIdleEvent = std::function<void(TObject* sender, bool& done)>;
using TExceptionEvent = std::function<void(TObject* sender, const std::exception& error)>;

// The program: its message loop (Qt's), its forms and its idle moments.
class TApplication : public TComponent {
public:
    // Starts Qt; there is one application per process. Throws
    // std::runtime_error, saying why, when there is no display to show on.
    TApplication(int& argc, char** argv);
    ~TApplication() override;

    // A line for the user about the platform the windows went to, or empty.
    const std::string& PlatformNotice() const { return FPlatformNotice; }
    // Names the program's desktop entry ("io.example.tool", without
    // ".desktop"), so that a desktop groups its windows under the entry.
    void SetDesktopFileName(const std::string& name);

    void Initialize() {}
    // Gives every window, present and later, the icon made of the images in
    // the resource folder (such as "icons"), one image per size. Throws
    // std::runtime_error naming the folder when it holds no image. The
    // images are read on a thread of their own, beside the building of the
    // first window. The icon goes on at the idle moment after the first,
    // once the windows shown at start and what the first idle moment
    // changed in them are on the screen: handing every size of it to the
    // window system, and the window manager reading it, would hold them up.
    void SetIcon(const std::string& resourceFolder);
    // The program's name as people know it, which screen readers call it
    // by; no window's title changes with it.
    const std::string& Title() const { return FTitle; }
    void SetTitle(const std::string& value) { FTitle = value; }
    // Creates a form owned by the application; the first one created becomes
    // the main form, whose closing ends the program.
    template <class T> void CreateForm(T*& reference)
    {
        reference = new T(this);
        if (!FMainForm) FMainForm = reference;
    }
    // Shows the main form and runs the message loop until Terminate.
    int Run();
    void Terminate();
    bool Terminated() const { return FTerminated; }
    // Handles the messages that are waiting, then returns.
    void ProcessMessages();

    TForm* MainForm() const { return FMainForm; }
    int FormCount() const { return static_cast<int>(FForms.size()); }
    TForm* Forms(int index) const { return FForms.at(static_cast<std::size_t>(index)); }
    void AddForm(TForm* form) { FForms.push_back(form); }
    void RemoveForm(TForm* form);

    // Fires when no message is waiting and every shown window has been
    // painted, just before the loop waits.
    TIdleEvent OnIdle;
    // Replaces the standard exception display (a message box).
    TExceptionEvent OnException;
    void HandleException(const std::exception& error);

private:
    void Idle();
    void RunIdleHandler();
    // Puts on the icon once SetIcon's images are read, waiting for them.
    void ApplyIcon();
    static void ShowErrorBox(const QString& text);

    std::string FPlatformNotice; // before FQt, which is started after it is found
    std::unique_ptr<QApplication> FQt;
    std::future<std::vector<QImage>> FIconImages;
    bool FFirstIdlePassed = false;
    std::unique_ptr<TEventBridge> FBridge; // Qt's events to the controls' messages
    std::set<std::string> FShownErrors;    // errors whose message box is up or on its way
    std::vector<TForm*> FForms;
    std::string FTitle;
    TForm* FMainForm = nullptr;
    bool FTerminated = false;
    bool FInIdle = false;
};

extern TApplication* Application;
