#pragma once

#include <QUrl>
#include <QWidget>

class QTextBrowser;

namespace brg::app {

// The help viewer: the help pages compiled into the program, one per topic
// number, shown in a window of their own.
class THelpWindow : public QWidget {
  Q_OBJECT

 public:
  explicit THelpWindow(QWidget* parent = nullptr);

  void show_topic(int topic);
  void show_contents();
  void show_using_help();

  // The page on show (a page of the help, or empty for a topic that has none).
  QUrl current_page() const;
  QString current_title() const;

  static QUrl topic_url(int topic);
  static bool has_topic(int topic);
  static QUrl contents_url();
  static QUrl using_help_url();

 private:
  void show_page(const QUrl& url);
  void show_missing(int topic);

  QTextBrowser* browser_;
};

}  // namespace brg::app
