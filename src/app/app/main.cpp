#include <QApplication>
#include <QCommandLineParser>

#include "app/app/document_manager.h"
#include "app/app/icons.h"
#include "app/app/main_window.h"
#include "app/app/thorn_app.h"
#include "core/model/area_format.h"

int main(int argc, char** argv) {
  QApplication qt(argc, argv);
  QApplication::setApplicationName(QStringLiteral("BRAMBLEGATE"));
  QApplication::setApplicationVersion(QStringLiteral(BRG_VERSION));
  QApplication::setWindowIcon(brg::app::program_icon());

  QCommandLineParser options;
  options.setApplicationDescription(QStringLiteral("Editor of MUD area files"));
  options.addHelpOption();
  options.addVersionOption();
  QCommandLineOption format_option(QStringLiteral("format"),
                                   QStringLiteral("File format to start in (Merc2, TFC1, Envy1, ROM23, Envy2, "
                                                  "Ogham16NT, ROM24), as if chosen in File Format."),
                                   QStringLiteral("name"));
  options.addOption(format_option);
  options.addPositionalArgument(QStringLiteral("files"), QStringLiteral("Area files to open."), QStringLiteral("[files...]"));
  options.process(qt);

  brg::app::thornApp app;
  if (options.isSet(format_option)) {
    auto format = brg::format_from_short_name(options.value(format_option).toStdString());
    if (!format) {
      qCritical("Unknown file format: %s", qPrintable(options.value(format_option)));
      return 2;
    }
    app.set_file_format(*format);
  }
  app.main_window().show();
  for (const QString& path : options.positionalArguments()) app.documents().open_path(path);
  return QApplication::exec();
}
