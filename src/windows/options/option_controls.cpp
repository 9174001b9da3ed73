/*
 * Turns option descriptions into widgets and records a binding for each field that has a setting
 * behind it. A binding can show a value, read it back and merge it, and the public methods just
 * run through the bindings. `BuildPage` must therefore come before `Show`, and `Show` before
 * `ApplyEdits`, which compares the controls with the `shown_` snapshot taken there.
 */
#include "windows/options/option_controls.h"

#include "view/controls.h"
#include "view/qt_text.h"
#include "windows/options/font_panel.h"
#include "windows/options/list_editor.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>

#include <algorithm>

namespace talvo {
namespace {

// Serves flags, texts, choices and fonts. A `StringList` goes to the plain function further down,
// because a non-template wins over an equally good template.
template <typename Value>
void MergeEdit(const Value& shown, const Value& edited, Value& target) {
    if (edited != shown)
        target = edited;
}

bool Holds(const StringList& list, const std::string& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
}

/// Both the user and a script may have changed a list.
void MergeEdit(const StringList& shown, const StringList& edited, StringList& target) {
    // Starts from the user's list, drops what the target has lost since `Show`, then appends what
    // it has gained. With a, b shown, a, c edited and b, d in the target, a is dropped, b stays
    // removed and the result is c, d.
    auto merged = edited;
    std::erase_if(merged, [&](const auto& item) { return Holds(shown, item) && !Holds(target, item); });
    for (const auto& item : target) {
        if (!Holds(shown, item) && !Holds(merged, item))
            merged.push_back(item);
    }
    target = std::move(merged);
}

} // namespace

template <typename Value, typename Setter, typename Getter>
void TOptionControls::Bind(TOptionField<Value> field, Setter set, Getter get) {
    // The callables and this member pointer are captured by value, so the option table may be gone
    // once the page is built. The widgets that the callables point to may not.
    const auto member = field.Member;
    bindings_.push_back({
        .Show = [=](const TSettings& settings) { set(settings.*member); },
        .Read = [=](TSettings& settings) { settings.*member = get(); },
        .Merge = [=](const TSettings& shown, const TSettings& edited,
                     TSettings& target) { MergeEdit(shown.*member, edited.*member, target.*member); },
    });
}

void TOptionControls::Show(const TSettings& settings) {
    for (const auto& binding : bindings_)
        binding.Show(settings);
    // Read back, because an edit may show a text in other bytes than it was given.
    shown_ = Read();
}

void TOptionControls::ApplyEdits(TSettings& settings) const {
    // Controls the user left alone read the same as `shown_`, so their merge leaves `settings` as
    // it is.
    const auto edited = Read();
    for (const auto& binding : bindings_)
        binding.Merge(shown_, edited, settings);
}

TSettings TOptionControls::Read() const {
    // Members without a binding keep their defaults here. That does no harm, since a merge touches
    // bound members and nothing else.
    TSettings settings;
    for (const auto& binding : bindings_)
        binding.Read(settings);
    return settings;
}

QWidget* TOptionControls::BuildPage(const TOptionPage& page) {
    auto* widget = new QWidget;
    auto* layout = new QVBoxLayout(widget);
    for (const auto& group : page.Groups)
        layout->addWidget(BuildGroup(group));
    // If nothing on the page grows vertically, the stretch takes the spare height and keeps the
    // groups at the top. Lists or font samples that grow get that height themselves.
    if (!layout->expandingDirections().testFlag(Qt::Vertical))
        layout->addStretch();
    return widget;
}

QWidget* TOptionControls::BuildGroup(const TOptionGroup& group) {
    const bool framed = *group.Title != '\0';
    auto* widget = framed ? new QGroupBox(group.Title) : new QWidget;
    auto* columns = new QHBoxLayout(widget);
    if (!framed)
        columns->setContentsMargins({});

    // Rounds up, so that the earlier columns are the fuller ones: 11 options in 2 columns give (11
    // + 2 - 1) / 2 = 6, hence 6 and 5. `Columns` must not be zero.
    const auto perColumn = (std::ssize(group.Options) + group.Columns - 1) / group.Columns;
    QFormLayout* form = nullptr;
    for (const auto& option : group.Options) {
        // Counting rows works because each `Add` puts exactly one row into the form.
        if (!form || form->rowCount() == perColumn)
            columns->addLayout(form = new QFormLayout, 1);
        std::visit([&](const auto& kind) { Add(*form, kind); }, option);
    }
    return widget;
}

void TOptionControls::Add(QFormLayout& form, const TCheckOption& option) {
    auto* box = Named<QCheckBox>(option.Field.Name, option.Caption);
    box->setToolTip(option.Hint);
    // A disabled box is bound all the same, so it shows the stored value.
    box->setEnabled(option.Use == OptionUse::Read);
    form.addRow(box);
    Bind(
        option.Field, [box](bool on) { box->setChecked(on); }, [box] { return box->isChecked(); });
}

void TOptionControls::Add(QFormLayout& form, const TTextOption& option) {
    auto* edit = Named<QLineEdit>(option.Field.Name);
    auto* row = new QHBoxLayout;
    row->addWidget(edit);
    if (option.Form != TextForm::Long) {
        edit->setFixedWidth(edit->fontMetrics().horizontalAdvance("00000000"));
        edit->setAlignment(Qt::AlignRight);
        auto* unit = new QLabel(option.Unit);
        unit->setEnabled(option.Use == OptionUse::Read);
        row->addWidget(unit, 1);
    }
    // Accepts leading spaces and up to five digits: 65535 can be typed, 100000 cannot, and an
    // empty box is allowed.
    if (option.Form == TextForm::Digits)
        edit->setValidator(new QRegularExpressionValidator(QRegularExpression(" *[0-9]{0,5}"), edit));
    edit->setEnabled(option.Use == OptionUse::Read);
    form.addRow(option.Caption, row);
    // An empty caption makes no label, so the pointer can be null.
    if (auto* label = form.labelForField(row))
        label->setEnabled(edit->isEnabled());
    Bind(
        option.Field, [edit](const std::string& text) { edit->setText(ToQString(text)); },
        [edit] { return ToBytes(edit->text()); });
}

void TOptionControls::Add(QFormLayout& form, const TRadioOption& option) {
    auto* box = Named<QGroupBox>(option.Field.Name, option.Caption);
    auto* layout = new QVBoxLayout(box);
    auto* buttons = new QButtonGroup(box);
    for (const auto* choice : option.Choices) {
        auto* button = new QRadioButton(choice);
        // The count before the button is added serves as its id, giving 0, 1, 2 in the order of
        // `Choices`. The casts below rely on that order matching `NoticeDestination`.
        buttons->addButton(button, layout->count());
        layout->addWidget(button);
    }
    // With no button checked `checkedId` would be -1, which is no destination. There must be at
    // least one choice.
    buttons->button(0)->setChecked(true);
    box->setEnabled(option.Field.Member != nullptr);
    form.addRow(box);
    // Without a member there is nothing to read or write, so the disabled group gets no binding.
    if (!option.Field.Member)
        return;
    Bind(
        option.Field,
        [buttons](NoticeDestination choice) { buttons->button(static_cast<int>(choice))->setChecked(true); },
        [buttons] { return static_cast<NoticeDestination>(buttons->checkedId()); });
}

void TOptionControls::Add(QFormLayout& form, const TComboOption& option) {
    auto* combo = Named<QComboBox>(option.Field.Name);
    for (const auto* choice : option.Choices)
        combo->addItem(choice);
    form.addRow(option.Caption, combo);
    // The index is cast to the enumeration and back, so `Choices` must list the kinds in the order
    // of their values.
    Bind(
        option.Field, [combo](BanMaskKind choice) { combo->setCurrentIndex(static_cast<int>(choice)); },
        [combo] { return static_cast<BanMaskKind>(combo->currentIndex()); });
}

void TOptionControls::Add(QFormLayout& form, const TFontOption& option) {
    auto* panel = Named<TFontPanel>(option.Field.Name, option.Caption);
    form.addRow(panel);
    Bind(
        option.Field, [panel](const FontSetting& font) { panel->SetSetting(font); },
        [panel] { return panel->Setting(); });
}

void TOptionControls::Add(QFormLayout& form, const TListOption& option) {
    auto* editor = new TListEditor(option.Field.Name, option.Caption, option.Prompt);
    form.addRow(editor);
    Bind(
        option.Field, [editor](const StringList& items) { editor->List().SetItems(items); },
        [editor] { return editor->List().Items(); });
}

} // namespace talvo
