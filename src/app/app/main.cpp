/*
 * Starts the program. For --help or --version it answers with a console-only application.
 * Otherwise it builds the GUI application, parses the command line, applies an optional starting
 * file format, shows the main window, offers recovery, opens each file named on the command line,
 * and then runs the event loop.
 */
#include <QApplication>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstring>

#include "app/app/document_manager.h"
#include "app/app/icons.h"
#include "app/app/main_window.h"
#include "app/app/thorn_app.h"
#include "core/model/area_format.h"

namespace {

// Called on both paths, so the help and version output carry the name and version. BRG_VERSION
// must expand to a string literal, as QStringLiteral requires one.
void name_the_program() {
  QCoreApplication::setApplicationName(QStringLiteral("BRAMBLEGATE"));
  QCoreApplication::setApplicationVersion(QStringLiteral(BRG_VERSION));
}

void describe_options(QCommandLineParser& options, const QCommandLineOption& format_option) {
  options.setApplicationDescription(QStringLiteral("Editor of MUD area files"));
  options.addHelpOption();
  options.addVersionOption();
  options.addOption(format_option);
  options.addPositionalArgument(QStringLiteral("files"), QStringLiteral("Area files to open."),
                                QStringLiteral("[files...]"));
}

// --help and --version answer on the terminal, also where no display can
// be reached, so they are read before the windowing system is.
bool asks_help_or_version(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    const char* arg = argv[i];
    // "--" ends the options. Anything after it, such as a file named "--help", is a file name and
    // does not trigger the console path.
    if (std::strcmp(arg, "--") == 0) return false;
    for (const char* option : {"-h", "--help", "-?", "--help-all", "-v", "--version"})
      if (std::strcmp(arg, option) == 0) return true;
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  QCommandLineOption format_option(QStringLiteral("format"),
                                   QStringLiteral("File format to start in (Merc2, TFC1, Envy1, ROM23, Envy2, "
                                                  "Ogham16NT, ROM24, ROM24OLC), as if chosen in File Format."),
                                   QStringLiteral("name"));
  if (asks_help_or_version(argc, argv)) {
    QCoreApplication terminal(argc, argv);
    name_the_program();
    QCommandLineParser options;
    describe_options(options, format_option);
    // The format option is described here too, so that --help lists it.
    options.process(terminal);  // prints, then exits
    return 0;
  }

  // From here on a display is needed.
  QApplication qt(argc, argv);
  name_the_program();
  QGuiApplication::setDesktopFileName(QStringLiteral("org.bramblegate.Bramblegate"));
  QApplication::setWindowIcon(brg::app::program_icon());

  QCommandLineParser options;
  describe_options(options, format_option);
  // The parser stops the program with a message on an unknown option, before any document opens.
  options.process(qt);

  brg::app::thornApp app;
  if (options.isSet(format_option)) {
    auto format = brg::format_from_short_name(options.value(format_option).toStdString());
    if (!format) {
      qCritical("Unknown file format: %s", qPrintable(options.value(format_option)));
      // Exit code 2 for an unknown format name, given before any window is shown.
      return 2;
    }
    // Applied before the main window is shown and before any file opens, so the files named on the
    // command line are read in this format.
    app.set_file_format(*format);
  }
  app.main_window().show();
  // Before the files named here open: one of them may be a restored one.
  app.offer_recovery();
  for (const QString& argument : options.positionalArguments())
    app.documents().open_path(brg::app::TDocManager::local_path(argument));
  return QApplication::exec();
}
