/*
 * Assembles the options dialog from the page table and runs it modally. `TOptionControls` builds
 * the pages and later moves the values, so it lives as long as the dialog and can serve repeated
 * calls of `Edit`.
 */
#include "windows/options/options_dialog.h"

#include "tools/help/help.h"
#include "view/controls.h"
#include "view/path_label.h"
#include "windows/options/option_controls.h"
#include "windows/options/tabbed_notebook.h"

namespace talvo {
namespace {

// Puts the fourteen pages into two full rows.
constexpr int TabsPerRow = 7;

} // namespace

TOptionsDialog::TOptionsDialog(std::string_view profileName, QWidget* parent)
    : QDialog(parent), controls_(std::make_unique<TOptionControls>()) {
    setObjectName("OptionsDialog");
    setWindowTitle("Options");

    auto* notebook = Named<TTabbedNotebook>("Notebook", TabsPerRow);
    for (const auto& page : OptionPages())
        notebook->AddPage(page.Title, controls_->BuildPage(page));
    // Needed because adding pages checks no tab.
    notebook->SetPageIndex(notebook->PageCount() - 1);

    auto* profileNamePanel = Named<TPathLabel>("ProfileNamePanel");
    profileNamePanel->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    profileNamePanel->SetPath(profileName);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(notebook, 1);
    layout->addLayout(MakeButtonRowWithHelp(this, [] { ShowHelp(HelpContext::Options); }));
    layout->addWidget(profileNamePanel);
}

// Defined here, where `TOptionControls` is complete, as the `unique_ptr` needs for deleting it.
TOptionsDialog::~TOptionsDialog() = default;

std::optional<TSettings> TOptionsDialog::Edit(const TSettings& live) {
    controls_->Show(live);
    if (exec() != Accepted)
        return std::nullopt;
    // Copied after `exec` returns: an earlier copy would miss changes made to `live` while the
    // dialog was open.
    auto settings = live;
    controls_->ApplyEdits(settings);
    return settings;
}

} // namespace talvo
