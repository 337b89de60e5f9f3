#include "app/app/save_conversion.h"

#include "app/dialogs/conversion_dialog.h"
#include "core/docops/edit_step.h"
#include "core/model/area_document.h"
#include "core/servers/server_profile.h"

namespace brg::app {

bool prepare_conversion(TAreaDocument& doc, const std::function<int(const ConversionReport&)>& choose) {
  AppServices& app = doc.app();
  const AreaFormat to = app.file_format();
  if (!doc.read_format || *doc.read_format == to) return true;
  // Save As writes the current dialect: from an OLC file under classic
  // ROM 2.4 that is a conversion to the classic form.
  const std::optional<AreaFormat> form_read = doc.read_format;
  doc.take_form(to);
  const ServerProfile* server = default_server_profile(to);
  if (!server) return true;

  const std::vector<ConversionArea> areas{{doc.title(), &doc}};
  const ConversionTarget target{server, to, app.mobprogs_enabled(), &app.library()};
  const ConversionReport report = make_conversion_report(areas, target, false);
  if (report.findings.empty()) return true;

  switch (choose(report)) {
    case TConversionDialog::AdaptAndSave: {
      {
        EditStep step(doc, "Adapt for " + server->display_name);
        adapt_conversion(areas, target);
      }
      doc.set_dirty();
      doc.notify_revert();  // the views show the adapted records
      return true;
    }
    case TConversionDialog::SaveAsIs:
      return true;
    default:
      doc.read_format = form_read;
      return false;
  }
}

}  // namespace brg::app
