/*
 * Turns conversion findings into display groups and the intro text for the Conversion dialog.
 * Groups follow the order of the FindingClass values. Within each class, lines keep the order of
 * the findings.
 */
#include "app/dialogs/conversion_dialog_model.h"

#include "core/model/text_util.h"
#include "core/servers/server_profile.h"

namespace brg::app {

std::vector<ConversionGroup> conversion_groups(const std::vector<ConversionFinding>& findings) {
  bool several_files = false;
  // True as soon as any finding names a file other than the first one. On an empty list the loop
  // never runs, so front() is never read.
  for (const ConversionFinding& f : findings) several_files = several_files || f.file != findings.front().file;
  std::vector<ConversionGroup> groups;
  for (int k = 0; k < kFindingClassCount; ++k) {
    const FindingClass kind = FindingClass(k);
    ConversionGroup group;
    for (const ConversionFinding& f : findings) {
      if (f.kind != kind) continue;
      std::string line = several_files ? f.file + ": " : std::string();
      line += f.record + ": " + f.message + " [" + server_takes_text(f.takes) + "]";
      group.lines.push_back(std::move(line));
      // Kept in step with lines so the dialog can pick the error or warning icon.
      group.stops.push_back(stops_server(f.takes));
    }
    // Classes with no findings give no group.
    if (group.lines.empty()) continue;
    // With two findings in a class, the title ends in " (2)".
    group.title = format("%s (%zu)", finding_class_title(kind), group.lines.size());
    groups.push_back(std::move(group));
  }
  return groups;
}

std::string conversion_intro(const ConversionReport& report) {
  // Without a known profile, the raw server name is shown.
  const ServerProfile* server = find_server_profile(report.server);
  size_t stopping = 0;
  // Each finding that stops the server adds 1.
  for (const ConversionFinding& f : report.findings) stopping += stops_server(f.takes);
  std::string text = format("Saved as %s, this area meets %zu finding(s) in %s", report.dialect.c_str(),
                            report.findings.size(), server ? server->display_name.c_str() : report.server.c_str());
  // With 5 findings of which 2 stop the server, this appends "; 2 of them stop the server at
  // boot."
  text += stopping ? format("; %zu of them stop the server at boot.", stopping) : std::string(".");
  text += "\n\"Adapt and Save\" maps what has a sound mapping and drops only what the server cannot hold.";
  return text;
}

}  // namespace brg::app
