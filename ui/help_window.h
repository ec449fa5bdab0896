#pragma once
// The help window: shows the help document at its contents page or at a
// topic's context number (10 the meld table, 20 how to play, 30 what's new,
// 50..56 the option pages, 60..62 the meld table pages, 70 the
// personalities). The document is "velmoran_help.html" beside the program or
// in the current directory, else the copy compiled into the program; its
// topics are the anchors "topic-N" and its contents page "contents". Without
// any document the window says so, naming the topic that was asked for, so
// no help command is silent.

#include <QDialog>

class QTextBrowser;

inline constexpr int kHelpContents = 0;

class THelpWindow : public QDialog {
  Q_OBJECT
 public:
  explicit THelpWindow(QWidget* parent = nullptr);

  // Shows the window (not modal) at the topic; kHelpContents for contents.
  void ShowTopic(int context);
  QString ShownText() const;
  QTextBrowser* Browser() const { return browser_; }
  // The heading of a topic in the document, and the anchor it carries.
  static QString TopicName(int context);
  static QString AnchorName(int context);

 private:
  QTextBrowser* browser_;
};
