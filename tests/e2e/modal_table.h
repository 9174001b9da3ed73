// Every modal dialog of the program, with the way to it from a channel window.
#pragma once

#include "e2e/program_fixture.h"
#include "support/file_size_limit.h"

#include <span>

namespace talvo {

/// The user "me" is an operator of #den, whose window is the active one, and has selected ann there.
struct TModalScene : TProgramFixture {
    QPointer<TServerWindow> status;
    QPointer<TMessageWindow> den;
    std::optional<TIrcUser> ann;
    std::optional<TFileSizeLimit> fullDisk;

    /// Fit for a nick, a level or a file, and never the same twice.
    std::string FreshName() { return Concat("n", ++names_); }

private:
    int names_ = 0;
};

/// Something that the user or ann does. `front` is the open dialog, or else the main form.
using Move = std::function<void(TModalScene& scene, QWidget& front)>;

struct TModal {
    const char* Name;
    const char* Shows;     ///< a part of its caption or message
    std::vector<Move> Way; ///< each move opens a dialog, and the last one opens this
    Move Prepare = {};     ///< done once
    Move Answer = {};      ///< when it is not simply OK or Yes
    bool InParser = false; ///< a server line opens it, so the next lines wait until it closes
};

std::span<const TModal> ModalTable();

} // namespace talvo
