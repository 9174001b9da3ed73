/*
 * Runs each dialog of the table through four mishaps while it is open: a kick, a dropped link, its
 * owner closed and the program's exit. SetScene repairs the connection and founds #den anew.
 * OpenAndSuffer queues a handler for each dialog on the way and makes the first move, and the last
 * handler causes the mishap and then answers the dialog if it is still there. The program has to
 * survive that answer, and the channel window has to go away.
 */
#include "e2e/modal_table.h"

#include <QFileDialog>
#include <QImage>

namespace talvo {

void PrintTo(const TModal& modal, std::ostream* out) {
    *out << modal.Name;
}

namespace {

enum class Mishap { Kick, DroppedLink, ClosedOwner, Exit };
constexpr const char* MishapNames[] = {"kick", "dropped link", "closed owner", "exit"};

class ModalDialog : public TModalScene, public testing::WithParamInterface<TModal> {
protected:
    /// Mends what the last mishap has broken, which shows that the connection is still read.
    void SetScene() {
        if (!ann)
            ann.emplace(server, "ann", "127.0.0.2");
        if (!status || status->Session().IsClosed())
            status = &LogIn();
        else if (!status->Session().Connection().IsConnected())
            Connect(*status);

        // me is not in #den at this point, so once ann has left her channels it is empty, and she
        // founds it anew as its operator.
        ann->Send("JOIN 0");
        ann->Join("#den");
        den = &Join(*status, "#den");
        ann->Send("MODE #den +o me");
        ExpectNames(*den, "@ann @me");
        Select(*den, {"@ann"});
    }

    void OpenAndSuffer(Mishap mishap) {
        const auto& way = GetParam().Way;
        // The handlers are queued before the first move, since a modal dialog blocks the move that
        // opens it. Each hides its dialog after its own move has returned, so the dialogs close
        // from the inside out. The way needs at least one move.
        for (const auto& move : std::span(way).subspan(1)) {
            driver.Expect([&](QDialog& outer) {
                move(*this, outer);
                outer.hide();
            });
        }
        bool over = false;
        driver.Expect([&](QDialog& dialog) {
            fullDisk.reset();
            EXPECT_THAT(Wording(dialog), testing::HasSubstr(GetParam().Shows));
            // Turns null if the mishap destroys the dialog, and then there is nothing to answer.
            const QPointer survivor = &dialog;
            Cause(mishap, dialog);
            // An exit ends the loops of the open dialogs, and gives them no answer.
            if (survivor && exited)
                dialog.hide();
            else if (survivor)
                Agree(dialog);
            over = true;
        });
        way.front()(*this, form);
        Await([&] { return over; }, "the dialog");
    }

    void ExpectChannelGone() {
        Await([&] { return !den || !den->isVisible(); }, "the channel to close");
    }

private:
    static std::string Wording(const QDialog& dialog) {
        return (dialog.windowTitle() + ' ' + dialog.property("text").toString()).toStdString();
    }

    void Cause(Mishap mishap, QDialog& dialog) {
        if (mishap == Mishap::Kick) {
            ann->Send("KICK #den me");
            ann->Hear("KICK #den me");
        } else if (mishap == Mishap::DroppedLink) {
            ann.reset();
            server.Restart();
        } else if (mishap == Mishap::ClosedOwner) {
            CloseOwners(dialog);
        } else {
            Click(form, "Exit1");
        }
        // A dialog opened by a server line holds up the parser, so the kick is not read yet; the
        // test looks again after the dialog has closed.
        if (!GetParam().InParser)
            ExpectChannelGone();
        Settle();
    }

    void CloseOwners(QDialog& dialog) {
        const QPointer owner = dialog.parentWidget()->window();
        for (auto* window : form.Registry().Windows<TServerWindow>())
            window->parentWidget()->close();
        if (owner != &form && !owner->isModal())
            owner->close();
        ann->Hear(" QUIT ");
    }

    /// The answer that makes the program go on to use what may be gone.
    void Agree(QDialog& dialog) {
        if (GetParam().Answer)
            return GetParam().Answer(*this, dialog);
        if (auto* box = qobject_cast<QMessageBox*>(&dialog); box && box->button(QMessageBox::Yes))
            return box->button(QMessageBox::Yes)->click();
        if (const auto* chooser = qobject_cast<QFileDialog*>(&dialog)) {
            const auto file = QDir::current().filePath(QString::fromStdString(FreshName() + ".bmp"));
            if (chooser->acceptMode() == QFileDialog::AcceptOpen)
                QImage(1, 1, QImage::Format_Mono).save(file);
            Fill(dialog, "fileNameEdit", file.toStdString());
        } else if (dialog.objectName() == "AddEntryDialog") {
            Fill(dialog, "EntryEdit", FreshName());
        }
        dialog.accept();
    }
};

TEST_P(ModalDialog, OutlastsEveryMishap) {
    // Kick comes first, as Prepare runs in that round alone and its effects serve the others too;
    // Exit comes last, as it closes the form.
    for (const auto mishap : {Mishap::Kick, Mishap::DroppedLink, Mishap::ClosedOwner, Mishap::Exit}) {
        SCOPED_TRACE(MishapNames[static_cast<int>(mishap)]);
        SetScene();
        if (mishap == Mishap::Kick && GetParam().Prepare)
            GetParam().Prepare(*this, form);
        OpenAndSuffer(mishap);
        ExpectChannelGone();
        ASSERT_FALSE(HasFailure());
    }
    EXPECT_TRUE(exited);
}

// googletest evaluates the generator when it is initialised, not during static initialisation, so
// the table in the other file is ready by then.
INSTANTIATE_TEST_SUITE_P(Every, ModalDialog, testing::ValuesIn(ModalTable().begin(), ModalTable().end()));

} // namespace
} // namespace talvo
