// Everything that the direct connections of one server window show and ask.
#pragma once

#include "dcc/dcc_questions.h"

#include <QObject>

class QWidget;

namespace talvo {

class TDcc;

class TTransferWindows : public QObject, public TDccQuestions {
public:
    explicit TTransferWindows(QWidget& serverWindow) : serverWindow_(serverWindow) {}

    /// From now on every transfer of `dcc` gets a window, and every bio card that it receives a viewer.
    void Watch(TDcc& dcc);

    TFileAnswer ConfirmFile(std::string_view nick, const std::string& targetPath) override;
    std::optional<std::string> ResolveExistingFile(std::string_view name,
                                                   const std::string& targetPath) override;
    bool ConfirmChat(std::string_view nick) override;
    std::ptrdiff_t ReceivingWindows() const override;

private:
    QWidget& serverWindow_;
};

} // namespace talvo
