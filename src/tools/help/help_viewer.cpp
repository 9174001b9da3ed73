/*
 * Shows the built-in Markdown help pages in a text browser. `ShowPage` merely sets the browser's
 * source; the browser's `sourceChanged` signal then brings `PageChanged`, which styles the page,
 * titles the window and scrolls to the anchor. Links within the pages and the Back button take the
 * same way, so they need no styling code of their own.
 */
#include "tools/help/help_viewer.h"

#include "tools/help/page_style.h"
#include "view/controls.h"

#include <QTextBlock>
#include <QTextBrowser>

#include <algorithm>

namespace talvo {
namespace {

struct TPage {
    HelpContext Context;
    const char* Name;
};

constexpr TPage Pages[] = {
    {HelpContext::Contents, "contents"},      {HelpContext::Commands, "commands"},
    {HelpContext::AutoExec, "autoexec"},      {HelpContext::UserModes, "user_modes"},
    {HelpContext::Servers, "servers"},        {HelpContext::Aliases, "aliases"},
    {HelpContext::Events, "events"},          {HelpContext::Options, "options"},
    {HelpContext::UrlCatcher, "url_catcher"}, {HelpContext::Favorites, "favorites"},
};

constexpr int PageColumns = 104;
constexpr int PageRows = 36;

} // namespace

THelpViewer::THelpViewer() : browser_(Named<QTextBrowser>("HelpBrowser")) {
    // A help window left open does not keep the program running.
    setAttribute(Qt::WA_QuitOnClose, false);

    auto* back = MakeButton("BackBtn", "&Back", [this] { browser_->backward(); });
    // There is no history yet; from here on the browser's signal switches the button.
    back->setEnabled(false);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QWidget::setEnabled);
    connect(browser_, &QTextBrowser::sourceChanged, this, &THelpViewer::PageChanged);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(back);
    buttons->addWidget(MakeButton("ContentsBtn", "&Contents", [this] { ShowPage(HelpContext::Contents); }));
    buttons->addStretch();
    buttons->addWidget(MakeButton("CloseBtn", "Close", [this] { close(); }));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(browser_);
    resize(fontMetrics().horizontalAdvance('x') * PageColumns, fontMetrics().height() * PageRows);
}

void THelpViewer::ShowPage(HelpContext context) {
    // Relies on a row in `Pages` for the context, so a new `HelpContext` value needs one too.
    const auto* page = std::ranges::find(Pages, context, &TPage::Context);
    browser_->setSource(QUrl(QString("qrc:/help/%1.md").arg(page->Name)));
    browser_->setFocus();
}

void THelpViewer::PageChanged(const QUrl& address) {
    StylePage(*browser_->document(), palette());
    // The title is the page's first text block, so a page has to begin with its heading.
    setWindowTitle("TALVO Help - " + browser_->document()->firstBlock().text());
    // The headings were no anchors yet when the browser looked for this one.
    browser_->scrollToAnchor(address.fragment());
}

} // namespace talvo
