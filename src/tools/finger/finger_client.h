// The window for finger queries and DNS look-ups, which also serves /FINGER and /DNS.
#pragma once

#include "platform/ini_file.h"
#include "tools/finger/finger_service.h"

#include <QWidget>

class QComboBox;

namespace talvo {

class TSession;
class TTextScroller;

/// A window of its own, with or without a parent. Closing hides it.
class TFingerClient : public QWidget {
    Q_OBJECT

public:
    explicit TFingerClient(QWidget* parent = nullptr, std::uint16_t port = FingerPort);

    /// Both print into the server window of `output` for as long as that is open.
    void Finger(TSession& output, std::string_view address);
    void DnsLookup(TSession& output, std::string_view text);

    TStatus SaveSettings();

signals:
    /// Minimising and restoring the window raise neither `Hidden` nor `Shown`.
    void Shown();
    void Hidden();
    void Activated();

protected:
    bool event(QEvent* event) override;

private:
    TFingerService::Output Pane() const;
    std::string Address() const;
    void Remember(const std::string& address);
    void ShowHistory();

    TIniFile ini_;
    StringList history_; ///< newest first
    TFingerService service_;
    QComboBox* addressCombo_;
    TTextScroller* pane_;
};

} // namespace talvo
