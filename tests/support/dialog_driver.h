// Plays the user: finds controls by name, and answers the modal dialogs that a test makes appear.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QSet>
#include <QTimer>
#include <gmock/gmock.h>

#include <deque>
#include <functional>
#include <stdexcept>

namespace talvo {

template <typename Object = QWidget>
Object& Control(const QObject& owner, const char* name) {
    if (auto* control = owner.findChild<Object*>(name))
        return *control;
    throw std::runtime_error(std::string("no control named ") + name);
}

inline void Press(const QObject& owner, const char* button) {
    Control<QAbstractButton>(owner, button).click();
}

/// Hands each modal dialog that opens to the next step. One that no step expects is a failure.
class TDialogDriver {
public:
    using Step = std::function<void(QDialog&)>;

    TDialogDriver() {
        // Queued, since a timer does not tick again while its own handler sits in another dialog.
        QObject::connect(
            &poll_, &QTimer::timeout, &poll_, [this] { Poll(); }, Qt::QueuedConnection);
        poll_.start(1);
    }

    ~TDialogDriver() { EXPECT_TRUE(steps_.empty()) << "an expected dialog did not open"; }

    /// The step must close its dialog.
    void Expect(Step step) { steps_.push_back(std::move(step)); }

    void ExpectMessage(const std::string& part) {
        Expect([part](QDialog& dialog) {
            const auto* box = qobject_cast<QMessageBox*>(&dialog);
            EXPECT_THAT(box ? box->text().toStdString() : "", testing::HasSubstr(part));
            dialog.accept();
        });
    }

private:
    void Poll() {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || busy_.contains(dialog))
            return;
        if (steps_.empty()) {
            ADD_FAILURE() << "unexpected dialog: " << dialog->windowTitle().toStdString();
            dialog->reject();
            return;
        }
        const auto step = std::move(steps_.front());
        steps_.pop_front();
        busy_.insert(dialog);
        step(*dialog);
        busy_.remove(dialog);
    }

    QTimer poll_;
    std::deque<Step> steps_;
    QSet<QDialog*> busy_;
};

} // namespace talvo
