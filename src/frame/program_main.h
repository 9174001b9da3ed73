// The program's entry.
#pragma once

namespace talvo {

/// Shows the main form and runs the event loop until the form has closed.
int ProgramMain(int argc, char** argv);

} // namespace talvo
