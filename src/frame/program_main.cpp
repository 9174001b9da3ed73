#include "frame/program_main.h"

#include "frame/main_form.h"
#include "platform/termination_watch.h"
#include "view/icons.h"

#include <QApplication>
#include <QSessionManager>

namespace talvo {

int ProgramMain(int argc, char** argv) {
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    const QApplication application(argc, argv);
    QApplication::setApplicationName("TALVO");
    QApplication::setDesktopFileName("talvo");
    QApplication::setWindowIcon(LoadIcon(Icon::Program));
    QApplication::setQuitOnLastWindowClosed(false);

    TMainForm mainForm;
    // Unlike `quit`, `exit` asks no window, and ends the modal dialogs that are open.
    QObject::connect(&mainForm, &TMainForm::Closed, [] { QApplication::exit(); });

    const TTerminationWatch termination([&mainForm] {
        // In this order no message box can hold up the exit.
        QApplication::exit();
        mainForm.Terminate();
    });
    // A logout can still be called off, so the windows stay open.
    QObject::connect(&application, &QApplication::commitDataRequest, &mainForm, &TMainForm::SaveUnattended,
                     Qt::DirectConnection);

    mainForm.show();
    return QApplication::exec();
}

} // namespace talvo
