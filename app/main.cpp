// Settings: the jumper settings program for the QK-7720 digital I/O board.
#include <cstdio>
#include <exception>
#include <memory>

#include "app/template.h"
#include "gui/forms/application.h"
#include "setupctrls/setupctrls.h"

int main(int argc, char** argv)
{
    RegisterSetupControls();
    TMainForm::Register();
    std::unique_ptr<TApplication> application;
    try {
        application = std::make_unique<TApplication>(argc, argv);
        // Drawn from the board picture at build time (desktop/CMakeLists.txt).
        application->SetIcon("icons");
        // The desktop entry's name (desktop/CMakeLists.txt), so a dock groups
        // the windows under the entry's icon.
        application->SetDesktopFileName(QK_APP_ID);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Settings: %s\n", error.what());
        return 1;
    }
    if (!application->PlatformNotice().empty())
        std::fprintf(stderr, "Settings: %s\n", application->PlatformNotice().c_str());
    application->Initialize();
    // As the desktop entry names the program; the executable's name is short.
    application->SetTitle("QK-7720 Settings");
    try {
        application->CreateForm(MainForm);
    } catch (const std::exception& error) {
        // Without its main window the program has nothing to show.
        std::fprintf(stderr, "Settings: %s\n", error.what());
        application->HandleException(error);
        application->ProcessMessages();
        return 1;
    }
    return application->Run();
}
