/*
 * Lets the user set up the ident server, switch it on and off, and read its log. The check box is
 * the single switch: the stored setting, the user and a failed start all change its state, and its
 * `toggled` signal calls `StartServer` or `StopServer`. The edits are locked while the server
 * runs, so they show the values it was started with. `SaveSettings` writes what the controls hold
 * at that moment.
 */
#include "tools/ident/ident_server_form.h"

#include "base/tokens.h"
#include "platform/folders.h"
#include "view/controls.h"
#include "view/dialogs.h"
#include "view/qt_text.h"
#include "view/text_scroller.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QStyleOptionFrame>

#include <algorithm>

namespace talvo {
namespace {

constexpr std::string_view Section = "Ident";
constexpr std::uint16_t IdentPort = 113;
constexpr int LongestValue = 20;

QString OrdinaryValue() {
    return {LongestValue, 'x'};
}

/// An edit that is always as wide as its whole value: the id that the server answers with must be seen
/// whole. It is never narrower than a value of ordinary characters.
class TWholeValueEdit : public QLineEdit {
public:
    TWholeValueEdit(const QString& text, const QString& sample) : QLineEdit(text), sample_(sample) {
        // A layout asks for the size hint again only when told to; without this the edit would
        // keep its old width while the text grows.
        connect(this, &QLineEdit::textChanged, this, &QWidget::updateGeometry);
    }

    // Only the width is worked out here; the height stays that of a plain edit. With a text of 130
    // pixels, a sample of 120 and no margins, the contents are 135 wide, and the style adds its
    // frame to that.
    QSize sizeHint() const override {
        // Qt's own room on either side of the text, and the cursor.
        constexpr int TextPadding = 2 * 2 + 1;
        const auto metrics = fontMetrics();
        const auto margins = contentsMargins() + textMargins();
        const int textWidth = std::max(metrics.horizontalAdvance(text()), metrics.horizontalAdvance(sample_));
        QStyleOptionFrame option;
        initStyleOption(&option);
        const auto size = QLineEdit::sizeHint();
        const QSize contents(textWidth + TextPadding + margins.left() + margins.right(), size.height());
        return {style()->sizeFromContents(QStyle::CT_LineEdit, &option, contents, this).width(),
                size.height()};
    }

    // The minimum is as wide as the hint, so a narrow window cannot squeeze the edit and hide part
    // of the value.
    QSize minimumSizeHint() const override {
        return {sizeHint().width(), QLineEdit::minimumSizeHint().height()};
    }

private:
    QString sample_;
};

} // namespace

// Members are initialised in the order of their declaration, and `LoadEdit` reads `ini_`, so
// `ini_` has to stay declared before the edits.
TIdentServerForm::TIdentServerForm(QWidget* parent)
    : CaptionBarToolWindow("IdentServerForm", "Ident Server", parent), ini_(ConfigFile("tident.ini")),
      port_(IdentPort), identEdit_(LoadEdit("IdentEdit", "ident", "ident", OrdinaryValue())),
      systemEdit_(LoadEdit("SystemEdit", "system", "UNIX", OrdinaryValue())),
      portEdit_(LoadEdit("PortEdit", "port", Concat(IdentPort), "65535")),
      activeChkBox_(Named<QCheckBox>("ActiveChkBox", "Active")) {
    auto* log = new TTextScroller;
    log->SetShowIcons(true);
    log->setFixedHeight(log->LineHeight() * 10);

    auto* grid = new QGridLayout(Body());
    int column = 0;
    for (const auto& [label, edit] :
         {std::pair{"Ident", identEdit_}, {"System", systemEdit_}, {"Port", portEdit_}}) {
        grid->addWidget(new QLabel(label), 0, column);
        grid->addWidget(edit, 1, column++);
    }
    // `column` has moved past the last edit, so the box stands to the right of the port.
    grid->addWidget(activeChkBox_, 1, column);
    grid->addWidget(log, 2, 0, 1, -1);

    connect(&server_, &TIdentServer::Logged, log, &TTextScroller::AddLine);
    connect(activeChkBox_, &QCheckBox::toggled, this,
            [this](bool active) { active ? StartServer() : StopServer(); });
    // Comes after the edits are loaded and the signals connected, because checking the box starts
    // the server at once. If the setting is off, the box does not change and nothing is signalled.
    activeChkBox_->setChecked(ini_.ReadWordBool(Section, "enabled"));
}

TStatus TIdentServerForm::SaveSettings() {
    ini_.WriteWordBool(Section, "enabled", activeChkBox_->isChecked());
    ini_.WriteString(Section, "system", ToBytes(systemEdit_->text()));
    // Saved as typed, not as the number in `port_`.
    ini_.WriteString(Section, "port", ToBytes(portEdit_->text()));
    ini_.WriteString(Section, "ident", ToBytes(identEdit_->text()));
    return ini_.Save();
}

QLineEdit* TIdentServerForm::LoadEdit(const char* name, std::string_view key, std::string_view fallback,
                                      const QString& sample) const {
    auto* edit = Named<TWholeValueEdit>(name, ToQString(ini_.ReadString(Section, key, fallback)), sample);
    // Also shortens a longer value that came from the settings file.
    edit->setMaxLength(LongestValue);
    return edit;
}

void TIdentServerForm::StartServer() {
    // A text that gives no port leaves the last one in use, which is 113 at first.
    port_ = ParsePort(ToBytes(portEdit_->text())).value_or(port_);
    const auto started = server_.Start(port_, {ToBytes(identEdit_->text()), ToBytes(systemEdit_->text())});
    if (started) {
        EnableEdits(false);
        return;
    }

    // Unchecking runs `StopServer`, which unlocks the edits so that the user can correct them.
    activeChkBox_->setChecked(false);
    // Later, because at start-up there is no window on the screen yet.
    QTimer::singleShot(0, this, [this, started] {
        // While the form is hidden, the message belongs to its parent. `started` is a copy, since
        // this runs after `StartServer` has returned.
        ShowMessage(isVisible() ? this : parentWidget(), Severity::Error,
                    Concat("Unable to start Ident Server\n", started.Error), "TALVO");
    });
}

void TIdentServerForm::StopServer() {
    EnableEdits(true);
    server_.Stop();
}

void TIdentServerForm::EnableEdits(bool enabled) {
    for (auto* edit : {identEdit_, systemEdit_, portEdit_})
        edit->setEnabled(enabled);
}

} // namespace talvo
