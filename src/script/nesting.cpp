#include "script/nesting.h"

#include <QThread>

namespace talvo {
namespace {

constexpr int DepthLimit = 16;

} // namespace

TNesting::TLevel::TLevel(TNesting& nesting) : run_(nesting.CurrentRun()) {
    ++run_.Depth;
    run_.Halted = run_.Halted || IsTooDeep();
}

TNesting::TLevel::~TLevel() {
    if (--run_.Depth == 0)
        run_.Halted = false;
}

bool TNesting::TLevel::IsTooDeep() const {
    return run_.Depth > DepthLimit;
}

bool TNesting::Halted() {
    return CurrentRun().Halted;
}

TNesting::TRun& TNesting::CurrentRun() {
    return runs_[QThread::currentThread()->loopLevel()];
}

} // namespace talvo
