// Keeps commands that run each other from doing so without end.
#pragma once

#include <map>

namespace talvo {

/// What happens while a command waits in a dialog is a run of its own, with its own depth.
class TNesting {
    struct TRun {
        int Depth = 0;
        bool Halted = false;
    };

public:
    /// Counts one level for as long as it lives.
    class TLevel {
    public:
        explicit TLevel(TNesting& nesting);
        TLevel(const TLevel&) = delete;
        ~TLevel();

        /// True for the one level that halts the run.
        bool IsTooDeep() const;

    private:
        TRun& run_;
    };

    /// Stays true until the outermost command of the run has returned.
    bool Halted();

private:
    TRun& CurrentRun();

    std::map<int, TRun> runs_; ///< by the level of their event loop
};

} // namespace talvo
