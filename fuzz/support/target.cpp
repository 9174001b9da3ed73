/*
 * Feeds each input to `Fuzz`, starting Qt only on the first one. The scratch folder is made before
 * the nested event loop and removed after it, so all work of the input happens inside the folder.
 * Broken rules end in `Require`, which aborts the process.
 */
#include "support/target.h"

#include "support/event_loop.h"
#include "support/scratch_folder.h"

#include <QCoreApplication>

#include <iostream>

namespace talvo {
namespace {

void StartQt() {
    // Static, because QCoreApplication keeps referring to the count and the arguments after its
    // constructor returns.
    static char name[] = "fuzz";
    static char* arguments[] = {name, nullptr};
    static int count = 1;
    // Must be set before the application is made, which is when Qt chooses its event dispatcher.
    qputenv("QT_NO_GLIB", "1");
    qputenv("LC_ALL", "C.UTF-8");
    new QCoreApplication(count, arguments); // lives as long as the process
}

} // namespace

void Require(bool holds, std::string_view rule, std::string_view evidence) {
    if (holds)
        return;
    std::cerr << "Broken rule: " << rule << '\n' << evidence << '\n';
    std::abort();
}

} // namespace talvo

/// Stands in for `QProcess::startDetached`.
extern "C" bool __wrap__ZN8QProcess13startDetachedEPx() {
    talvo::Require(false, "the core starts programs only through the workspace");
    return false;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!QCoreApplication::instance())
        talvo::StartQt();
    const talvo::TScratchFolder scratch;
    talvo::InEventLoop([&] { talvo::Fuzz({reinterpret_cast<const char*>(data), size}); });
    return 0;
}
