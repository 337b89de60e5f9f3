/*
 * Shows the help pages built into the program's resources in a top-level window of its own, with a
 * browser and a toolbar. A topic number maps to a resource file named after that number. A topic
 * without a file gets a generated page that links back to the contents. Each public show call ends
 * by making the window visible and raising it, so callers need no separate show step.
 */
#include "app/app/help_window.h"

#include <QFile>
#include <QTextBrowser>
#include <QToolBar>
#include <QVBoxLayout>

namespace brg::app {

// Qt::Window makes this a top-level window even though it has a parent, so it stands apart from
// the main window but is destroyed with it.
THelpWindow::THelpWindow(QWidget* parent) : QWidget(parent, Qt::Window), browser_(new QTextBrowser(this)) {
  setWindowTitle(QStringLiteral("BRAMBLEGATE Help"));
  resize(640, 560);
  auto* toolbar = new QToolBar(this);
  toolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
  toolbar->addAction(QStringLiteral("&Contents"), this, &THelpWindow::show_contents);
  QAction* back = toolbar->addAction(QStringLiteral("&Back"), browser_, &QTextBrowser::backward);
  QAction* forward = toolbar->addAction(QStringLiteral("&Forward"), browser_, &QTextBrowser::forward);
  toolbar->addAction(QStringLiteral("&Using help"), this, &THelpWindow::show_using_help);
  // Both buttons start disabled. The browser's backwardAvailable and forwardAvailable signals
  // enable them once there is history to move through.
  back->setEnabled(false);
  forward->setEnabled(false);
  connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
  connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
  connect(browser_, &QTextBrowser::sourceChanged, this,
          [this] { setWindowTitle(QStringLiteral("BRAMBLEGATE Help - %1").arg(browser_->documentTitle())); });

  // A link that leads out of the resources opens in the system's browser and leaves the help page
  // in place.
  browser_->setOpenExternalLinks(true);
  browser_->setSearchPaths({QStringLiteral(":/help")});
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(toolbar);
  layout->addWidget(browser_);
}

QUrl THelpWindow::topic_url(int topic) { return QUrl(QStringLiteral("qrc:/help/%1.html").arg(topic)); }
// The check goes through QFile's ":" resource prefix and not the qrc URL form. For example, topic
// 12 looks for ":/help/12.html".
bool THelpWindow::has_topic(int topic) { return QFile::exists(QStringLiteral(":/help/%1.html").arg(topic)); }
QUrl THelpWindow::contents_url() { return QUrl(QStringLiteral("qrc:/help/contents.html")); }
QUrl THelpWindow::using_help_url() { return QUrl(QStringLiteral("qrc:/help/using.html")); }

void THelpWindow::show_page(const QUrl& url) {
  browser_->setSource(url);
  show();
  raise();
  activateWindow();
}

void THelpWindow::show_topic(int topic) {
  if (has_topic(topic))
    show_page(topic_url(topic));
  else
    show_missing(topic);
}

// Unlike show_page, this does not call activateWindow. The caption names the number itself, for
// example "Topic 7" for topic 7.
void THelpWindow::show_missing(int topic) {
  browser_->setHtml(QStringLiteral("<html><head><title>Topic %1</title></head><body>"
                                   "<h2>No help for this topic</h2><p>Topic %1 has no page yet. "
                                   "<a href=\"qrc:/help/contents.html\">Contents</a></p></body></html>")
                        .arg(topic));
  setWindowTitle(QStringLiteral("BRAMBLEGATE Help - Topic %1").arg(topic));
  show();
  raise();
}

void THelpWindow::show_contents() { show_page(contents_url()); }
void THelpWindow::show_using_help() { show_page(using_help_url()); }

QUrl THelpWindow::current_page() const { return browser_->source(); }
QString THelpWindow::current_title() const { return browser_->documentTitle(); }

}  // namespace brg::app
